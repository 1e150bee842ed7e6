#pragma once

#include "engine/core/World.h"
#include "engine/input/Keys.h"

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <set>
#include <string>
#include <string_view>

namespace engine {

// The active touch device: two sticks, each within [-1, 1] per axis, fed by the on-screen
// controls and by input scripts.
struct InputDevice {
    glm::vec2 leftStick{0.0f};
    glm::vec2 rightStick{0.0f};

    void SetLeftStick(glm::vec2 value);
    void SetRightStick(glm::vec2 value);
};

// One world's input: the active device, keyboard and mouse, and the bindings game code reads.
//
// Every change is stamped with the frame it belongs to: a change made between two frames (by
// the frontend or an input script) belongs to the frame that runs next, a change made inside
// a frame to that frame. "Down this frame" and "up this frame" hold for exactly that frame, so
// a key pressed and released between two frames still reads as down, and up, in the next one.
// The service tells the two apart from the end of each frame it has seen, so it is best made
// before the first frame (the frontend and the script player do); one first made inside a
// frame stamps a change of that same frame to the next.
//
// Bindings: movement is WASD or the arrows as a vector of length at most 1; mouse look is the
// mouse motion of the frame times lookScale; the axes "Horizontal" (D/A, right/left arrows)
// and "Vertical" (W/S, up/down arrows) read -1, 0 or 1; the button "Jump" is Space.
//
// The same keys work the touch scheme: while `keysDriveLeftStick` is on, every change of WASD
// or an arrow sets the device's left stick to the movement value (so letting go of them all
// centres it). Between changes the stick is left alone, so on-screen controls keep feeding it.
class InputService : public WorldService {
public:
    explicit InputService(World& world);
    ~InputService() override;

    static InputService& Of(World& world) { return world.Service<InputService>(); }

    InputDevice& device() { return device_; }
    const InputDevice& device() const { return device_; }

    void SetKey(Key key, bool down);
    bool GetKey(Key key) const;
    bool GetKeyDown(Key key) const;
    bool GetKeyUp(Key key) const;

    void SetMouseButton(MouseButton button, bool down);
    bool GetMouseButton(MouseButton button) const;
    bool GetMouseButtonDown(MouseButton button) const;
    bool GetMouseButtonUp(MouseButton button) const;

    // Window pixels, origin at the bottom left, y up. A move adds to the frame's motion.
    void SetMousePosition(glm::vec2 position);
    // Motion without a position change (a captured pointer).
    void AddMouseMotion(glm::vec2 delta);
    glm::vec2 mousePosition() const { return mousePosition_; }
    glm::vec2 mouseDelta() const;

    // Releases every key and button (the window lost the focus).
    void ReleaseAll();

    glm::vec2 movement() const;
    glm::vec2 mouseLook() const { return mouseDelta() * lookScale; }
    float GetAxisRaw(std::string_view axis) const;
    bool GetButton(std::string_view button) const;
    bool GetButtonDown(std::string_view button) const;
    bool GetButtonUp(std::string_view button) const;

    float lookScale = 1.0f;
    bool keysDriveLeftStick = true;

private:
    struct Edge {
        bool held = false;
        std::int64_t downFrame = -1;
        std::int64_t upFrame = -1;
        void Set(bool down, std::int64_t frame);
    };

    std::int64_t StampFrame() const;    // the frame a change made now belongs to
    std::int64_t CurrentFrame() const;  // the frame queries answer for
    const Edge* ButtonKey(std::string_view button) const;
    float KeyAxis(Key plus, Key plusArrow, Key minus, Key minusArrow) const;
    float HorizontalKeys() const { return KeyAxis(Key::D, Key::RightArrow, Key::A, Key::LeftArrow); }
    float VerticalKeys() const { return KeyAxis(Key::W, Key::UpArrow, Key::S, Key::DownArrow); }
    static bool IsMovementKey(Key key);
    void WarnUnknown(std::string_view kind, std::string_view name) const;

    World& world_;
    int endHook_;
    std::int64_t closedFrame_;  // the last frame whose end has run
    InputDevice device_;
    std::array<Edge, static_cast<std::size_t>(Key::Count)> keys_{};
    std::array<Edge, static_cast<std::size_t>(MouseButton::Count)> mouse_{};
    glm::vec2 mousePosition_{0.0f};
    glm::vec2 mouseMotion_{0.0f};
    std::int64_t motionFrame_ = -1;
    mutable std::set<std::string, std::less<>> warned_;
};

// Class-level access for game code, through the current world; without one, everything reads
// as released and centred.
class Input {
public:
    static InputDevice* activeDevice();
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool GetMouseButton(MouseButton button);
    static bool GetMouseButtonDown(MouseButton button);
    static bool GetMouseButtonUp(MouseButton button);
    static glm::vec2 mousePosition();
    static glm::vec2 mouseDelta();
    static glm::vec2 movement();
    static glm::vec2 mouseLook();
    static float GetAxisRaw(std::string_view axis);
    static bool GetButton(std::string_view button);
    static bool GetButtonDown(std::string_view button);
    static bool GetButtonUp(std::string_view button);
};

} // namespace engine
