/*
 * Runs one chasing enemy from three entry points that share _targetPlayer and _isDeath. A routine
 * refreshes the target, OnUpdate steers the agent towards it, and the probe's callback feeds
 * Strike, which chooses between running and attacking. Death sets _isDeath first, and from then on
 * OnUpdate and Strike return early.
 */
#include "game/gameplay/enemies/EnemyFight.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "game/foundation/PoolUtils.h"
#include "game/foundation/SoundUtils.h"
#include "game/gameplay/avatar/SteveController.h"
#include "game/gameplay/enemies/CombatOutlets.h"
#include "game/gameplay/enemies/SphereCast.h"

namespace {
bool AvatarDead() { return SteveController::Instance()->IsDeath(); }
} // namespace

void EnemyFight::OnStart() {
    _agent = gameObject().GetComponent<engine::NavAgent>();
    _anim = gameObject().GetComponent<engine::Animator>();
    if (SphereCast* probe = CastAttack.Get()) {
        // The callback holds a handle, not a bare pointer, and tests it on each call, so a probe
        // that outlasts the enemy calls nothing.
        engine::Ref<EnemyFight> self = this;
        probe->CastCallback.Add([self](bool inReach) {
            if (EnemyFight* enemy = self.Get()) enemy->Strike(inReach);
        });
    }
    StartRoutine("StartMoveRoutine", StartMoveRoutine());
}

engine::Routine EnemyFight::StartMoveRoutine() {
    for (;;) {
        co_await engine::WaitSeconds(1.0f);
        if (!AvatarDead()) _targetPlayer = SteveController::Instance()->Body();
    }
}

void EnemyFight::OnUpdate() {
    if (_isDeath || AvatarDead()) return;
    engine::Transform* target = _targetPlayer.Get();
    engine::NavAgent* agent = _agent.Get();
    if (target && agent) agent->SetDestination(target->position());
}

void EnemyFight::Strike(bool inReach) {
    // Clearing the target here means that after a revival the enemy neither steers nor strikes
    // until the next tick of StartMoveRoutine finds the avatar alive.
    if (_isDeath || AvatarDead() || !_targetPlayer) {
        _targetPlayer.Reset();
        return;
    }
    engine::NavAgent* agent = _agent.Get();
    engine::Animator* anim = _anim.Get();
    if (!inReach) {
        if (agent) agent->isStopped = false;
        if (anim) anim->Play("Run");
        return;
    }
    if (agent) agent->isStopped = true;
    const float now = engine::Time::time();
    // With AttackTime 1, a strike at 10.0 sets _nextAttack to 11.0: a probe report at 10.9 is
    // ignored, one at 11.2 strikes again.
    if (now > _nextAttack) {
        _nextAttack = now + AttackTime;
        if (anim) anim->Play("Attack");
        SteveController::Instance()->Death();
    }
}

void EnemyFight::Death() {
    // Keeps the gold, the coins and DeathCallback to one payout however often Death is called.
    if (_isDeath) return;
    _isDeath = true;
    if (engine::NavAgent* agent = _agent.Get()) {
        agent->isStopped = true;
        agent->speed = 0.0f;
    }
    StartRoutine("DeathRoutine", DeathRoutine());
    CombatOutlets::GoldChanged(CoinReward);
    const glm::quat unrotated(1.0f, 0.0f, 0.0f, 0.0f);
    for (int i = 0; i < CoinBurst; ++i)
        if (engine::Transform* coin = Quillon::PoolUtils::Spawn("Coin_Claim", trans->position(), unrotated))
            CombatOutlets::CoinThrown(*coin);
    SoundUtils::ZombieDie();
}

engine::Routine EnemyFight::DeathRoutine() {
    co_await engine::WaitSeconds(0.1f);
    if (engine::Animator* anim = _anim.Get()) anim->Play("Die");
    DeathCallback.Invoke();
}

void EnemyFight::SetSpeed(float speed) {
    // Looks the agent up itself, so a caller may set the speed before OnStart has run.
    if (!_agent) _agent = gameObject().GetComponent<engine::NavAgent>();
    if (engine::NavAgent* agent = _agent.Get()) agent->speed = speed;
}
