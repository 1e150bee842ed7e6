/*
 * Opens the lesson popup from OnStart through its PopupBase, and closes it with Exit where most
 * sibling popups use Hide.
 */
#include "game/ui/popups/PopupChooseLesson.h"

#include "game/ui/popups/PopupBase.h"

void PopupChooseLesson::OnStart() { Show(); }

void PopupChooseLesson::Show() {
    if (::PopupBase* popup = PopupBase.Get()) popup->Show();
}

void PopupChooseLesson::Hide() {
    if (::PopupBase* popup = PopupBase.Get()) popup->Exit();
}
