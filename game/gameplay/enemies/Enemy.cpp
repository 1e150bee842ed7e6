/*
 * Plays one chosen animation at start and kills the avatar when an object tagged as the player
 * collides with it.
 */
#include "game/gameplay/enemies/Enemy.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Contact.h"
#include "game/data/Tags.h"
#include "game/gameplay/avatar/SteveController.h"

namespace {
// The returned names must match the animator's state names exactly.
const char* StateName(GameEnum::EnemyAnimationType type) {
    switch (type) {
    case GameEnum::EnemyAnimationType::Idle: return "Idle";
    case GameEnum::EnemyAnimationType::Run: return "Run";
    case GameEnum::EnemyAnimationType::Attack: return "Attack";
    case GameEnum::EnemyAnimationType::Die: return "Die";
    }
    // Reached only by a value outside the four listed, which then falls back to idle.
    return "Idle";
}
} // namespace

void Enemy::OnStart() {
    _anim = gameObject().GetComponent<engine::Animator>();
    if (engine::Animator* anim = _anim.Get()) anim->Play(StateName(StartAnimation));
}

void Enemy::OnCollideBegin(const engine::Contact& contact) {
    // The contact may carry no game object, so that is tested before the tag.
    if (contact.gameObject && contact.gameObject->CompareTag(Tags::Player)) SteveController::Instance()->Death();
}
