#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {

namespace {

constexpr float kFriction = 0.5f;
constexpr int kResolveIterations = 2;
constexpr int kMaxSlideSteps = 64;

bool Live(const Component* c) { return c->isActiveAndEnabled(); }

// The object or one of its ancestors is `root`.
bool InTree(const GameObject* object, const GameObject* root) {
    for (const GameObject* o = object; o; o = o->parent())
        if (o == root) return true;
    return false;
}

bool RayMissesBox(glm::vec3 origin, glm::vec3 dir, float maxDistance, const Aabb& box) {
    float tEnter = 0.0f, tExit = maxDistance;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(dir[i]) < 1e-9f) {
            if (origin[i] < box.min[i] || origin[i] > box.max[i]) return true;
            continue;
        }
        float inv = 1.0f / dir[i];
        float t1 = (box.min[i] - origin[i]) * inv, t2 = (box.max[i] - origin[i]) * inv;
        if (t1 > t2) std::swap(t1, t2);
        tEnter = std::max(tEnter, t1);
        tExit = std::min(tExit, t2);
        if (tEnter > tExit) return true;
    }
    return false;
}

template <class T>
void InsertBySerial(std::vector<T*>& list, T* item, std::uint32_t (*serialOf)(const T*)) {
    auto it = std::lower_bound(list.begin(), list.end(), item,
                               [serialOf](const T* x, const T* y) { return serialOf(x) < serialOf(y); });
    if (it == list.end() || *it != item) list.insert(it, item);
}

} // namespace

PhysicsWorld::PhysicsWorld(World& world) : world_(world) {
    hook_ = world_.AddPhaseHook(FramePhase::AfterFixedStep, [this] {
        Step(static_cast<float>(SecondsFromTicks(world_.time().fixedDeltaTime)));
    });
}

PhysicsWorld::~PhysicsWorld() { world_.RemovePhaseHook(hook_); }

// ---------------------------------------------------------------- registration

void PhysicsWorld::AddCollider(Collider& collider) {
    if (collider.serial_ == 0) collider.serial_ = nextSerial_++;
    InsertBySerial<Collider>(colliders_, &collider, [](const Collider* c) { return c->serial_; });
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    std::erase(colliders_, &collider);
    events_.Drop(collider);
}

void PhysicsWorld::ColliderDestroyed(Collider& collider) {
    std::erase(colliders_, &collider);
    events_.Destroyed(collider);
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    if (body.serial_ == 0) body.serial_ = nextSerial_++;
    InsertBySerial<Rigidbody>(bodies_, &body, [](const Rigidbody* b) { return b->serial_; });
}

void PhysicsWorld::RemoveBody(Rigidbody& body) { std::erase(bodies_, &body); }

// ---------------------------------------------------------------- queries

bool PhysicsWorld::Accepts(const Collider& c, const QueryFilter& filter) const {
    if (!Live(&c) || !InLayerMask(c.layer(), filter.layerMask)) return false;
    if (c.isTrigger && !filter.includeTriggers) return false;
    if (filter.ignoreTree && InTree(&c.gameObject(), filter.ignoreTree)) return false;
    if (filter.ignoreLineage && InTree(filter.ignoreLineage, &c.gameObject())) return false;
    return true;
}

void PhysicsWorld::OverlapSphere(glm::vec3 centre, float radius, const QueryFilter& filter,
                                 std::vector<Collider*>& out) const {
    out.clear();
    Shape sphere = Shape::Sphere(centre, std::max(radius, 0.0f));
    for (Collider* c : colliders_) {
        if (!Accepts(*c, filter)) continue;
        const Shape& shape = c->shape();
        if (shape.bounds.Overlaps(sphere.bounds) && Separate(sphere, shape).distance <= 0.0f) out.push_back(c);
    }
}

bool PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, const QueryFilter& filter,
                           RaycastHit& hit) const {
    float length = glm::length(direction);
    if (length < 1e-9f || !(maxDistance >= 0.0f)) return false;
    glm::vec3 dir = direction / length;
    bool found = false;
    float best = maxDistance;
    for (Collider* c : colliders_) {
        if (!Accepts(*c, filter)) continue;
        const Shape& shape = c->shape();
        if (RayMissesBox(origin, dir, best, shape.bounds)) continue;
        RayHit h;
        if (!RaycastShape(shape, origin, dir, best, h)) continue;
        if (found && h.distance >= best) continue;
        found = true;
        best = h.distance;
        hit.collider = c;
        hit.point = h.point;
        hit.normal = h.normal;
        hit.distance = h.distance;
    }
    return found;
}

