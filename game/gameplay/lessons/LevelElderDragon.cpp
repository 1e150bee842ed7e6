/*
 * Counts fires put out and opens the cage at the last one. OnStart fills the panel and adds a
 * listener to each water; each WaterCallback then leads to OnWater, which updates the panel and
 * tests for the end. _totalWater carries the state between those calls.
 */
#include "game/gameplay/lessons/LevelElderDragon.h"

#include "engine/core/GameObject.h"
#include "game/foundation/ContentCheck.h"
#include "game/gameplay/avatar/SteveController.h"
#include "game/gameplay/lessons/Item_Water.h"
#include "game/ui/hud/UI_Tutorial_ElderDragon.h"

#include <algorithm>

void LevelElderDragon::OnStart() {
    CheckContent();
    SteveController::Instance()->SetBeginPosition(StevePosition.Get());
    // Missing entries are counted as well. They can never raise a callback, so with one in the
    // list _totalWater stops above 0 and the cage stays shut.
    const int total = static_cast<int>(WaterList.size());
    UI_Tutorial_ElderDragon::Instance()->Show(0);
    UI_Tutorial_ElderDragon::Instance()->UpdateMagma(0, total);
    _totalWater = total;
    engine::Ref<LevelElderDragon> self = this;
    for (const engine::Ref<Item_Water>& entry : WaterList)
        if (Item_Water* water = entry.Get()) water->WaterCallback.Add([self] {
                // The listener goes through a Ref, so a callback raised after the level root is
                // gone does nothing.
                if (LevelElderDragon* level = self.Get()) level->OnWater();
            });
}

void LevelElderDragon::CheckContent() const {
    ContentCheck::Require(*this, StevePosition.Get() != nullptr, "no start point (StevePosition)");
    ContentCheck::Require(*this, Cage.Get() != nullptr, "no cage (Cage)");
    ContentCheck::Require(*this, !WaterList.empty(), "WaterList is empty; the cage cannot open");
    ContentCheck::Require(*this, std::ranges::all_of(WaterList, [](const auto& w) { return w.Get() != nullptr; }),
                          "WaterList lists a missing water; the cage cannot open");
}

// With 3 waters, the first call leaves 2 and shows 1 of 3; the third leaves 0, shows 3 of 3 and
// goes on to the cage. The panel is updated before the early return, so it follows every fire.
void LevelElderDragon::OnWater() {
    --_totalWater;
    const int total = static_cast<int>(WaterList.size());
    UI_Tutorial_ElderDragon::Instance()->UpdateMagma(total - _totalWater, total);
    if (_totalWater > 0) return;
    if (engine::GameObject* cage = Cage.Get()) cage->SetActive(false);
    UI_Tutorial_ElderDragon::Instance()->Show(1);
}
