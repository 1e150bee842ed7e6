#pragma once

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiService.h"

#include <array>
#include <optional>

namespace engine {

template <>
struct EnumNames<StickSide> {
    static std::span<const std::string_view> Names() {
        static constexpr std::array<std::string_view, 2> names{"Left", "Right"};
        return names;
    }
};

// Base of the touch controls that stand in for a stick of the active device. One finger
// works a control at a time, from its press until its release; the control follows it
// from its first move. Releasing the finger, or disabling the control, centres the stick.
class OnScreenControl : public Component, public PointerDownHandler, public DragHandler, public PointerUpHandler {
public:
    StickSide stick = StickSide::Left;

    // What the control feeds its stick now: within the unit circle.
    glm::vec2 value() const { return value_; }
    bool IsHeld() const { return finger_.has_value(); }

    void OnCreate() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }

protected:
    // The stick value for the finger at a screen position; `pressed` on the press itself.
    virtual glm::vec2 Track(glm::vec2 screen, bool pressed) = 0;
    // Puts the control's visuals back at rest.
    virtual void Rest() {}

private:
    void Send(glm::vec2 v);
    void Release();

    glm::vec2 value_{0.0f};
    std::optional<int> finger_;
};

} // namespace engine