SlideResult PhysicsWorld::Slide(const SlideRequest& request) {
    SlideResult result;
    float length = glm::length(request.motion);
    if (!std::isfinite(length)) return result;  // a broken input moves nothing rather than everything
    const Shape& start = request.capsule;
    Aabb reach = start.bounds.Union(start.Translated(request.motion).bounds).Expanded(2.0f * kSkin);
    reach.min.y -= request.snapDistance;
    obstacles_.clear();
    for (Collider* c : colliders_) {
        if (!Live(c) || c->isTrigger || InTree(&c->gameObject(), request.self)) continue;
        if (c->bounds().Overlaps(reach)) obstacles_.push_back(c);
    }

    glm::vec3 offset(0.0f);
    // Pushes the capsule out of what it entered; `rest` (the motion still to come) loses what
    // runs into walls and ceilings.
    auto depenetrate = [&](glm::vec3& rest) {
        for (int iteration = 0; iteration < 4; ++iteration) {
            Shape moved = start.Translated(offset);
            Separation deepest;
            deepest.distance = 0.0f;
            for (Collider* c : obstacles_) {
                const Shape& shape = c->shape();
                if (!shape.bounds.Overlaps(moved.bounds)) continue;
                Separation s = Separate(moved, shape);
                if (s.distance < deepest.distance) deepest = s;
            }
            if (deepest.distance >= 0.0f) return;
            glm::vec3 n = deepest.normal;
            float push = -deepest.distance + kSkin;
            if (n.y >= request.minGroundNormalY) {
                offset.y += push / n.y;
                result.flags |= kCollidedBelow;
                result.groundNormal = n;
                rest.y = std::max(rest.y, 0.0f);
            } else {
                offset += n * push;
                result.flags |= n.y < -0.1f ? kCollidedAbove : kCollidedSides;
                float into = glm::dot(rest, n);
                if (into < 0.0f) rest -= n * into;
            }
        }
    };

    float stepLength = std::max(start.radius * 0.5f, 1e-3f);
    int steps = std::clamp(static_cast<int>(std::ceil(length / stepLength)), 1, kMaxSlideSteps);
    glm::vec3 step = request.motion / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        offset += step;
        depenetrate(step);
    }

    if (request.snapDistance > 0.0f && (result.flags & kCollidedBelow) == 0) {
        glm::vec3 before = offset;
        int flagsBefore = result.flags;
        glm::vec3 down(0.0f, -request.snapDistance, 0.0f);
        offset += down;
        depenetrate(down);
        if ((result.flags & kCollidedBelow) == 0) {
            offset = before;
            result.flags = flagsBefore;
        }
    }
    result.offset = offset;
    return result;
}

// ---------------------------------------------------------------- the step

Rigidbody* PhysicsWorld::BodyOf(const GameObject& object) const {
    for (const GameObject* o = &object; o; o = o->parent()) {
        auto it = std::lower_bound(bodyIndex_.begin(), bodyIndex_.end(), o, [](const auto& entry, const GameObject* key) {
            return std::less<const GameObject*>()(entry.first, key);
        });
        if (it != bodyIndex_.end() && it->first == o) return it->second;
    }
    return nullptr;
}

void PhysicsWorld::Step(float dt) {
    bodyIndex_.clear();
    for (Rigidbody* b : bodies_) {
        b->driven_ = false;
        if (Live(b)) bodyIndex_.emplace_back(&b->gameObject(), b);
    }
    std::sort(bodyIndex_.begin(), bodyIndex_.end(),
              [](const auto& x, const auto& y) { return std::less<const GameObject*>()(x.first, y.first); });

    entries_.clear();
    for (Collider* c : colliders_) {
        if (!Live(c)) continue;
        Rigidbody* body = BodyOf(c->gameObject());
        if (c->character_ && body && &body->gameObject() == &c->gameObject()) body->driven_ = true;
        entries_.push_back({c, Aabb{}, body, !c->isTrigger, false, c->character_});
    }
    for (Entry& e : entries_) e.dynamic = e.body && !e.body->isKinematic && !e.body->driven_;

    Integrate(dt);
    FindCandidates();
    ResolvePenetrations();
    BuildPairs();

    events_.Begin();
    events_.Update(PairChannel::Trigger, triggers_);
    events_.Update(PairChannel::Contact, contacts_);
    events_.HandOut();
}

