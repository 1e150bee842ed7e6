/*
 * Opens the popup and then initialises its slots with their list positions, again on each Show, so
 * a reopened chooser does not keep what the slots showed before.
 */
#include "game/ui/popups/PopupChooseMonster.h"

#include "game/ui/popups/ChooseMonsterSlot.h"
#include "game/ui/popups/PopupBase.h"

void PopupChooseMonster::Show() {
    if (::PopupBase* popup = PopupBase.Get()) popup->Show();
    InitSlots();
}

void PopupChooseMonster::InitSlots() {
    for (std::size_t i = 0; i < Slots.size(); ++i)
        if (ChooseMonsterSlot* slot = Slots[i].Get()) slot->Init(static_cast<int>(i));
}

void PopupChooseMonster::Hide() {
    if (::PopupBase* popup = PopupBase.Get()) popup->Hide();
}
