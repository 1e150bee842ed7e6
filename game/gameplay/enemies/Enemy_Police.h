#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/foundation/MonoBase.h"

#include <functional>

namespace engine {
class Animator;
class GameObject;
class SplineFollower;
} // namespace engine
namespace Zorvath::Framework {
class SightDetectSystem;
}

// The patrol guard: walks its spline path ("Run") and looks out every fixed step. The first
// "Player" in its sight while the avatar lives raises the alarm: the eye lights, the guard
// stops ("Attack"), the on-screen controls go and the cue plays; 1.5 s later the avatar dies.
// One second after any revival of the avatar every guard patrols again (eye off, controls
// back). When the death is refused because the avatar is immune, the guard resumes at once,
// since no revival will come to release it.
//
// The content gives the follower, the sight detector and the eye object, and the guard's
// object carries the animator; a missing reference is logged as a content error when the
// level starts and the guard then never looks out.
class Enemy_Police : public Quillon::MonoBase {
public:
    static constexpr float DeathDelay = 1.5f;
    static constexpr float RebornDelay = 1.0f;

    engine::Ref<engine::SplineFollower> Follow;
    engine::Ref<Zorvath::Framework::SightDetectSystem> Sight;
    engine::Ref<engine::GameObject> Eye;

    // Where the guard shows (true) or hides the on-screen controls: the level's heads-up
    // display unless a test puts a recorder here. Class-level: it outlives scenes.
    static inline std::function<void(bool)> ShowController;

    void OnStart() override;
    void OnFixedUpdate() override { FindTarget(); }

    void FindTarget();
    engine::Routine DeathRoutine();
    engine::Routine WaitRebornRoutine();
    void FootStep() {}

    bool IsWaitReborn() const { return _isWaitReborn; }

private:
    void OnPlayerReborn();
    void Resume();
    void Alarm();
    static void ShowControls(bool shown);

    engine::Ref<engine::Animator> _anim;
    bool _isWaitReborn = false;
    bool _isReady = false;  // the content holds what the look-out needs
};
