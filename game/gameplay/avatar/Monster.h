#pragma once

#include "engine/core/Handle.h"
#include "game/data/GameEnum.h"
#include "game/foundation/MonoBase.h"

namespace engine {
class WalkingCharacter;
}
struct MonsterConfig;

// One avatar variant of the level scene: which playable type it is and its third-person
// character. Before its first frame it shows its icon in the heads-up display and looks up its
// row of the monster table.
class Monster : public Quillon::MonoBase {
public:
    GameEnum::MonsterType Type = GameEnum::MonsterType::Creeper;
    engine::Ref<engine::WalkingCharacter> ThirdPerson;

    void OnStart() override;
    void SetCameraRotationMode(int mode);
    const ::MonsterConfig* MonsterConfig() const { return monsterConfig_; }

private:
    const ::MonsterConfig* monsterConfig_ = nullptr;
};
