/*
 * Flattens the enabled canvases of a world into one back-to-front list of elements, and does the
 * geometry that drawing and hit tests need on its entries. CollectUiNodes runs the layout groups,
 * gathers one Layer for each canvas that sorts by itself, orders the layers and sends Walk down
 * each. Walk passes the parent's rectangle and the clip down by value, so a mask narrows its own
 * subtree and leaves siblings alone. The nodes hold bare pointers into the scene, so a list must
 * not outlive the objects it names.
 */
#include "engine/ui/UiTree.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutService.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

namespace {

struct Layer {
    int order = 0;
    GameObject* root = nullptr;
    std::optional<Rect> clip;
};

// No clip yet means unbounded, so the first mask's rectangle becomes the clip whole; later ones
// can only shrink it.
std::optional<Rect> Narrow(const std::optional<Rect>& clip, const Rect& by) {
    return clip ? clip->Intersect(by) : by;
}

bool Masks(const GameObject& object) {
    const RectMask* mask = object.GetComponent<RectMask>();
    return mask && mask->isActiveAndEnabled();
}

// A nested canvas that draws as a layer of its own is reached here only when every canvas
// above it is enabled; the masks above it still clip it.
bool LayerAbove(const GameObject& object, std::optional<Rect>& clip) {
    // Starts at the parent because the caller has already checked the canvas itself. On false the
    // clip may be half narrowed, and the caller drops that layer.
    for (const GameObject* p = object.parent(); p; p = p->parent()) {
        if (const Canvas* c = p->GetComponent<Canvas>(); c && !c->enabled()) return false;
        if (Masks(*p))
            if (const RectTransform* rt = p->GetComponent<RectTransform>()) clip = Narrow(clip, rt->WorldRect());
    }
    return true;
}

void Walk(GameObject& object, const Rect& parentRect, std::optional<Rect> clip, bool layerRoot,
          std::vector<UiNode>& out) {
    if (!object.activeInHierarchy()) return;
    if (!layerRoot)
        if (const Canvas* c = object.GetComponent<Canvas>()) {
            if (!c->isActiveAndEnabled() || c->overrideSorting) return; // hidden, or drawn as its own layer
        }
    Rect own{}; // an object without a rectangle gives its children an empty one at its origin
    if (RectTransform* rt = object.GetComponent<RectTransform>()) {
        // A layer root keeps the rectangle it already has, since the parent rectangle handed to it
        // is just an empty placeholder.
        own = layerRoot ? rt->rect() : rt->LayOut(parentRect);
        out.push_back({&object, rt, own, clip});
        // Narrowed after the push, so a mask clips its descendants but not its own element. A
        // rotated mask clips to its upright bounding box.
        if (Masks(object)) clip = Narrow(clip, CornerBounds(ScreenCorners(out.back())));
    }
    for (GameObject* child : object.children()) Walk(*child, own, clip, false, out);
}

} // namespace

std::vector<UiNode> CollectUiNodes(World& world) {
    LayoutService::Of(world).LayOut();
    std::vector<Layer> layers;
    world.ForEachLive([&](GameObject& o) {
        const Canvas* c = o.GetComponent<Canvas>();
        if (!c || !c->isActiveAndEnabled()) return false;
        if (c->IsRoot()) {
            layers.push_back({c->sortingOrder, &o, std::nullopt});
        } else if (c->overrideSorting) {
            Layer layer{c->sortingOrder, &o, std::nullopt};
            if (LayerAbove(o, layer.clip)) layers.push_back(layer);
        }
        return false;
    });
    // Stability keeps ties in visiting order: orders 1, 0, 1 become 0, first 1, second 1.
    std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) { return a.order < b.order; });
    std::vector<UiNode> nodes;
    for (const Layer& layer : layers) Walk(*layer.root, Rect{}, layer.clip, true, nodes);
    return nodes;
}

std::array<glm::vec2, 4> ScreenCorners(const UiNode& node) {
    const glm::mat4& m = node.rect->transform().localToWorldMatrix();
    glm::vec2 lo = node.local.min(), hi = node.local.max();
    auto at = [&](float x, float y) { return glm::vec2(m * glm::vec4(x, y, 0.0f, 1.0f)); };
    return {at(lo.x, lo.y), at(lo.x, hi.y), at(hi.x, hi.y), at(hi.x, lo.y)};
}

Rect CornerBounds(const std::array<glm::vec2, 4>& corners) {
    glm::vec2 lo = corners[0], hi = corners[0];
    for (const glm::vec2& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return Rect::FromMinMax(lo, hi);
}

bool HitsNode(const UiNode& node, glm::vec2 position) {
    if (node.clip && !node.clip->Contains(position)) return false;
    const glm::mat4& m = node.rect->transform().localToWorldMatrix();
    // A zero determinant has no inverse, so the mapping below would divide by zero.
    if (glm::determinant(m) == 0.0f) return false; // scaled to nothing
    glm::vec2 local(glm::inverse(m) * glm::vec4(position, 0.0f, 1.0f));
    return node.local.Contains(local);
}

} // namespace engine