void PhysicsWorld::Integrate(float dt) {
    for (Rigidbody* b : bodies_) {
        if (!Live(b) || b->isKinematic || b->driven_) {
            b->pendingAcceleration_ = b->pendingAngularAcceleration_ = glm::vec3(0.0f);
            continue;
        }
        glm::vec3 acceleration = b->pendingAcceleration_ + (b->useGravity ? gravity : glm::vec3(0.0f));
        b->velocity += acceleration * dt;
        b->velocity *= std::clamp(1.0f - b->drag * dt, 0.0f, 1.0f);
        Transform& t = b->transform();
        if (b->velocity != glm::vec3(0.0f)) t.SetPosition(t.position() + b->velocity * dt);

        if (b->freezeRotation) {
            b->angularVelocity = glm::vec3(0.0f);
        } else {
            b->angularVelocity += b->pendingAngularAcceleration_ * dt;
            b->angularVelocity *= std::clamp(1.0f - b->angularDrag * dt, 0.0f, 1.0f);
            float speed = glm::length(b->angularVelocity);
            float limit = std::max(b->maxAngularVelocity, 0.0f);
            if (speed > limit) {
                b->angularVelocity *= limit / speed;
                speed = limit;
            }
            if (speed > 1e-9f) t.SetRotation(glm::angleAxis(speed * dt, b->angularVelocity / speed) * t.rotation());
        }
        b->pendingAcceleration_ = b->pendingAngularAcceleration_ = glm::vec3(0.0f);
    }
}

void PhysicsWorld::FindCandidates() {
    // Sweep and prune along x over the bounds grown by the contact offset.
    sweep_.clear();
    for (std::uint32_t i = 0; i < entries_.size(); ++i) {
        entries_[i].box = entries_[i].collider->bounds().Expanded(kContactOffset * 0.5f);
        sweep_.emplace_back(entries_[i].box.min.x, i);
    }
    std::sort(sweep_.begin(), sweep_.end());
    candidates_.clear();
    for (std::size_t k = 0; k < sweep_.size(); ++k) {
        const Entry& a = entries_[sweep_[k].second];
        const Aabb& box = a.box;
        for (std::size_t m = k + 1; m < sweep_.size() && sweep_[m].first <= box.max.x; ++m) {
            const Entry& b = entries_[sweep_[m].second];
            if (!box.Overlaps(b.box)) continue;
            bool trigger = !a.solid || !b.solid;
            if (!trigger && !(a.dynamic || b.dynamic || a.character || b.character)) continue;
            if (a.body && a.body == b.body) continue;
            if (&a.collider->gameObject() == &b.collider->gameObject()) continue;
            std::uint32_t i = sweep_[k].second, j = sweep_[m].second;
            candidates_.emplace_back(std::min(i, j), std::max(i, j));
        }
    }
    // Entries are in serial order, so this is the pairs' order.
    std::sort(candidates_.begin(), candidates_.end());
}

void PhysicsWorld::ResolvePenetrations() {
    for (int iteration = 0; iteration < kResolveIterations; ++iteration)
        for (auto [i, j] : candidates_) {
            Entry& a = entries_[i];
            Entry& b = entries_[j];
            if (!a.solid || !b.solid || !(a.dynamic || b.dynamic)) continue;
            Separation s = Separate(a.collider->shape(), b.collider->shape());
            if (s.distance >= 0.0f) continue;
            float wa = a.dynamic ? a.body->InverseMass() : 0.0f;
            float wb = b.dynamic ? b.body->InverseMass() : 0.0f;
            float total = wa + wb;
            glm::vec3 n = s.normal;  // from b towards a
            float depth = -s.distance;
            if (a.dynamic) a.body->transform().Translate(n * (depth * wa / total));
            if (b.dynamic) b.body->transform().Translate(-n * (depth * wb / total));

            // Stop the approach along the normal, and rub off some of the sliding.
            glm::vec3 va = a.dynamic ? a.body->velocity : glm::vec3(0.0f);
            glm::vec3 vb = b.dynamic ? b.body->velocity : glm::vec3(0.0f);
            glm::vec3 relative = va - vb;
            float approach = glm::dot(relative, n);
            if (approach >= 0.0f) continue;
            float impulse = -approach / total;
            glm::vec3 tangent = relative - n * approach;
            float slide = glm::length(tangent);
            glm::vec3 rub(0.0f);
            if (slide > 1e-9f) rub = tangent / slide * std::min(slide / total, kFriction * impulse);
            if (a.dynamic) a.body->velocity += (n * impulse - rub) * wa;
            if (b.dynamic) b.body->velocity -= (n * impulse - rub) * wb;
        }
}

void PhysicsWorld::BuildPairs() {
    triggers_.clear();
    contacts_.clear();
    for (auto [i, j] : candidates_) {
        const Entry& a = entries_[i];
        const Entry& b = entries_[j];
        Separation s = Separate(a.collider->shape(), b.collider->shape());
        PairRecord r;
        r.first = a.collider->serial_;
        r.second = b.collider->serial_;
        r.a = a.collider;
        r.b = b.collider;
        r.point = s.point;
        r.normal = s.normal;
        if (!a.solid || !b.solid) {
            if (s.distance <= 0.0f) triggers_.push_back(r);
        } else if (s.distance <= kContactOffset) {
            contacts_.push_back(r);
        }
    }
}

} // namespace engine
