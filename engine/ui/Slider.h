#pragma once

#include "engine/content/TypeRegistry.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

#include <vector>

namespace engine {

class RectTransform;

// A value between a minimum and a maximum, set from code or by pressing and dragging along
// the slider's rectangle (left to right). The value is always clamped into the range (and
// rounded when whole numbers are asked for). A change runs the value-changed bindings, then
// the event; SetValueWithoutNotify changes it silently.
//
// A binding whose operation takes a number receives the new value; one with a constant
// argument, or whose operation takes none, is called as authored.
class Slider final : public Selectable, public PointerDownHandler, public DragHandler {
public:
    std::vector<Binding> onValueChangedBindings; // "onValueChanged" in content
    Event<float> onValueChanged;
    Ref<RectTransform> fillRect;   // stretched from the left edge to the value
    Ref<RectTransform> handleRect; // placed at the value

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return whole_; }
    float value() const { return value_; }
    // The value as a fraction of the range; 0 when the range is empty.
    float normalizedValue() const;

    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    void SetNormalizedValue(float t);
    // Changing the range or rounding re-clamps the value, notifying when it moves.
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool whole);

    void OnCreate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }

private:
    friend void RegisterUiTypes();

    float Constrain(float v) const;
    void Set(float v, bool notify);
    void Notify();
    void UpdateVisuals();
    void SetFromPointer(glm::vec2 screen);

    float min_ = 0.0f;
    float max_ = 1.0f;
    bool whole_ = false;
    float value_ = 0.0f;
};

} // namespace engine
