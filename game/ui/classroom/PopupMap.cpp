/*
 * Numbers the level buttons by their place in Slots, then leaves the scrolling to a routine that
 * Init starts. The routine reads the current level after its wait, not when the popup opens.
 */
#include "game/ui/classroom/PopupMap.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/GameModels.h"
#include "game/foundation/UIExtensions.h"
#include "game/ui/classroom/LevelSlot.h"
#include "game/ui/popups/PopupBase.h"

void PopupMap::Show() {
    if (::PopupBase* popup = PopupBase.Get()) popup->Show();
    Init();
}

void PopupMap::Init() {
    for (std::size_t i = 0; i < Slots.size(); ++i)
        if (LevelSlot* slot = Slots[i].Get()) slot->Config(static_cast<int>(i) + 1);
    StartRoutine("ScrollRoutine", ScrollRoutine());
}

engine::Routine PopupMap::ScrollRoutine() {
    co_await engine::WaitSeconds(ScrollDelay);
    const int current = GameModels::GetCurrentLevel();
    // Level n sits at index n - 1, so 0 has to be turned away before the subtraction. With 30
    // slots, level 30 uses index 29 and level 31 ends the routine without a scroll.
    if (current < 1 || static_cast<std::size_t>(current) > Slots.size()) co_return;
    engine::ScrollRect* scroll = Scroll.Get();
    LevelSlot* slot = Slots[static_cast<std::size_t>(current) - 1].Get();
    if (!scroll || !slot) co_return;
    if (const auto* target = slot->gameObject().GetComponent<engine::RectTransform>())
        UIExtensions::ScrollToCenter(*scroll, *target, UIExtensions::Axis::Horizontal);
}

void PopupMap::Hide() {
    if (::PopupBase* popup = PopupBase.Get()) popup->Hide();
}
