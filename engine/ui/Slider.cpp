/*
 * Keeps a number inside a range and mirrors it in the anchors of the fill and handle rectangles.
 * Pointer input, fractions and range changes pass through Set, which constrains the value, stops
 * if it is unchanged, and otherwise moves the rectangles before it tells the listeners. Creation
 * constrains the authored value without notifying.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// 0 when the operation takes no argument, else the argument kind (see OperationInfo).
int ArgumentKind(const Binding& b) {
    Component* target = b.target.Get();
    const TypeInfo* type = target ? TypeRegistry::Get().Find(*target) : nullptr;
    const OperationInfo* op = type ? type->FindOperation(b.operation) : nullptr;
    return op ? op->argIndex : 0;
}
} // namespace

float Slider::Constrain(float v) const {
    // The limits are sorted because std::clamp needs them in order and the authored minimum may be
    // above the maximum.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    if (!whole_) return v;
    // The nearest whole number inside the range; a range holding none keeps the clamped value.
    float r = std::round(v);
    // In a range of 0.4 to 5.6, 0.4 rounds to 0 and is raised to 1, while 5.6 rounds to 6 and is
    // lowered to 5.
    if (r < lo) r = std::ceil(lo);
    if (r > hi) r = std::floor(hi);
    return std::clamp(r, lo, hi);
}

float Slider::normalizedValue() const {
    if (max_ == min_) return 0.0f;
    // A reversed range works too: minimum 10, maximum 0 and value 7.5 give -2.5 / -10 = 0.25.
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::Set(float v, bool notify) {
    if (std::isnan(v)) {
        Log::Warning("Slider \"" + gameObject().name() + "\": ignored a value that is not a number");
        return;
    }
    float next = Constrain(v);
    // Stopping here also ends the recursion when a listener sets the same value again.
    if (next == value_) return;
    value_ = next;
    UpdateVisuals();
    if (notify) Notify();
}

void Slider::Notify() {
    // Iterates over a copy, since an operation called here may change the list.
    std::vector<Binding> bindings = onValueChangedBindings;
    for (const Binding& b : bindings) {
        if (b.argument.index() == 0 && ArgumentKind(b) != 0)
            b.Invoke(OpArg(value_));
        else
            b.Invoke();
    }
    onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }
void Slider::SetNormalizedValue(float t) {
    // NaN is handed on unchanged so that Set refuses it with its warning. Otherwise 0.25 over a
    // range of 2 to 10 gives 4.
    Set(std::isnan(t) ? t : min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f), true);
}

void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
    // Needed even when Set returns early: value 5 keeps its number when the range 0 to 10 grows to
    // 20, but its fraction drops from 0.5 to 0.25.
    UpdateVisuals();
}
void Slider::SetWholeNumbers(bool whole) {
    whole_ = whole;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::OnCreate() {
    Selectable::OnCreate();
    if (max_ < min_)
        Log::Warning("Slider \"" + gameObject().name() + "\": maxValue is below minValue; values are kept between the two");
    // Authored values may lie outside the authored range.
    value_ = Constrain(value_);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->SetAnchorMin({0.0f, fill->anchorMin().y});
        fill->SetAnchorMax({t, fill->anchorMax().y});
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->SetAnchorMin({t, handle->anchorMin().y});
        handle->SetAnchorMax({t, handle->anchorMax().y});
    }
}

void Slider::SetFromPointer(glm::vec2 screen) {
    RectTransform* rt = rectTransform();
    if (!rt || !IsInteractable()) return;
    Rect r = rt->rect();
    if (r.width <= 0.0f) return;
    float x = rt->WorldToLocalPoint(screen).x;
    if (std::isnan(x)) return;
    // A rectangle 200 wide that starts at local x -100, pressed at -50, gives 0.25; a drag beyond
    // either edge is clamped to that end.
    SetNormalizedValue((x - r.x) / r.width);
}

void Slider::OnPointerDown(const PointerEvent& event) { SetFromPointer(event.position); }
void Slider::OnDrag(const PointerEvent& event) { SetFromPointer(event.position); }

} // namespace engine
