/*
 * Opens the challenges popup and then switches on one of its two panels, decided by the player's
 * MaxLevel at that moment.
 */
#include "game/ui/popups/PopupChallenges.h"

#include "game/data/GameModels.h"
#include "game/ui/popups/PopupBase.h"
#include "game/ui/slots/SlotWidgets.h"

#include <string>

namespace {
constexpr int kRequiredLevel = 5;
} // namespace

void PopupChallenges::Show() {
    if (::PopupBase* popup = PopupBase.Get()) popup->Show();
    // The test is strict: a MaxLevel of 5 still gets the notice, and 6 is the first to open the
    // rows.
    if (GameModels::GetData().MaxLevel > kRequiredLevel) {
        SlotWidgets::Show(PanelContent, true);
    } else {
        SlotWidgets::Show(PanelRequire, true);
        SlotWidgets::Write(TxtRequire, "PASS LEVEL " + std::to_string(kRequiredLevel) + " TO UNLOCK CHALLENGES");
    }
}

void PopupChallenges::Hide() {
    if (::PopupBase* popup = PopupBase.Get()) popup->Hide();
}
