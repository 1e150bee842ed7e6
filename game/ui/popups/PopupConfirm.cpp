/*
 * Fills and opens a shared message box, and runs the stored callback of the button that was
 * clicked. Show puts the buttons and captions back to their defaults, so the modifiers have to be
 * chained after it. The Yes and No handlers run their callback first and then close through Hide,
 * which the exit button calls directly.
 */
#include "game/ui/popups/PopupConfirm.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/popups/PopupBase.h"

#include <utility>

namespace {
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.Get()) t->text = text;
}
void SetObjectActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}
} // namespace

PopupConfirm& PopupConfirm::Show(const std::string& title, const std::string& text, Callback yes, Callback no) {
    if (::PopupBase* popup = PopupBase.Get()) popup->Show();
    SetText(TxtMessage, text);
    SetText(TxtTitle, title);
    // The box is reused, so a HideNo or EditTextYes from an earlier message would carry over
    // without this reset.
    SetObjectActive(ButtonYes, true);
    SetObjectActive(ButtonNo, true);
    SetText(TxtNo, "No");
    SetText(TxtYes, "Yes");
    // A nullptr argument becomes an empty std::function, which tests false here and leaves the
    // stored callback alone.
    if (yes) YesCallback = std::move(yes);
    if (no) NoCallback = std::move(no);
    return *this;
}

PopupConfirm& PopupConfirm::HideYes() {
    SetObjectActive(ButtonYes, false);
    return *this;
}

PopupConfirm& PopupConfirm::HideNo() {
    SetObjectActive(ButtonNo, false);
    return *this;
}

PopupConfirm& PopupConfirm::EditTextYes(const std::string& text) {
    SetText(TxtYes, text);
    return *this;
}

PopupConfirm& PopupConfirm::EditTextNo(const std::string& text) {
    SetText(TxtNo, text);
    return *this;
}

void PopupConfirm::Hide() {
    // Show skips empty callbacks, so one left here could run for a later message that passed none.
    YesCallback = nullptr;
    NoCallback = nullptr;
    if (::PopupBase* popup = PopupBase.Get()) popup->Hide();
}

void PopupConfirm::OnClickYes() {
    // A copy: the callback may show the box again with new callbacks.
    if (Callback yes = YesCallback) yes();
    Hide();
}

void PopupConfirm::OnClickNo() {
    if (Callback no = NoCallback) no();
    Hide();
}

void PopupConfirm::OnClickExit() { Hide(); }
