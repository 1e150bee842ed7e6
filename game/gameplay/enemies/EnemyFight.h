#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/foundation/MonoBase.h"

namespace engine {
class Animator;
class NavAgent;
class Transform;
} // namespace engine
class SphereCast;

// A chasing melee enemy on a navigation agent: the fight level's chasers and the zombies the
// spawners release. Once a second it takes the avatar's body as its target (the first one a
// second after it starts) and heads for it every frame; while its probe finds something within
// reach it stands and strikes, the first strike at once and then at most one per AttackTime
// seconds of game time, each strike one death of the avatar. Death comes once: the agent
// stops, the level's gold gets CoinReward, six flying coins burst out, and 0.1 s later it plays
// "Die" and raises DeathCallback.
//
// The template gives the probe, AttackTime, CoinReward, a NavAgent and an Animator (states
// "Run", "Attack", "Die") on its own object, and the tag "Enemy".
class EnemyFight : public Quillon::MonoBase {
public:
    static constexpr int CoinBurst = 6;

    engine::Ref<SphereCast> CastAttack;
    float AttackTime = 1.0f;  // seconds between two strikes
    int CoinReward = 0;
    engine::Event<> DeathCallback;

    void OnStart() override;
    void OnUpdate() override;

    void Death();
    void SetSpeed(float speed);
    bool IsDeath() const { return _isDeath; }
    engine::Transform* Target() const { return _targetPlayer.Get(); }
    engine::Routine StartMoveRoutine();
    engine::Routine DeathRoutine();

private:
    void Strike(bool inReach);

    engine::Ref<engine::NavAgent> _agent;
    engine::Ref<engine::Transform> _targetPlayer;
    engine::Ref<engine::Animator> _anim;
    float _nextAttack = 0.0f;
    bool _isDeath = false;
};
