#pragma once

#include "engine/core/Handle.h"
#include "game/data/GameEnum.h"
#include "game/foundation/SingletonGame.h"

#include <vector>

class MonsterSlot;

// The classroom's figures: a press lights the pressed one for TimeShowEye seconds (0: until
// the next press) and puts out the others. An earlier press's delayed put-out still runs.
class UI_Monster : public Quillon::SingletonGame<UI_Monster> {
public:
    float TimeShowEye = 0.0f;
    std::vector<engine::Ref<MonsterSlot>> Slots;

    void Show(GameEnum::MonsterType type);
};
