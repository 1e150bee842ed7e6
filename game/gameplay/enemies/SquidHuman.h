#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"
#include "game/foundation/MonoBase.h"

namespace engine {
class Animator;
class AudioSource;
class BoxCollider;
class NavAgent;
} // namespace engine

// A runner of the squid-game crowd: a navigation agent running to a finish point drawn from
// the lesson root, at a speed drawn around its authored one. The doll rolls each runner it
// sees once per watch (Check): 70 % freeze on the spot until the next song, the rest are
// caught and killed (Death). A runner that enters a "Finish" volume has arrived: it is out
// of play like a dead one and the doll ignores it.
//
// Its object carries the animator (states "Run", "Die", "Idle") and the navigation agent; a
// missing one, or a missing Box, is logged as a content error when the level starts.
class SquidHuman : public Quillon::MonoBase {
public:
    static constexpr int FreezeBelow = 70;  // of a roll in [0, 100)

    float Speed = 3.5f;
    engine::Ref<engine::BoxCollider> Box;
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClip Clip;  // its death cry

    void OnStart() override;
    void OnUpdate() override;
    void OnOverlapBegin(engine::Collider& other) override;

    void Check();
    void Death();
    void Finish();
    void FootStep() {}
    void Reset();

    bool IsDetect() const { return _isDetect; }
    bool IsDeath() const { return _isDeath; }
    bool IsFrozen() const;
    engine::Transform* PointFinish() const { return _pointFinish.Get(); }

private:
    void Resume();

    engine::Ref<engine::Animator> _anim;
    engine::Ref<engine::NavAgent> _agent;
    engine::Ref<engine::Transform> _pointFinish;
    bool _isDetect = false;
    bool _isDeath = false;
};
