/*
 * Reaches the third-person character through the avatar's Monster and writes the mode once; an
 * unset Monster or ThirdPerson leaves it unchanged.
 */
#include "game/gameplay/avatar/LessonManager.h"

#include "game/gameplay/avatar/Monster.h"
#include "game/gameplay/avatar/SteveController.h"

void LessonManager::OnStart() {
    ::Monster* monster = SteveController::Instance()->Monster.Get();
    if (!monster) return;
    if (engine::WalkingCharacter* c = monster->ThirdPerson.Get()) c->rotationMode = RotationMode;
}
