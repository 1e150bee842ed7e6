#pragma once

#include "engine/core/World.h"
#include "engine/input/Keys.h"

#include <glm/glm.hpp>
#include <memory>

namespace engine {

// Something drawn over the game that takes the mouse while it is up, such as a full-screen ad
// card or a dialog.
class ModalLayer {
public:
    virtual ~ModalLayer() = default;
    virtual bool IsUp() const = 0;
    // The left button going down or up at a screen position.
    virtual void Pointer(bool down, glm::vec2 position) = 0;
};

// The player's keyboard and mouse on their way into a world. The window turns its events into
// these calls and input scripts make the same ones, so a scripted key or click does exactly
// what a real one does: keys and buttons reach the input bindings, the left button presses,
// drags and releases interface elements, and F9 pauses and resumes the application by hand.
// Losing the focus pauses it too, until the focus comes back; a pause by hand outlasts that.
//
// While a modal layer is up the left button goes to it and nothing else reaches the game; the
// moment one comes up, what the game held is let go, as when the focus goes.
//
// Screen positions are pixels, origin bottom left, y up.
class PlayerInput final : public WorldService {
public:
    explicit PlayerInput(World& world);

    static PlayerInput& Of(World& world) { return world.Service<PlayerInput>(); }

    void OnKey(Key key, bool down);
    void OnMouseMove(glm::vec2 position);
    void OnMouseButton(MouseButton button, bool down, glm::vec2 position);
    void OnFocus(bool focused);

    // The layer is held weakly: once its owner is gone, there is none.
    void SetModalLayer(std::weak_ptr<ModalLayer> layer) { modal_ = std::move(layer); }
    // Whether a modal layer is up, letting go of what the game held if it came up since the
    // last look.
    bool CheckModal();
    bool modalUp() const;

    // Where the mouse was last seen, modal layer or not.
    glm::vec2 pointerPosition() const { return pointer_; }

    bool pausedByHand() const { return handPaused_; }
    // Paused by hand or by the focus: what the "Paused" overlay shows.
    bool pausedByPlayer() const { return handPaused_ || focusPaused_; }
    // Whether the player can end the world's pause from here: it is the player's own, or a
    // modal layer is up to be clicked.
    bool CanEndPause() const { return pausedByPlayer() || modalUp(); }

    static constexpr Key kPauseKey = Key::F9;
    // The mouse's pointer in the interface: the left button.
    static constexpr int kMousePointer = 0;

private:
    void LetGo();
    void UpdatePause();

    World& world_;
    std::weak_ptr<ModalLayer> modal_;
    glm::vec2 pointer_{0.0f};
    bool modalUp_ = false;
    bool leftDown_ = false;
    bool handPaused_ = false;
    bool focusPaused_ = false;
};

} // namespace engine
