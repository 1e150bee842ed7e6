/*
 * Turns a pointer position into one of eight unit directions. The position is taken into the
 * element's local space, scaled by its half size, tested against the dead zone and rounded to the
 * nearest eighth of a turn.
 */
#include "engine/ui/DirectionPad.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <numbers>

namespace engine {

glm::vec2 DirectionPad::Track(glm::vec2 screen, bool) {
    RectTransform* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) return glm::vec2(0.0f);
    Rect r = rt->rect();
    if (r.width <= 0.0f || r.height <= 0.0f) return glm::vec2(0.0f);
    // The pad's edges lie at -1 and 1 on both axes, so a pad that isn't square has an elliptical
    // dead zone.
    glm::vec2 p = (rt->WorldToLocalPoint(screen) - r.center()) / (r.size() * 0.5f);
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || glm::length(p) < deadZone) return glm::vec2(0.0f);
    static constexpr float d = std::numbers::sqrt2_v<float> / 2.0f;
    static const glm::vec2 directions[8] = {{1, 0}, {d, d}, {0, 1}, {-d, d}, {-1, 0}, {-d, -d}, {0, -1}, {d, -d}};
    float sector = std::round(std::atan2(p.y, p.x) / (std::numbers::pi_v<float> / 4.0f));
    // atan2 gives sectors -4 to 4; adding 8 keeps the remainder from going negative. Straight down
    // is -2, index 6; -4 and 4 both become 4, left.
    int index = (static_cast<int>(sector) + 8) % 8;
    return directions[index];
}

} // namespace engine
