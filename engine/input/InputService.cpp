/*
 * Holds one world's keyboard, mouse and stick state and answers questions about the current frame.
 * Changes are stamped through StampFrame and queries compare the stamp with CurrentFrame, so
 * nothing is cleared between frames: an old stamp just stops matching. Stamping rests on
 * closedFrame_, which a hook updates at the end of each frame. The static Input functions at the
 * end pass their calls to the current world's service.
 */
#include "engine/input/InputService.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// std::clamp would let a NaN through, so it is tested first. Infinity gives 0 as well, not the
// limit, while 2 gives 1.
float StickAxis(float v) { return std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f; }
glm::vec2 StickValue(glm::vec2 v) { return {StickAxis(v.x), StickAxis(v.y)}; }
} // namespace

void InputDevice::SetLeftStick(glm::vec2 value) { leftStick = StickValue(value); }
void InputDevice::SetRightStick(glm::vec2 value) { rightStick = StickValue(value); }

// Setting the state a key already has does nothing, so repeated down events from a held key don't
// make it read as newly pressed.
void InputService::Edge::Set(bool down, std::int64_t frame) {
    if (down == held) return;
    held = down;
    (down ? downFrame : upFrame) = frame;
}

// Starting from the current frame count makes changes before the next frame count as that frame's.
InputService::InputService(World& world) : world_(world), closedFrame_(world.time().frameCount) {
    endHook_ = world.AddPhaseHook(FramePhase::EndOfFrame, [this] { closedFrame_ = world_.time().frameCount; });
}

// The hook captures this object, so it must not stay registered after it is gone.
InputService::~InputService() { world_.RemovePhaseHook(endHook_); }

std::int64_t InputService::CurrentFrame() const { return world_.time().frameCount; }

// After frame 7 has ended the count still reads 7 and equals closedFrame_, so a change is stamped
// 8. Once the count reads 8 the two differ and the stamp is again 8.
std::int64_t InputService::StampFrame() const {
    std::int64_t frame = world_.time().frameCount;
    return frame == closedFrame_ ? frame + 1 : frame;
}

void InputService::SetKey(Key key, bool down) {
    if (!(key < Key::Count)) return;
    Edge& edge = keys_[static_cast<std::size_t>(key)];
    // Compared before Set overwrites the held state. The stick is written only on a real change,
    // so a repeated event doesn't overwrite what the on-screen controls put there.
    const bool changed = edge.held != down;
    edge.Set(down, StampFrame());
    if (changed && keysDriveLeftStick && IsMovementKey(key)) device_.SetLeftStick(movement());
}

bool InputService::IsMovementKey(Key key) {
    switch (key) {
    case Key::W: case Key::A: case Key::S: case Key::D:
    case Key::UpArrow: case Key::DownArrow: case Key::LeftArrow: case Key::RightArrow: return true;
    default: return false;
    }
}
bool InputService::GetKey(Key key) const { return key < Key::Count && keys_[static_cast<std::size_t>(key)].held; }
// Looks at the stamp alone, so it can be true while GetKey is already false, after a quick tap.
bool InputService::GetKeyDown(Key key) const {
    return key < Key::Count && keys_[static_cast<std::size_t>(key)].downFrame == CurrentFrame();
}
bool InputService::GetKeyUp(Key key) const {
    return key < Key::Count && keys_[static_cast<std::size_t>(key)].upFrame == CurrentFrame();
}

void InputService::SetMouseButton(MouseButton button, bool down) {
    if (button < MouseButton::Count) mouse_[static_cast<std::size_t>(button)].Set(down, StampFrame());
}
bool InputService::GetMouseButton(MouseButton button) const {
    return button < MouseButton::Count && mouse_[static_cast<std::size_t>(button)].held;
}
bool InputService::GetMouseButtonDown(MouseButton button) const {
    return button < MouseButton::Count && mouse_[static_cast<std::size_t>(button)].downFrame == CurrentFrame();
}
bool InputService::GetMouseButtonUp(MouseButton button) const {
    return button < MouseButton::Count && mouse_[static_cast<std::size_t>(button)].upFrame == CurrentFrame();
}

void InputService::SetMousePosition(glm::vec2 position) {
    // A NaN stored as the position would spoil every later difference, so the whole move is
    // dropped.
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) return;
    // Must come before the position is overwritten, as the motion is the difference between the
    // two.
    AddMouseMotion(position - mousePosition_);
    mousePosition_ = position;
}

void InputService::AddMouseMotion(glm::vec2 delta) {
    if (!std::isfinite(delta.x) || !std::isfinite(delta.y)) return;
    std::int64_t frame = StampFrame();
    // The first motion stamped for a new frame starts a new sum; later ones add to it, so moves of
    // 4 and -2 give 2.
    if (motionFrame_ != frame) {
        motionFrame_ = frame;
        mouseMotion_ = glm::vec2(0.0f);
    }
    mouseMotion_ += delta;
}

