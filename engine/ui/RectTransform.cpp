/*
 * Computes an element's rectangle from its parent's and keeps the Transform in step with it.
 * Queries and setters go through Resolve, which climbs to the root canvas or the topmost rectangle
 * and lays out downwards from there. Layout runs in const methods, so its bookkeeping is mutable
 * and even a getter may write Transforms. The last placed position and reference point reveal
 * moves made through the Transform.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiService.h"

#include <cmath>

namespace engine {

namespace {
// A canvas that is not a root gives null and is laid out like any other element.
const Canvas* ScreenCanvasOf(const GameObject& object) {
    const Canvas* canvas = object.GetComponent<Canvas>();
    return canvas && canvas->IsRoot() ? canvas : nullptr;
}
} // namespace

RectTransform& RequireRectTransform(GameObject& object) {
    if (RectTransform* existing = object.GetComponent<RectTransform>()) return *existing;
    return object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    GameObject* parent = gameObject().parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::Resolve() const {
    if (const Canvas* canvas = ScreenCanvasOf(gameObject())) return LayOutScreen(*canvas);
    RectTransform* parent = parentRect();
    // Without a parent rectangle the element resolves against an empty one at the origin, so its
    // reference point is (0, 0) whatever its anchors.
    return LayOut(parent ? parent->Resolve() : Rect{});
}

Rect RectTransform::LayOutScreen(const Canvas& canvas) const {
    glm::vec2 screen = world().Service<UiService>().screenSize();
    float scale = canvas.ScaleFor(screen);
    glm::vec2 size = screen / scale;
    // Canvas units to pixels: the rectangle's minimum corner on the screen's origin.
    Transform& t = transform();
    // For a 1920 by 1080 screen at scale 2 with a centred pivot, the size is 960 by 540 and the
    // position (960, 540); the minimum corner, -480 * 2 + 960, lands on 0.
    glm::vec3 position(pivot_ * screen, 0.0f);
    if (t.position() != position) t.SetPosition(position);
    if (t.rotation() != glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) t.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (t.localScale() != glm::vec3(scale)) t.SetLocalScale(glm::vec3(scale));
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::LayOut(const Rect& parent) const {
    if (const Canvas* canvas = ScreenCanvasOf(gameObject())) return LayOutScreen(*canvas);
    // Anchors 0 and 1 under a parent 200 wide with a sizeDelta of -20 give a width of 180.
    glm::vec2 size = parent.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    Rect own{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    glm::vec2 reference = parent.min() + parent.size() * glm::mix(anchorMin_, anchorMax_, pivot_);

    Transform& t = transform();
    glm::vec3 local = t.localPosition();
    glm::vec2 placed(local);
    // Before the first layout there is nothing to compare with, so the authored anchored position
    // wins over the Transform's.
    if (placed_ && placed != lastPlaced_) {
        // Code or a tween moved the Transform since: that is the new anchored position.
        anchored_ = placed - lastReference_;
        // The move was made against the old reference, so that one is subtracted. With an old
        // reference of 100, a move to 130 gives an anchored 30; if the reference is now 150, the
        // element goes on to 180. If it is unchanged, the position is accepted as it stands, with
        // no rounding from adding the reference back.
        if (reference == lastReference_) {
            lastPlaced_ = placed;
            return own;
        }
    }
    glm::vec2 wanted = reference + anchored_;
    if (placed != wanted) t.SetLocalPosition(glm::vec3(wanted, local.z));
    lastPlaced_ = wanted;
    lastReference_ = reference;
    placed_ = true;
    return own;
}

glm::vec2 RectTransform::anchoredPosition() const {
    // A Transform moved since the last layout leaves `anchored_` stale until this runs.
    Resolve();
    return anchored_;
}

void RectTransform::SetAnchoredPosition(glm::vec2 v) {
    Change([&] { anchored_ = v; });
}
void RectTransform::SetAnchorMin(glm::vec2 v) {
    Change([&] { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(glm::vec2 v) {
    Change([&] { anchorMax_ = v; });
}
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    // Both anchors change between the same two layouts, so the element is never placed with one
    // new and one old.
    Change([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}
void RectTransform::SetPivot(glm::vec2 v) {
    Change([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(glm::vec2 v) {
    Change([&] { sizeDelta_ = v; });
}

Rect RectTransform::rect() const { return Resolve(); }

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    Rect r = Resolve();
    // Fetched after Resolve, which may have written this Transform or those above it.
    const glm::mat4& m = transform().localToWorldMatrix();
    glm::vec2 lo = r.min(), hi = r.max();
    return {glm::vec3(m * glm::vec4(lo.x, lo.y, 0, 1)), glm::vec3(m * glm::vec4(lo.x, hi.y, 0, 1)),
            glm::vec3(m * glm::vec4(hi.x, hi.y, 0, 1)), glm::vec3(m * glm::vec4(hi.x, lo.y, 0, 1))};
}

Rect RectTransform::WorldRect() const {
    auto corners = GetWorldCorners();
    // All four corners are needed because rotation can make any of them the extreme one.
    glm::vec2 lo(corners[0]), hi(corners[0]);
    for (const glm::vec3& c : corners) {
        lo = glm::min(lo, glm::vec2(c));
        hi = glm::max(hi, glm::vec2(c));
    }
    return Rect::FromMinMax(lo, hi);
}

glm::vec2 RectTransform::WorldToLocalPoint(glm::vec2 world) const {
    Resolve();
    const glm::mat4& m = transform().localToWorldMatrix();
    // A singular matrix has no inverse; callers must test the result for NaN, as
    // OnScreenStick::Track does.
    if (glm::determinant(m) == 0.0f) return glm::vec2(NAN);
    return glm::vec2(glm::inverse(m) * glm::vec4(world, 0.0f, 1.0f));
}

glm::vec2 RectTransform::LocalToParentVector(glm::vec2 v) const {
    const Transform& t = transform();
    // Scale applies before rotation, and translation is left out because this is a direction: (3,
    // 0) at scale 2, unrotated, gives (6, 0).
    return glm::vec2(t.localRotation() * (t.localScale() * glm::vec3(v, 0.0f)));
}

} // namespace engine
