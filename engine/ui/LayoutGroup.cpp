#include "engine/ui/LayoutGroup.h"

#include "engine/content/FieldCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutService.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void FieldCodec<RectOffset>::Read(RectOffset& out, const nlohmann::json& v, LoadContext& ctx) {
    if (!v.is_object()) ctx.Fail("expected an object with \"left\", \"right\", \"top\" and \"bottom\"");
    RectOffset read;
    for (const auto& [key, value] : v.items()) {
        float* side = key == "left" ? &read.left : key == "right" ? &read.right : key == "top" ? &read.top
                                                 : key == "bottom"                            ? &read.bottom
                                                                                              : nullptr;
        if (!side) ctx.Fail("unknown padding side \"" + key + "\" (left, right, top, bottom)");
        if (!value.is_number()) ctx.Fail("padding \"" + key + "\" is not a number");
        *side = detail::ReadFinite<float>(value, ctx);
    }
    out = read;
}

nlohmann::json FieldCodec<RectOffset>::Write(const RectOffset& v) {
    return {{"left", v.left}, {"right", v.right}, {"top", v.top}, {"bottom", v.bottom}};
}

void LayoutGroup::OnCreate() { RequireRectTransform(gameObject()); }
void LayoutGroup::OnEnable() { LayoutService::Of(world()).groups_.push_back(this); }
void LayoutGroup::OnDisable() { std::erase(LayoutService::Of(world()).groups_, this); }

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> out;
    for (GameObject* child : gameObject().children())
        if (child->activeSelf())
            if (RectTransform* rt = child->GetComponent<RectTransform>()) out.push_back(rt);
    return out;
}

glm::vec2 LayoutGroup::AlignmentFractions() const {
    const int i = static_cast<int>(childAlignment);
    return {0.5f * static_cast<float>(i % 3), 0.5f * static_cast<float>(i / 3)};
}

void LayoutGroup::Place(RectTransform& child, const Rect& box) const {
    const glm::vec2 corner(0.0f, 1.0f);
    if (child.anchorMin() != corner || child.anchorMax() != corner) child.SetAnchors(corner, corner);
    if (child.sizeDelta() != box.size()) child.SetSizeDelta(box.size());
    // The pivot's offset from the top left corner: right and down are +x and −y.
    const glm::vec2 pivot = child.pivot();
    const glm::vec2 anchored(box.x + pivot.x * box.width, -(box.y + (1.0f - pivot.y) * box.height));
    if (child.anchoredPosition() != anchored) child.SetAnchoredPosition(anchored);
}

} // namespace engine
