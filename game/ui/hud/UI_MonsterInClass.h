#pragma once

#include "engine/core/Handle.h"
#include "game/data/GameEnum.h"
#include "game/foundation/SingletonGame.h"

#include <vector>

class MonsterSkin;

// The classroom's monster models, through which the monster skin cards put skins on and off.
// A type without a model is left alone.
class UI_MonsterInClass : public Quillon::SingletonGame<UI_MonsterInClass> {
public:
    std::vector<engine::Ref<MonsterSkin>> MonsterList;

    void ChangeSkin(GameEnum::MonsterType type);
    void RemoveSkin(GameEnum::MonsterType type);

private:
    MonsterSkin* Find(GameEnum::MonsterType type) const;
};
