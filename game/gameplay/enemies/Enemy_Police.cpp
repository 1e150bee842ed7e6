/*
 * Runs the guard as a cycle of patrol, alarm and release, with _isWaitReborn marking the time
 * between alarm and release. FindTarget raises the alarm, DeathRoutine kills the avatar after a
 * delay, and Resume ends the cycle, called either by the revival callback or by DeathRoutine when
 * the death did not take.
 */
#include "game/gameplay/enemies/Enemy_Police.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/sight/SightDetectSystem.h"
#include "engine/spline/SplineFollower.h"
#include "game/foundation/ContentCheck.h"
#include "game/foundation/SoundUtils.h"
#include "game/gameplay/avatar/PlayerCallback.h"
#include "game/gameplay/avatar/SteveController.h"
#include "game/ui/hud/UI_Hud.h"

void Enemy_Police::OnStart() {
    bool holds = ContentCheck::Require(*this, Follow.Get() != nullptr, "no patrol follower (Follow)");
    // Require stands to the left of && so that it runs even after an earlier check failed; with
    // the operands swapped, only the first missing reference would be logged.
    holds = ContentCheck::Require(*this, Sight.Get() != nullptr, "no sight detector (Sight)") && holds;
    holds = ContentCheck::Require(*this, Eye.Get() != nullptr, "no eye object (Eye)") && holds;
    _isReady = holds;
    _anim = gameObject().GetComponent<engine::Animator>();
    // The result is left out of _isReady: a guard without an animator still detects the avatar,
    // since each use of _anim tests for null.
    ContentCheck::Require(*this, _anim.Get() != nullptr, "no animator on the guard");
    PlayerCallback::Instance()->PlayerRebornCallback.Add([self = engine::Ref<Enemy_Police>(this)] {
        if (Enemy_Police* guard = self.Get()) guard->OnPlayerReborn();
    });
    if (engine::Animator* anim = _anim.Get()) anim->Play("Run");
}

void Enemy_Police::FindTarget() {
    // This runs on every fixed step, so without the _isWaitReborn test an avatar staying in sight
    // would raise a new alarm each step.
    if (!_isReady || _isWaitReborn) return;
    if (SteveController::Instance()->IsDeath()) return;
    const Zorvath::Framework::SightDetectSystem* sight = Sight.Get();
    if (!sight) return;
    for (const auto& entry : sight->inSightList()) {
        const engine::GameObject* o = entry.Get();
        if (o && o->CompareTag("Player")) {
            Alarm();
            return;
        }
    }
}

void Enemy_Police::Alarm() {
    if (engine::GameObject* eye = Eye.Get()) eye->SetActive(true);
    if (engine::Animator* anim = _anim.Get()) anim->Play("Attack");
    _isWaitReborn = true;
    if (engine::SplineFollower* follow = Follow.Get()) follow->follow = false;
    ShowControls(false);
    SoundUtils::DetectMonster();
    StartRoutine("DeathRoutine", DeathRoutine());
}

engine::Routine Enemy_Police::DeathRoutine() {
    co_await engine::WaitSeconds(DeathDelay);
    SteveController* steve = SteveController::Instance();
    // Read before Death() to tell two cases apart. If something else killed the avatar during the
    // delay, its revival will release the guard; if it was alive and still is, the death was
    // refused.
    const bool wasDead = steve->IsDeath();
    steve->Death();
    // Refused by immunity: no revival will release this guard, so it goes back on patrol.
    if (!wasDead && !steve->IsDeath() && _isWaitReborn) Resume();
}

void Enemy_Police::OnPlayerReborn() {
    // A second revival within the delay restarts the wait, so the guard resumes once, counted from
    // the latest revival.
    StopRoutine("WaitRebornRoutine");
    StartRoutine("WaitRebornRoutine", WaitRebornRoutine());
}

engine::Routine Enemy_Police::WaitRebornRoutine() {
    co_await engine::WaitSeconds(RebornDelay);
    Resume();
}

void Enemy_Police::Resume() {
    _isWaitReborn = false;
    if (engine::Animator* anim = _anim.Get()) anim->Play("Run");
    if (engine::GameObject* eye = Eye.Get()) eye->SetActive(false);
    if (engine::SplineFollower* follow = Follow.Get()) follow->follow = true;
    ShowControls(true);
}

void Enemy_Police::ShowControls(bool shown) {
    if (ShowController) ShowController(shown);
    else UI_Hud::Instance()->ShowController(shown);
}
