/*
 * Decides whether a canvas is a root by walking its ancestors, and works out the scale of a given
 * screen size from the authored fields. Settings that can't be used fall back to a scale of 1 in
 * ScaleFor; OnCreate only warns about them and leaves the fields as they are.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool Canvas::IsRoot() const {
    // The walk starts at the parent, so the canvas's own component does not count.
    for (const GameObject* p = gameObject().parent(); p; p = p->parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

float Canvas::ScaleFor(glm::vec2 screen) const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize)
        return scaleFactor > 0.0f && std::isfinite(scaleFactor) ? scaleFactor : 1.0f;
    // Written as a negated "above 0" test so that NaN falls back too, and the logarithms below get
    // positive input.
    if (!(referenceResolution.x > 0.0f && referenceResolution.y > 0.0f && screen.x > 0.0f && screen.y > 0.0f))
        return 1.0f;
    // Blending the two ratios in log space keeps a square screen between them.
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    float byWidth = std::log2(screen.x / referenceResolution.x);
    float byHeight = std::log2(screen.y / referenceResolution.y);
    // With reference 800x600, screen 1600x600 and match 0.5, the logs are 1 and 0, giving 2^0.5,
    // about 1.41.
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

void Canvas::OnCreate() {
    RequireRectTransform(gameObject());
    const std::string who = "Canvas \"" + gameObject().name() + "\": ";
    if (scaleMode == CanvasScaleMode::ConstantPixelSize && !(scaleFactor > 0.0f))
        Log::Warning(who + "scaleFactor must be above 0; drawing at 1");
    if (scaleMode == CanvasScaleMode::ScaleWithScreenSize && !(referenceResolution.x > 0.0f && referenceResolution.y > 0.0f))
        Log::Warning(who + "referenceResolution must be above 0 on both axes; drawing at scale 1");
}

} // namespace engine
