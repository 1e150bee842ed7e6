/*
 * Opens the settings popup first and then calls Show on each filled row; closing goes to the
 * PopupBase alone.
 */
#include "game/ui/popups/PopupSettings.h"

#include "game/ui/popups/PopupBase.h"
#include "game/ui/settings/SettingBase.h"

void PopupSettings::Show() {
    if (::PopupBase* base = PopupBase.Get()) base->Show();
    for (auto& row : SettingList)
        if (SettingBase* r = row.Get()) r->Show();
}

void PopupSettings::Hide() {
    if (::PopupBase* base = PopupBase.Get()) base->Hide();
}
