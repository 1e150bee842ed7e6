/*
 * Shows the variant's type and caches its table row, so MonsterConfig() returns null until OnStart
 * has run.
 */
#include "game/gameplay/avatar/Monster.h"

#include "engine/character/WalkingCharacter.h"
#include "game/data/MonsterModels.h"
#include "game/ui/hud/UI_AvatarMonster.h"

void Monster::OnStart() {
    UI_AvatarMonster::Instance()->Show(static_cast<int>(Type));
    monsterConfig_ = MonsterModels::GetConfigByType(Type);
}

void Monster::SetCameraRotationMode(int mode) {
    // Guards the cast below: 3 passes, 4 and -1 change nothing.
    if (mode < 0 || mode > 3) return;  // no such mode
    if (engine::WalkingCharacter* c = ThirdPerson.Get()) c->rotationMode = static_cast<engine::RotationMode>(mode);
}
