#pragma once

#include "engine/core/Handle.h"
#include "game/data/GameEnum.h"
#include "game/foundation/MonoBase.h"

#include <vector>

class MonsterSlot;

// The figure of the monster just played on a result screen: the hero in Herobrine mode,
// else the current monster, dying (Die) or standing lit (Win). Chosen anew at every enable;
// the other figures are left as the scene has them.
class UI_MonsterListShow : public Quillon::MonoBase {
public:
    GameEnum::MonsterListShowType Type = GameEnum::MonsterListShowType::Die;
    std::vector<engine::Ref<MonsterSlot>> MonsterList;

    void OnEnabled() override;
    void ShowWithDie();
    void ShowWithWin();

private:
    MonsterSlot* Played() const;
};
