/*
 * Switches the gun object on when enabled in lesson 4; in other lessons it leaves the gun
 * untouched.
 */
#include "game/gameplay/avatar/Steve_FPS_Animator.h"

#include "engine/core/GameObject.h"
#include "game/data/GameModels.h"

void Steve_FPS_Animator::OnEnabled() {
    if (GameModels::CurrentLessonId != 4) return;
    if (engine::GameObject* gun = Gun.Get()) gun->SetActive(true);
}
