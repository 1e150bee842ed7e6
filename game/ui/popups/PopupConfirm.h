#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/SingletonGame.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class PopupBase;

// The scene's message box: a title, a text, and Yes and No buttons with optional callbacks.
// Show comes first, then any modifiers, each returning the box:
//   PopupConfirm::Instance()->Show("Locked", "Reach level 50 first.", nullptr, nullptr).HideNo();
// A callback left out of Show keeps the one stored before; every close forgets both.
class PopupConfirm : public Quillon::SingletonGame<PopupConfirm> {
public:
    using Callback = std::function<void()>;

    engine::Ref<::PopupBase> PopupBase;
    engine::Ref<engine::Text> TxtMessage;
    engine::Ref<engine::Text> TxtTitle;
    engine::Ref<engine::Text> TxtNo;
    engine::Ref<engine::Text> TxtYes;
    engine::Ref<engine::GameObject> ButtonYes;
    engine::Ref<engine::GameObject> ButtonNo;
    Callback YesCallback;
    Callback NoCallback;

    PopupConfirm& Show(const std::string& title, const std::string& text, Callback yes, Callback no);
    PopupConfirm& HideYes();
    PopupConfirm& HideNo();
    PopupConfirm& EditTextYes(const std::string& text);
    PopupConfirm& EditTextNo(const std::string& text);
    void Hide();

    void OnClickYes();
    void OnClickNo();
    void OnClickExit();
};
