/*
 * Passes show and hide on to the popup base, doing nothing when that reference is empty.
 */
#include "game/ui/classroom/PopupWiki.h"

#include "game/ui/popups/PopupBase.h"

void PopupWiki::Show() {
    if (::PopupBase* popup = PopupBase.Get()) popup->Show();
}

void PopupWiki::Hide() {
    if (::PopupBase* popup = PopupBase.Get()) popup->Hide();
}
