/*
 * On enable, Type picks the pose and Played picks the figure that takes it. When no figure
 * matches, nothing is switched on.
 */
#include "game/ui/hud/UI_MonsterListShow.h"

#include "engine/core/GameObject.h"
#include "game/data/GameModels.h"
#include "game/ui/slots/MonsterSlot.h"

void UI_MonsterListShow::OnEnabled() {
    if (Type == GameEnum::MonsterListShowType::Win) ShowWithWin();
    else if (Type == GameEnum::MonsterListShowType::Die) ShowWithDie();
}

// Activating a figure runs its enable step, which fetches the animator the calls below use.
void UI_MonsterListShow::ShowWithDie() {
    if (MonsterSlot* figure = Played()) {
        figure->gameObject().SetActive(true);
        figure->Die();
    }
}

void UI_MonsterListShow::ShowWithWin() {
    if (MonsterSlot* figure = Played()) {
        figure->gameObject().SetActive(true);
        figure->Idle();
        figure->ShowEye();
    }
}

// In Herobrine mode the monster index is not read at all. Otherwise it is cast straight to
// MonsterType, so the enum's values must keep step with the monster indices; the first live figure
// of that type wins.
MonsterSlot* UI_MonsterListShow::Played() const {
    const auto type = GameModels::IsHerobrine ? GameEnum::MonsterType::Steve
                                              : static_cast<GameEnum::MonsterType>(GameModels::CurrentMonsterIndex);
    for (const auto& ref : MonsterList)
        if (MonsterSlot* figure = ref.Get(); figure && figure->Type == type) return figure;
    return nullptr;
}
