#include "game/ui/popups/PopupReborn.h"

#include "game/ui/popups/PopupBase.h"

void PopupReborn::Show() {
    if (::PopupBase* base = PopupBase.Get()) base->Show();
}

void PopupReborn::Hide() {
    if (::PopupBase* base = PopupBase.Get()) base->Hide();
}
