/*
 * Drives the boss from its shooting loop to the victory popup. OnStart launches ShootRoutine,
 * which waits and calls Fire for as long as the dragon lives. Death ends that loop and starts one
 * delayed routine per explosion; the routine that brings the count to the list's size calls
 * Finish, which leads through CameraHideRoutine to the popup. The time scale is global, so
 * _isSlowed records that this dragon changed it, and RestoreTime undoes it on each way out.
 */
#include "game/gameplay/enemies/ElderDragon.h"

#include "engine/anim/Animator.h"
#include "engine/content/SceneFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "game/foundation/ContentCheck.h"
#include "game/foundation/PoolUtils.h"
#include "game/foundation/SoundUtils.h"
#include "game/gameplay/avatar/SteveController.h"
#include "game/gameplay/enemies/EnemyBullet_FireBall.h"
#include "game/ui/popups/PopupElderDragon.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace {
// glm's quaternion constructor takes w first, so this is the identity rotation.
constexpr glm::quat kUnrotated(1.0f, 0.0f, 0.0f, 0.0f);
}

void ElderDragon::OnStart() {
    // Has to come before CheckContent, which reports a missing animator by reading _anim.
    _anim = gameObject().GetComponent<engine::Animator>();
    CheckContent();
    StartRoutine("ShootRoutine", ShootRoutine());
}

// The results are ignored on purpose of reporting only: the dragon still runs, and later code
// tests each reference before using it.
void ElderDragon::CheckContent() const {
    ContentCheck::Require(*this, Camera.Get() != nullptr, "no death camera (Camera)");
    ContentCheck::Require(*this, GunTip.Get() != nullptr, "no gun tip (GunTip)");
    ContentCheck::Require(*this, !Bullet.empty() && engine::Resources::Load(Bullet) != nullptr,
                          "no fireball template (Bullet) at \"" + Bullet + "\"");
    ContentCheck::Require(*this, !ExplosionList.empty(), "ExplosionList is empty");
    ContentCheck::Require(*this, std::ranges::all_of(ExplosionList, [](const auto& e) { return e.Get() != nullptr; }),
                          "ExplosionList lists a missing object");
    ContentCheck::Require(*this, _anim.Get() != nullptr, "no animator on the dragon");
}

void ElderDragon::Shoot() { StartRoutine("ShootRoutine", ShootRoutine()); }

engine::Routine ElderDragon::ShootRoutine() {
    for (;;) {
        co_await engine::WaitSeconds(static_cast<float>(engine::Random::Shared().Range(5, 12)));
        Fire();
    }
}

void ElderDragon::Fire() {
    const engine::Transform* tip = GunTip.Get();
    const engine::Template* prefab = Bullet.empty() ? nullptr : engine::Resources::Load(Bullet);
    if (!tip || !prefab) return;  // reported at start
    auto* ball = Quillon::PoolUtils::Spawn<EnemyBullet_FireBall>(*prefab, tip->position(), kUnrotated);
    if (!ball) return;
    // Stays zero when there is no target or it sits on the gun tip, which avoids dividing by zero;
    // the ball then hovers until its time is up.
    glm::vec3 aim(0.0f);
    if (const engine::Transform* target = SteveController::Instance()->TargetBody()) {
        const glm::vec3 to = target->position() - tip->position();
        const float length = glm::length(to);
        if (length > 1e-5f) aim = to / length;
    }
    ball->Action(aim);
    SoundUtils::Shoot();
}

void ElderDragon::Death() {
    if (_isDeath) return;
    _isDeath = true;
    // Must come before the explosion routines are started, or it would stop them as well.
    StopAllRoutines();
    // Switched off, it could run no sequence: slowing time for it would never end.
    if (!isActiveAndEnabled()) return;
    if (engine::GameObject* camera = Camera.Get()) camera->SetActive(true);
    if (ExplosionList.empty()) {
        Finish();
    } else {
        engine::Time::SetTimeScale(SlowTimeScale);
        _isSlowed = true;
        // All the routines start now and differ only in their delay. Three explosions come at 0,
        // 0.5 and 1.0 s of game time; at scale 0.3 the last is about 3.3 s away in real time.
        for (std::size_t i = 0; i < ExplosionList.size(); ++i)
            StartRoutine("ExplosionRoutine",
                         ExplosionRoutine(static_cast<int>(i), static_cast<float>(i) * ExplosionStep));
    }
    for (EnemyBullet_FireBall* ball : world().FindAll<EnemyBullet_FireBall>())
        Quillon::PoolUtils::Despawn(&ball->transform());
}

engine::Routine ElderDragon::ExplosionRoutine(int id, float time) {
    co_await engine::WaitSeconds(time);
    if (engine::GameObject* explosion = ExplosionList[static_cast<std::size_t>(id)].Get()) explosion->SetActive(true);
    // Counted even when the list entry is missing, so a gap in ExplosionList cannot keep Finish
    // from running and leave time slowed.
    ++_index;
    SoundUtils::TntExplosion();
    if (_index == static_cast<int>(ExplosionList.size())) Finish();
}

void ElderDragon::Finish() {
    // Time goes back to normal before the camera wait begins, so its 1.5 s are not stretched by
    // the slow motion.
    RestoreTime();
    if (engine::Animator* anim = _anim.Get()) anim->Play("Die");
    StartRoutine("CameraHideRoutine", CameraHideRoutine());
}

engine::Routine ElderDragon::CameraHideRoutine() {
    co_await engine::WaitSeconds(CameraHideTime);
    if (engine::GameObject* camera = Camera.Get()) camera->SetActive(false);
    PopupElderDragon::Instance()->Show();
}

void ElderDragon::RestoreTime() {
    // Does nothing unless this dragon slowed time, so disabling it in normal play leaves the scale
    // alone, and a second call is harmless.
    if (!_isSlowed) return;
    _isSlowed = false;
    engine::Time::SetTimeScale(1.0f);
}

void ElderDragon::OnDisabled() { RestoreTime(); }
void ElderDragon::OnDestroy() { RestoreTime(); }
