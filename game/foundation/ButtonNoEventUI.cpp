/*
 * Shrinks the element on a click and puts it back a moment later, using the scale measured at
 * creation as the resting size.
 */
#include "game/foundation/ButtonNoEventUI.h"

#include "engine/core/GameObject.h"
#include "game/foundation/SoundUtils.h"

namespace {
constexpr double kReleaseSeconds = 0.1;
} // namespace

void ButtonNoEventUI::OnCreate() {
    _rectTransform = gameObject().GetComponent<engine::RectTransform>();
    _currentScale = transform().localScale();
    // An element created while it grows in from nothing (a popup opening) rests at full size.
    if (glm::length(_currentScale) < 1e-5f || _currentScale.x < 1.0f) _currentScale = glm::vec3(1.0f);
}

void ButtonNoEventUI::OnPointerClick(const engine::PointerEvent&) {
    if (!NoSound) SoundUtils::Click();
    transform().SetLocalScale(Scale);
    // Clicks at 0 and 0.06 seconds restore the scale at about 0.16, as the second one cancels the
    // first wait.
    StopRoutine("ReleaseRoutine");
    StartRoutine("ReleaseRoutine", ReleaseRoutine());
}

// Restores at once, so an element disabled during the wait is not left shrunk.
void ButtonNoEventUI::OnDisable() { transform().SetLocalScale(_currentScale); }

engine::Routine ButtonNoEventUI::ReleaseRoutine() {
    co_await engine::WaitSeconds(kReleaseSeconds);
    transform().SetLocalScale(_currentScale);
}