glm::vec2 InputService::mouseDelta() const { return motionFrame_ == CurrentFrame() ? mouseMotion_ : glm::vec2(0.0f); }

// Going through SetKey gives each held key its "up" stamp and, while keys drive the left stick,
// centres it once the movement keys are let go.
void InputService::ReleaseAll() {
    for (std::size_t i = 0; i < keys_.size(); ++i) SetKey(static_cast<Key>(i), false);
    for (std::size_t i = 0; i < mouse_.size(); ++i) SetMouseButton(static_cast<MouseButton>(i), false);
}

// A key and its arrow count once, and opposite directions cancel: W with Up gives 1, W with S
// gives 0.
float InputService::KeyAxis(Key plus, Key plusArrow, Key minus, Key minusArrow) const {
    float p = GetKey(plus) || GetKey(plusArrow) ? 1.0f : 0.0f;
    float m = GetKey(minus) || GetKey(minusArrow) ? 1.0f : 0.0f;
    return p - m;
}

glm::vec2 InputService::movement() const {
    glm::vec2 v(HorizontalKeys(), VerticalKeys());
    float length = glm::length(v);
    // Only shortens: W and D give (1, 1), of length 1.41, which becomes about (0.71, 0.71). With
    // no keys the zero vector is returned without a division.
    return length > 1.0f ? v / length : v;
}

float InputService::GetAxisRaw(std::string_view axis) const {
    if (axis == "Horizontal") return HorizontalKeys();
    if (axis == "Vertical") return VerticalKeys();
    WarnUnknown("axis", axis);
    return 0.0f;
}

// Null means that no such button is bound, so callers test it before reading. Names are matched
// with their case.
const InputService::Edge* InputService::ButtonKey(std::string_view button) const {
    if (button == "Jump") return &keys_[static_cast<std::size_t>(Key::Space)];
    WarnUnknown("button", button);
    return nullptr;
}

bool InputService::GetButton(std::string_view button) const {
    const Edge* e = ButtonKey(button);
    return e && e->held;
}
bool InputService::GetButtonDown(std::string_view button) const {
    const Edge* e = ButtonKey(button);
    return e && e->downFrame == CurrentFrame();
}
bool InputService::GetButtonUp(std::string_view button) const {
    const Edge* e = ButtonKey(button);
    return e && e->upFrame == CurrentFrame();
}

void InputService::WarnUnknown(std::string_view kind, std::string_view name) const {
    std::string key = std::string(kind) + " " + std::string(name);
    // Queries may come every frame, so each kind and name is logged only the first time; insert
    // reports whether it was new.
    if (warned_.insert(key).second) Log::Warning("input: no " + key + " is bound; it reads as released");
}

// ---------------------------------------------------------------- class-level access

namespace {
InputService* Current() {
    World* world = World::Current();
    return world ? &InputService::Of(*world) : nullptr;
}
} // namespace

// The pointer leads into the world's service, so fetch it again rather than keep it beyond that
// world. It is null without a current world.
InputDevice* Input::activeDevice() {
    InputService* s = Current();
    return s ? &s->device() : nullptr;
}
bool Input::GetKey(Key key) { return Current() && Current()->GetKey(key); }
bool Input::GetKeyDown(Key key) { return Current() && Current()->GetKeyDown(key); }
bool Input::GetKeyUp(Key key) { return Current() && Current()->GetKeyUp(key); }
bool Input::GetMouseButton(MouseButton b) { return Current() && Current()->GetMouseButton(b); }
bool Input::GetMouseButtonDown(MouseButton b) { return Current() && Current()->GetMouseButtonDown(b); }
bool Input::GetMouseButtonUp(MouseButton b) { return Current() && Current()->GetMouseButtonUp(b); }
glm::vec2 Input::mousePosition() { return Current() ? Current()->mousePosition() : glm::vec2(0.0f); }
glm::vec2 Input::mouseDelta() { return Current() ? Current()->mouseDelta() : glm::vec2(0.0f); }
glm::vec2 Input::movement() { return Current() ? Current()->movement() : glm::vec2(0.0f); }
glm::vec2 Input::mouseLook() { return Current() ? Current()->mouseLook() : glm::vec2(0.0f); }
float Input::GetAxisRaw(std::string_view axis) { return Current() ? Current()->GetAxisRaw(axis) : 0.0f; }
bool Input::GetButton(std::string_view b) { return Current() && Current()->GetButton(b); }
bool Input::GetButtonDown(std::string_view b) { return Current() && Current()->GetButtonDown(b); }
bool Input::GetButtonUp(std::string_view b) { return Current() && Current()->GetButtonUp(b); }

} // namespace engine
