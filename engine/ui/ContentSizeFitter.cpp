/*
 * Resizes an element to what its layout group asks for. While enabled, the fitter is listed in the
 * world's LayoutService by raw pointer; SetLayout then compares the group's preferred size with
 * the current rectangle, axis by axis, and writes the difference.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutService.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void ContentSizeFitter::OnCreate() { RequireRectTransform(gameObject()); }
void ContentSizeFitter::OnEnable() { LayoutService::Of(world()).fitters_.push_back(this); }
// Must mirror OnEnable, or the service would keep a pointer to a fitter that is no longer enabled.
void ContentSizeFitter::OnDisable() { std::erase(LayoutService::Of(world()).fitters_, this); }

void ContentSizeFitter::SetLayout() {
    RectTransform* rt = gameObject().GetComponent<RectTransform>();
    const LayoutGroup* group = gameObject().GetComponent<LayoutGroup>();
    if (!rt || !group || !group->isActiveAndEnabled()) return;
    const glm::bvec2 fit(horizontalFit == FitMode::PreferredSize, verticalFit == FitMode::PreferredSize);
    // Width first: a grid's rows follow from the columns its width holds.
    for (int axis = 0; axis < 2; ++axis) {
        if (!fit[axis]) continue;
        // Asked again for each axis, so the height is computed from the width just written.
        const float wanted = group->PreferredSize()[axis];
        const float now = rt->rect().size()[axis];
        if (wanted == now) continue;
        glm::vec2 delta = rt->sizeDelta();
        // Only the difference is added: a rectangle 300 high that wants 340 raises the delta by
        // 40, whatever it held before.
        delta[axis] += wanted - now;
        rt->SetSizeDelta(delta);
    }
}

} // namespace engine
