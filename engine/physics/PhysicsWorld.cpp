/*
 * Moves the bodies once per fixed step, pushes solid colliders apart and reports which pairs
 * touch; it also answers ray, sphere and slide queries. Each registered collider has a proxy, a
 * slot that caches its box, tree leaf, body and role for the stages of a step. Overlapping fat
 * boxes in the tree give the lasting broadPairs_, those whose grown bounds touch become
 * candidates_, and SeparationOf measures these for both the push-out and the event lists.
 * Colliders are kept in serial order and pairs in key order, which fixes the order of results and
 * is what PairEvents needs for its diff.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

namespace engine {

namespace {

constexpr float kFriction = 0.5f;
// More than one pass, because pushing one pair apart can press a body into another.
constexpr int kResolveIterations = 2;
// A motion that would need more steps than this takes longer ones instead.
constexpr int kMaxSlideSteps = 64;

bool Live(const Component* c) { return c->isActiveAndEnabled(); }

// The object or one of its ancestors is `root`.
bool InTree(const GameObject* object, const GameObject* root) {
    // A null root matches nothing, so an unset filter or request excludes no collider.
    for (const GameObject* o = object; o; o = o->parent())
        if (o == root) return true;
    return false;
}

// Narrows the stretch of the ray from 0 to maxDistance by the box's two planes on each axis; once
// it is empty, the ray misses. Along x from 0 with a box from 2 to 3, the stretch is 2 to 3, or
// empty if maxDistance is 1.
bool RayMissesBox(glm::vec3 origin, glm::vec3 dir, float maxDistance, const Aabb& box) {
    float tEnter = 0.0f, tExit = maxDistance;
    for (int i = 0; i < 3; ++i) {
        // Parallel to these planes: dividing would give infinities, so the origin only has to lie
        // between them.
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
    // Adding an item twice leaves one entry. The serial must be set before the call, as it decides
    // the place.
    if (it == list.end() || *it != item) list.insert(it, item);
}

} // namespace

PhysicsWorld::PhysicsWorld(World& world) : world_(world) {
    hook_ = world_.AddPhaseHook(FramePhase::AfterFixedStep, [this] {
        Step(static_cast<float>(SecondsFromTicks(world_.time().fixedDeltaTime)));
    });
}

// The hook captures this, so it must not outlive the object.
PhysicsWorld::~PhysicsWorld() { world_.RemovePhaseHook(hook_); }

// ---------------------------------------------------------------- registration

void PhysicsWorld::AddCollider(Collider& collider) {
    // Given once and kept when the collider is removed and added again, so its place in the order
    // and its pair keys stay the same. Zero means none yet; bodies draw from the same counter.
    if (collider.serial_ == 0) collider.serial_ = nextSerial_++;
    InsertBySerial<Collider>(colliders_, &collider, [](const Collider* c) { return c->serial_; });
    if (collider.proxy_ < 0) {
        std::uint32_t index;
        if (freeProxies_.empty()) {
            index = static_cast<std::uint32_t>(proxies_.size());
            proxies_.emplace_back();
        } else {
            index = freeProxies_.back();
            freeProxies_.pop_back();
        }
        proxies_[index] = Proxy{};
        proxies_[index].collider = &collider;
        collider.proxy_ = static_cast<int>(index);  // placed in the tree at the next step
    }
    attachmentsChanged_ = true;
}

void PhysicsWorld::ReleaseProxy(Collider& collider) {
    if (collider.proxy_ < 0) return;
    Proxy& p = proxies_[static_cast<std::size_t>(collider.proxy_)];
    if (p.leaf >= 0) tree_.Remove(p.leaf);
    p = Proxy{};
    // Not free yet: broadPairs_ may still name this index, and a new collider in the slot would
    // inherit those pairs. FindCandidates frees it once they are gone.
    releasedProxies_.push_back(static_cast<std::uint32_t>(collider.proxy_));
    collider.proxy_ = -1;
    attachmentsChanged_ = true;
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    std::erase(colliders_, &collider);
    ReleaseProxy(collider);
    events_.Drop(collider);
}

void PhysicsWorld::ColliderDestroyed(Collider& collider) {
    std::erase(colliders_, &collider);
    ReleaseProxy(collider);
    // Last, because this runs hooks at once, and by now the collider is in neither the list nor
    // the tree that they might search.
    events_.Destroyed(collider);
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    if (body.serial_ == 0) body.serial_ = nextSerial_++;
    InsertBySerial<Rigidbody>(bodies_, &body, [](const Rigidbody* b) { return b->serial_; });
    attachmentsChanged_ = true;
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    std::erase(bodies_, &body);
    // Proxies may still point at the body. The flag makes PrepareProxies look all bodies up again
    // before it reads those pointers.
    attachmentsChanged_ = true;
}

// ---------------------------------------------------------------- queries

bool PhysicsWorld::Accepts(const Collider& c, const QueryFilter& filter) const {
    if (!Live(&c) || !InLayerMask(c.layer(), filter.layerMask)) return false;
    if (c.isTrigger && !filter.includeTriggers) return false;
    // The two filters look in opposite directions. For a hand under an arm under a player,
    // ignoreTree set to the arm skips arm and hand, while ignoreLineage set to the arm skips arm
    // and player.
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
        // Bounds are compared first to spare the exact test. Just touching, at distance 0, counts
        // as overlap.
        if (shape.bounds.Overlaps(sphere.bounds) && Separate(sphere, shape).distance <= 0.0f) out.push_back(c);
    }
}

bool PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, const QueryFilter& filter,
                           RaycastHit& hit) const {
    float length = glm::length(direction);
    // Written as a negation so that a NaN distance is refused too.
    if (length < 1e-9f || !(maxDistance >= 0.0f)) return false;
    glm::vec3 dir = direction / length;
    bool found = false;
    float best = maxDistance;
    for (Collider* c : colliders_) {
        if (!Accepts(*c, filter)) continue;
        const Shape& shape = c->shape();
        // The limit is the nearest hit so far, so each hit shortens the ray for the colliders
        // after it.
        if (RayMissesBox(origin, dir, best, shape.bounds)) continue;
        RayHit h;
        if (!RaycastShape(shape, origin, dir, best, h)) continue;
        // At equal distance the earlier collider in serial order wins.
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
    // One box around the whole motion, so obstacles are gathered once and each small step tests
    // only those.
    Aabb reach = start.bounds.Union(start.Translated(request.motion).bounds).Expanded(2.0f * kSkin);
    reach.min.y -= request.snapDistance;
    obstacles_.clear();
    for (Collider* c : colliders_) {
        if (!Live(c) || c->isTrigger || InTree(&c->gameObject(), request.self)) continue;
        const Shape& shape = c->shape();
        if (shape.bounds.Overlaps(reach)) obstacles_.push_back(&shape);
    }

    glm::vec3 offset(0.0f);
    // Pushes the capsule out of what it entered; `rest` (the motion still to come) loses what
    // runs into walls and ceilings.
    auto depenetrate = [&](glm::vec3& rest) {
        // Leaves the deepest overlap first, then looks again, since the push may have entered
        // something else. Gives up after four rounds.
        for (int iteration = 0; iteration < 4; ++iteration) {
            Shape moved = start.Translated(offset);
            Separation deepest;
            deepest.distance = 0.0f;
            for (const Shape* obstacle : obstacles_) {
                const Shape& shape = *obstacle;
                if (!shape.bounds.Overlaps(moved.bounds)) continue;
                Separation s = Separate(moved, shape);
                if (s.distance < deepest.distance) deepest = s;
            }
            if (deepest.distance >= 0.0f) return;
            glm::vec3 n = deepest.normal;
            float push = -deepest.distance + kSkin;
            if (n.y >= request.minGroundNormalY) {
                // On ground the capsule is lifted straight up, so standing on a slope does not
                // make it creep downhill. Clearing a push of 0.1 along a normal with y 0.8 takes
                // 0.1 / 0.8 = 0.125 upwards. This needs minGroundNormalY above zero.
                offset.y += push / n.y;
                result.flags |= kCollidedBelow;
                result.groundNormal = n;
                rest.y = std::max(rest.y, 0.0f);
            } else {
                offset += n * push;
                result.flags |= n.y < -0.1f ? kCollidedAbove : kCollidedSides;
                float into = glm::dot(rest, n);
                // Only the part heading into the surface is taken out: (2, 0, 1) against a wall
                // with normal (-1, 0, 0) becomes (0, 0, 1).
                if (into < 0.0f) rest -= n * into;
            }
        }
    };

    // Half a radius per step keeps the capsule from jumping over thin obstacles. A radius of 0.5
    // and a motion of 1 give four steps of 0.25; no motion still gives one step, which frees a
    // capsule that starts inside something.
    float stepLength = std::max(start.radius * 0.5f, 1e-3f);
    int steps = std::clamp(static_cast<int>(std::ceil(length / stepLength)), 1, kMaxSlideSteps);
    glm::vec3 step = request.motion / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        offset += step;
        // Passes the step itself, so what a wall takes away stays away for the remaining steps.
        depenetrate(step);
    }

    // Keeps a walker on the ground over small drops: if no step met ground, try once downwards by
    // snapDistance. When that finds none either, offset and flags go back, so the capsule does not
    // sink in mid-air.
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
    // The nearest body going up from the object wins. The index is sorted by address, and
    // std::less is used because plain < does not promise an order for unrelated pointers.
    for (const GameObject* o = &object; o; o = o->parent()) {
        auto it = std::lower_bound(bodyIndex_.begin(), bodyIndex_.end(), o, [](const auto& entry, const GameObject* key) {
            return std::less<const GameObject*>()(entry.first, key);
        });
        if (it != bodyIndex_.end() && it->first == o) return it->second;
    }
    return nullptr;
}

void PhysicsWorld::ReservePairs() {
    // The pair lists are sized when the set of colliders changes, for a few partners each, so
    // a steady step that reaches a new number of overlaps does not have to grow them.
    const std::size_t pairs = kPartnersReserved * colliders_.size();
    for (auto* list : {&broadPairs_, &newPairs_, &mergedPairs_}) list->reserve(pairs);
    candidates_.reserve(pairs);
    moved_.reserve(colliders_.size());
    triggers_.reserve(pairs);
    contacts_.reserve(pairs);
    events_.Reserve(pairs);
}

void PhysicsWorld::RefreshAttachments() {
    bodyIndex_.clear();
    for (Rigidbody* b : bodies_)
        if (Live(b)) bodyIndex_.emplace_back(&b->gameObject(), b);
    // BodyOf searches this list by halving, so it must be sorted before the proxies are filled in.
    std::sort(bodyIndex_.begin(), bodyIndex_.end(),
              [](const auto& x, const auto& y) { return std::less<const GameObject*>()(x.first, y.first); });
    for (Collider* c : colliders_) proxies_[static_cast<std::size_t>(c->proxy_)].body = BodyOf(c->gameObject());
    ReservePairs();
    attachmentsChanged_ = false;
    hierarchyVersion_ = world_.hierarchyVersion();
}

void PhysicsWorld::PrepareProxies() {
    // Which body a collider belongs to changes only as colliders and bodies come and go, or
    // objects change parents; a body marked destroyed stops counting at once.
    if (!attachmentsChanged_ && hierarchyVersion_ == world_.hierarchyVersion())
        for (Collider* c : colliders_) {
            const Rigidbody* body = proxies_[static_cast<std::size_t>(c->proxy_)].body;
            if (body && !Live(body)) {
                attachmentsChanged_ = true;
                break;
            }
        }
    if (attachmentsChanged_ || hierarchyVersion_ != world_.hierarchyVersion()) RefreshAttachments();

    for (Rigidbody* b : bodies_) b->driven_ = false;
    for (Collider* c : colliders_) {
        Proxy& p = proxies_[static_cast<std::size_t>(c->proxy_)];
        p.live = Live(c);
        if (!p.live) continue;
        p.solid = !c->isTrigger;
        p.character = c->character_;
        // A character moves its own object, so a body on that same object is marked as driven, and
        // Integrate and the push-out leave it alone.
        if (c->character_ && p.body && &p.body->gameObject() == &c->gameObject()) p.body->driven_ = true;
    }
    // A second loop, because several colliders can share a body and driven_ is final only when all
    // of them have been seen.
    for (Collider* c : colliders_) {
        Proxy& p = proxies_[static_cast<std::size_t>(c->proxy_)];
        p.dynamic = p.live && p.body && !p.body->isKinematic && !p.body->driven_;
    }
}

// The order matters: bodies move before their boxes are refreshed, and pairs for the events are
// built after the push-out, from where things ended up. Events go last, as hooks may add or remove
// colliders while no stage is using the proxies.
void PhysicsWorld::Step(float dt) {
    PrepareProxies();
    Integrate(dt);
    UpdateTree();
    FindNewPairs();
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
            // Dropped, not saved up, so a body that becomes dynamic later does not get old pushes
            // all at once.
            b->pendingAcceleration_ = b->pendingAngularAcceleration_ = glm::vec3(0.0f);
            continue;
        }
        glm::vec3 acceleration = b->pendingAcceleration_ + (b->useGravity ? gravity : glm::vec3(0.0f));
        // Velocity changes first and the new value moves the body. From rest with gravity -9.81
        // and dt 0.02, it becomes -0.1962 and the body falls 0.003924.
        b->velocity += acceleration * dt;
        // The clamp lets strong drag stop a body but not turn it round: drag 60 at dt 0.02 gives
        // -0.2, taken as 0.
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
            // The axis must have unit length, so a speed near zero is left out before dividing.
            // Multiplying from the left turns the body about world axes.
            if (speed > 1e-9f) t.SetRotation(glm::angleAxis(speed * dt, b->angularVelocity / speed) * t.rotation());
        }
        b->pendingAcceleration_ = b->pendingAngularAcceleration_ = glm::vec3(0.0f);
    }
}

namespace {
bool Finite(const Aabb& box) {
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(box.min[i]) || !std::isfinite(box.max[i])) return false;
    return true;
}
bool Contains(const Aabb& outer, const Aabb& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.min.z <= inner.min.z &&
           inner.max.x <= outer.max.x && inner.max.y <= outer.max.y && inner.max.z <= outer.max.z;
}
// Must give the same number as PairRecord::Key. With the lower serial in the upper half, pairs
// sort by lower serial and then by higher.
std::uint64_t PairKey(std::uint32_t lower, std::uint32_t higher) { return (static_cast<std::uint64_t>(lower) << 32) | higher; }
} // namespace

void PhysicsWorld::UpdateTree() {
    // Bounds grown by half the contact offset, as the pairs are judged; a collider whose bounds
    // left its fat box is put back, fattened again, and looks for new pairs.
    moved_.clear();
    for (Collider* c : colliders_) {
        auto index = static_cast<std::uint32_t>(c->proxy_);
        Proxy& p = proxies_[index];
        if (!p.live) continue;
        glm::vec3 travel = p.box.Center();
        // Two boxes grown by half the offset touch when the gap between them is up to the whole
        // offset, along each axis, which is the limit BuildPairs uses for contacts.
        p.box = c->bounds().Expanded(kContactOffset * 0.5f);
        travel = p.box.Center() - travel;
        if (!Finite(p.box)) {  // a broken transform overlaps nothing
            if (p.leaf >= 0) tree_.Remove(p.leaf);
            // Without a leaf, its kept pairs are forgotten in FindCandidates.
            p.leaf = -1;
            continue;
        }
        // Still inside its fat box: the tree is right as it is, and any pair its fat box makes is
        // already kept or is found from the other collider's side.
        if (p.leaf >= 0 && Contains(tree_.FatBox(p.leaf), p.box)) continue;
        Aabb fat = p.box.Expanded(kFatMargin);
        if (p.leaf < 0) {
            p.leaf = tree_.Insert(fat, index);
        } else {
            // One on the move reaches ahead along its last step, so a steady walk is put back
            // every few steps, not every step; capped, so a jump leaves no long box behind.
            glm::vec3 lead = glm::clamp(travel * kFatLead, glm::vec3(-kFatReach), glm::vec3(kFatReach));
            // Stretches only the side it is heading for: a lead of +0.3 on x leaves min.x alone
            // and raises max.x.
            fat.min = glm::min(fat.min, fat.min + lead);
            fat.max = glm::max(fat.max, fat.max + lead);
            tree_.Move(p.leaf, fat);
        }
        moved_.push_back(index);
    }
}

void PhysicsWorld::FindNewPairs() {
    if (moved_.empty()) return;
    newPairs_.clear();
    for (std::uint32_t index : moved_) {
        const Proxy& p = proxies_[index];
        tree_.Query(tree_.FatBox(p.leaf), [&](std::uint32_t other) {
            if (other == index) return;
            const Proxy& q = proxies_[other];
            if (&q.collider->gameObject() == &p.collider->gameObject()) return;  // never a pair
            // The lower serial becomes a, as PairRecord and the direction of the normals require.
            bool first = p.collider->serial_ < q.collider->serial_;
            std::uint32_t lo = first ? index : other, hi = first ? other : index;
            newPairs_.push_back({PairKey(proxies_[lo].collider->serial_, proxies_[hi].collider->serial_), lo, hi, {}, 0});
        });
    }
    auto byKey = [](const BroadPair& x, const BroadPair& y) { return x.key < y.key; };
    auto sameKey = [](const BroadPair& x, const BroadPair& y) { return x.key == y.key; };
    std::sort(newPairs_.begin(), newPairs_.end(), byKey);
    // Two colliders that both moved find each other twice.
    newPairs_.erase(std::unique(newPairs_.begin(), newPairs_.end(), sameKey), newPairs_.end());
    mergedPairs_.clear();
    std::merge(broadPairs_.begin(), broadPairs_.end(), newPairs_.begin(), newPairs_.end(), std::back_inserter(mergedPairs_),
               byKey);
    // For equal keys std::merge puts the entry from broadPairs_ first and std::unique keeps the
    // first, so a pair found again keeps its known separations.
    mergedPairs_.erase(std::unique(mergedPairs_.begin(), mergedPairs_.end(), sameKey), mergedPairs_.end());
    broadPairs_.swap(mergedPairs_);
}

void PhysicsWorld::FindCandidates() {
    // Walk the kept pairs in key order: forget those whose fat boxes parted or whose colliders
    // went, and keep as candidates those whose grown bounds touch now.
    candidates_.clear();
    std::size_t kept = 0;
    for (const BroadPair& pair : broadPairs_) {
        const Proxy& a = proxies_[pair.a];
        const Proxy& b = proxies_[pair.b];
        if (!a.collider || !b.collider || a.leaf < 0 || b.leaf < 0 ||
            !tree_.FatBox(a.leaf).Overlaps(tree_.FatBox(b.leaf)))
            continue;
        // Closes the gaps in place. The write position never passes the read position, and key
        // order is kept.
        broadPairs_[kept++] = pair;
        if (!a.live || !b.live || !a.box.Overlaps(b.box)) continue;
        bool trigger = !a.solid || !b.solid;
        // Solid pairs matter only if one side can move as a body or is a character. Triggers are
        // kept even when neither moves.
        if (!trigger && !(a.dynamic || b.dynamic || a.character || b.character)) continue;
        if (a.body && a.body == b.body) continue;
        // Points at the place after closing the gaps, so it stays right when the list is cut
        // below.
        candidates_.push_back(static_cast<std::uint32_t>(kept - 1));
    }
    broadPairs_.resize(kept);
    // Released proxies are in no pair now, so they can be handed out again.
    freeProxies_.insert(freeProxies_.end(), releasedProxies_.begin(), releasedProxies_.end());
    releasedProxies_.clear();
}

const Separation& PhysicsWorld::SeparationOf(BroadPair& pair) {
    // Worked out again only when either shape's content changed since.
    const Collider& a = *proxies_[pair.a].collider;
    const Collider& b = *proxies_[pair.b].collider;
    const Shape& sa = a.StepShape();
    const Shape& sb = b.StepShape();
    for (const KnownSeparation& k : pair.known)
        if (k.stampA == a.stamp_ && k.stampB == b.stamp_) return k.separation;
    // Two results are held and overwritten in turn. The returned reference points into the pair,
    // so it lasts only while broadPairs_ is unchanged.
    KnownSeparation& k = pair.known[pair.older];
    pair.older ^= 1;
    k.separation = Separate(sa, sb);
    k.stampA = a.stamp_;
    k.stampB = b.stamp_;
    return k.separation;
}

void PhysicsWorld::ResolvePenetrations() {
    for (int iteration = 0; iteration < kResolveIterations; ++iteration)
        for (std::uint32_t k : candidates_) {
            BroadPair& pair = broadPairs_[k];
            Proxy& a = proxies_[pair.a];
            Proxy& b = proxies_[pair.b];
            // A character's own body is not dynamic here, so against a dynamic body the other side
            // takes the whole push.
            if (!a.solid || !b.solid || !(a.dynamic || b.dynamic)) continue;
            const Separation s = SeparationOf(pair);
            if (s.distance >= 0.0f) continue;
            // An immovable side has weight 0. The total must be above zero, as it divides below.
            float wa = a.dynamic ? a.body->InverseMass() : 0.0f;
            float wb = b.dynamic ? b.body->InverseMass() : 0.0f;
            float total = wa + wb;
            glm::vec3 n = s.normal;  // from b towards a
            float depth = -s.distance;
            // Each side moves by its share of the inverse mass: with 1 and 3 and a depth of 0.4, a
            // goes 0.1 along the normal and b 0.3 against it.
            if (a.dynamic) a.body->transform().Translate(n * (depth * wa / total));
            if (b.dynamic) b.body->transform().Translate(-n * (depth * wb / total));

            // Stop the approach along the normal, and rub off some of the sliding.
            glm::vec3 va = a.dynamic ? a.body->velocity : glm::vec3(0.0f);
            glm::vec3 vb = b.dynamic ? b.body->velocity : glm::vec3(0.0f);
            glm::vec3 relative = va - vb;
            float approach = glm::dot(relative, n);
            // Already parting, so only the positions are corrected.
            if (approach >= 0.0f) continue;
            // Just enough to end the approach without a bounce. Closing at 2 with inverse masses 1
            // and 3 gives 0.5: a changes by 0.5 and b by 1.5, together 2.
            float impulse = -approach / total;
            glm::vec3 tangent = relative - n * approach;
            float slide = glm::length(tangent);
            glm::vec3 rub(0.0f);
            // The first limit is what would stop the sliding entirely, so friction cannot reverse
            // it; the second grows with the impact. A slide of 3 with total 1 and impulse 2 loses
            // min(3, 1) = 1.
            if (slide > 1e-9f) rub = tangent / slide * std::min(slide / total, kFriction * impulse);
            if (a.dynamic) a.body->velocity += (n * impulse - rub) * wa;
            if (b.dynamic) b.body->velocity -= (n * impulse - rub) * wb;
        }
}

void PhysicsWorld::BuildPairs() {
    triggers_.clear();
    contacts_.clear();
    // Candidates are in key order, so both lists come out sorted as PairEvents::Update needs them.
    // Separations are asked for again because the push-out may have moved the shapes.
    for (std::uint32_t k : candidates_) {
        BroadPair& pair = broadPairs_[k];
        const Proxy& a = proxies_[pair.a];
        const Proxy& b = proxies_[pair.b];
        const Separation& s = SeparationOf(pair);
        PairRecord r;
        r.first = a.collider->serial_;
        r.second = b.collider->serial_;
        r.a = a.collider;
        r.b = b.collider;
        r.point = s.point;
        r.normal = s.normal;
        if (!a.solid || !b.solid) {
            // A trigger needs real touch, with no offset.
            if (s.distance <= 0.0f) triggers_.push_back(r);
        } else if (s.distance <= kContactOffset) {
            // A body just pushed out rests at about distance 0, so the small allowance keeps its
            // contact from ending and beginning again each step.
            contacts_.push_back(r);
        }
    }
}

} // namespace engine
