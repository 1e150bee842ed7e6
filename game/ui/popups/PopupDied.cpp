#include "game/ui/popups/PopupDied.h"

#include "game/ui/popups/PopupBase.h"

void PopupDied::Show() {
    if (::PopupBase* base = PopupBase.Get()) base->Show();
}

void PopupDied::Hide() {
    if (::PopupBase* base = PopupBase.Get()) base->Hide();
}
