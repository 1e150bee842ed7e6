/*
 * Moves a pooled ball in a straight line from Action until its time runs out or it meets the
 * player.
 */
#include "game/gameplay/enemies/EnemyBullet_FireBall.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/foundation/PoolUtils.h"
#include "game/gameplay/avatar/SteveController.h"
#include "game/gameplay/items/PlayerTouch.h"

void EnemyBullet_FireBall::Action(glm::vec3 dir) {
    _dir = dir;
    _isMove = true;
    // Asks for the return now, with a delay, so a ball that hits nothing still goes back to the
    // pool.
    Quillon::PoolUtils::Despawn(&transform(), LifeTime);
}

void EnemyBullet_FireBall::OnUpdate() {
    if (!_isMove) return;
    // Spawned unrotated, so its own axes are the world's.
    transform().SetPosition(transform().position() + _dir * Speed * engine::Time::deltaTime());
}

void EnemyBullet_FireBall::OnDisabled() {
    MonoBase::OnDisabled();
    // The pool reuses this object, so without the reset a respawned ball would move along its old
    // direction before the next Action.
    _isMove = false;
}

void EnemyBullet_FireBall::OnOverlapBegin(engine::Collider& other) {
    if (!PlayerTouch::IsPlayer(other)) return;
    SteveController::Instance()->Death();
    Quillon::PoolUtils::Despawn(&transform());
}
