/*
 * Routes keyboard, mouse and focus events to the input bindings, the interface or a modal layer.
 * The key and mouse handlers call CheckModal before they forward anything, so held input is let go
 * before the first event that a layer takes. Two separate flags, by hand and by focus, together
 * decide the application's pause.
 */
#include "engine/ui/PlayerInput.h"

#include "engine/core/Log.h"
#include "engine/input/InputService.h"
#include "engine/ui/UiService.h"

namespace engine {

PlayerInput::PlayerInput(World& world) : world_(world) {}

bool PlayerInput::modalUp() const {
    auto layer = modal_.lock();
    return layer && layer->IsUp();
}

bool PlayerInput::CheckModal() {
    const bool up = modalUp();
    // Acts only on the change from down to up, so a layer that stays up does not release
    // everything at each event.
    if (up && !modalUp_) LetGo();
    modalUp_ = up;
    return up;
}

void PlayerInput::LetGo() {
    InputService& input = InputService::Of(world_);
    input.ReleaseAll();
    // Let go, not released: a card coming up over a held button does not click it.
    if (leftDown_) world_.Service<UiService>().PointerCancel(kMousePointer);
    // Once this is cleared, the real button's later release matches it in OnMouseButton and sends
    // no PointerUp.
    leftDown_ = false;
}

void PlayerInput::UpdatePause() {
    // If F9 is pressed, then the focus goes and returns, `handPaused_` is still set and the world
    // stays paused.
    const bool paused = handPaused_ || focusPaused_;
    if (paused != world_.applicationPaused()) world_.SetApplicationPaused(paused);
}

void PlayerInput::OnKey(Key key, bool down) {
    const bool modal = CheckModal();
    // The pause key works under a modal layer too; only the forwarding to the bindings below is
    // held back.
    if (down && key == kPauseKey) {
        handPaused_ = !handPaused_;
        Log::Info(handPaused_ ? "paused (F9 resumes)" : "resumed");
        UpdatePause();
    }
    if (!modal) InputService::Of(world_).SetKey(key, down);
}

void PlayerInput::OnMouseMove(glm::vec2 position) {
    pointer_ = position;
    if (CheckModal()) return;
    InputService::Of(world_).SetMousePosition(position);
    if (leftDown_) world_.Service<UiService>().PointerMove(kMousePointer, position);
}

void PlayerInput::OnMouseButton(MouseButton button, bool down, glm::vec2 position) {
    pointer_ = position;
    if (CheckModal()) {
        if (button != MouseButton::Left) return;
        if (auto layer = modal_.lock()) layer->Pointer(down, position);
        return;
    }
    InputService& input = InputService::Of(world_);
    input.SetMousePosition(position);
    input.SetMouseButton(button, down);
    // A repeated down or up still reaches the bindings, but the interface hears only changes of
    // the left button.
    if (button == MouseButton::Left && down != leftDown_) {
        leftDown_ = down;
        UiService& ui = world_.Service<UiService>();
        if (down) ui.PointerDown(kMousePointer, position);
        else ui.PointerUp(kMousePointer, position);
    }
}

void PlayerInput::OnFocus(bool focused) {
    CheckModal();
    if (!focused) LetGo();
    focusPaused_ = !focused;
    UpdatePause();
}

} // namespace engine
