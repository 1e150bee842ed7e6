/*
 * Turns a collider's fields and transform into a cached world shape. shape() checks both the
 * transform version and the fields, while StepShape() checks the version alone; either calls
 * Rebuild when its check fails. Rebuild remembers two shapes with their stamps, so content that
 * flips between two states keeps its stamps. Enabling, disabling and destroying are passed on to
 * the PhysicsWorld.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <cstring>
#include <glm/gtc/quaternion.hpp>

namespace engine {

namespace {
float MaxOf(float a, float b) { return a > b ? a : b; }

Shape Build(const ShapeParams& params, const Transform& t) {
    glm::vec3 centre = t.TransformPoint(params.center);
    glm::mat3 rotation = glm::mat3_cast(t.rotation());
    glm::vec3 scale = glm::abs(t.lossyScale());
    switch (params.kind) {
    case Shape::Kind::Box: return Shape::Box(centre, rotation, glm::abs(params.size * scale) * 0.5f);
    case Shape::Kind::Sphere:
        return Shape::Sphere(centre, std::abs(params.radius) * MaxOf(scale.x, MaxOf(scale.y, scale.z)));
    case Shape::Kind::Capsule: {
        int k = params.axis < 0 || params.axis > 2 ? 1 : params.axis;
        glm::vec3 along = params.upright ? glm::vec3(0.0f, 1.0f, 0.0f) : rotation[k];
        float lengthScale = params.upright ? scale.y : scale[k];
        float radiusScale = params.upright ? MaxOf(scale.x, scale.z) : MaxOf(scale[(k + 1) % 3], scale[(k + 2) % 3]);
        float radius = std::abs(params.radius) * radiusScale;
        // The radius comes off the half height: height 2 and radius 0.5 at unit scale leave 0.5 to
        // either side of the centre. The clamp at zero turns a capsule no taller than twice its
        // radius into a sphere.
        float half = MaxOf(std::abs(params.height) * lengthScale * 0.5f - radius, 0.0f);
        return Shape::Capsule(centre - along * half, centre + along * half, radius);
    }
    }
    return Shape::Sphere(centre, 0.0f);
}
} // namespace

int Collider::layer() const { return gameObject().layer(); }
const std::string& Collider::tag() const { return gameObject().tag(); }
bool Collider::CompareTag(std::string_view tag) const { return gameObject().CompareTag(tag); }

namespace {
template <class T>
bool SameBits(const T& x, const T& y) {
    // Compares bits, not values, so a shape holding NaN still equals itself and takes no new stamp
    // on each rebuild.
    return std::memcmp(&x, &y, sizeof(T)) == 0;
}
bool SameShape(const Shape& x, const Shape& y) {
    return x.kind == y.kind && SameBits(x.a, y.a) && SameBits(x.b, y.b) && SameBits(x.radius, y.radius) &&
           SameBits(x.axes, y.axes) && SameBits(x.halfExtents, y.halfExtents) && SameBits(x.bounds.min, y.bounds.min) &&
           SameBits(x.bounds.max, y.bounds.max);
}
} // namespace

void Collider::Rebuild(const ShapeParams& params) const {
    Shape next = Build(params, transform());
    builtFrom_ = params;
    builtVersion_ = transform().version();
    if (built_ && SameShape(next, shape_)) return;
    // Stamp 0 means there is no earlier shape yet. Swapping keeps both, so content going A, B, A,
    // B carries stamps 1, 2, 1, 2.
    if (built_ && previousStamp_ != 0 && SameShape(next, previousShape_)) {
        std::swap(shape_, previousShape_);
        std::swap(stamp_, previousStamp_);
        return;
    }
    if (built_) {
        previousShape_ = shape_;
        previousStamp_ = stamp_;
    }
    shape_ = next;
    // Counts on from lastStamp_, since after a swap stamp_ may be the lower of the two and adding
    // to it would reuse a stamp.
    stamp_ = ++lastStamp_;
    built_ = true;
}

const Shape& Collider::shape() const {
    if (!built_ || transform().version() != builtVersion_ || !StillDescribes(builtFrom_)) Rebuild(Describe());
    return shape_;
}

const Shape& Collider::StepShape() const {
    if (!built_ || transform().version() != builtVersion_) Rebuild(built_ ? builtFrom_ : Describe());
    return shape_;
}

Rigidbody* Collider::attachedRigidbody() const { return gameObject().GetComponentInParent<Rigidbody>(); }

void Collider::OnEnable() { world().Service<PhysicsWorld>().AddCollider(*this); }
void Collider::OnDisable() { world().Service<PhysicsWorld>().RemoveCollider(*this); }
void Collider::OnDestroy() { world().Service<PhysicsWorld>().ColliderDestroyed(*this); }

} // namespace engine
