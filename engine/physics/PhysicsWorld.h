#pragma once

#include "engine/core/World.h"
#include "engine/physics/AabbTree.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PairEvents.h"

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace engine {

class Rigidbody;

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

// Which colliders a query looks at. Live colliders only (enabled, on an object active in the
// hierarchy, not destroyed).
struct QueryFilter {
    int layerMask = kAllLayers;
    bool includeTriggers = true;
    const GameObject* ignoreTree = nullptr;     // skips colliders on this object and below it
    const GameObject* ignoreLineage = nullptr;  // skips colliders on this object and above it
};

// A collide-and-slide move of an upright capsule (see PhysicsWorld::Slide).
struct SlideRequest {
    Shape capsule;                   // where it stands now
    glm::vec3 motion{0.0f};
    float minGroundNormalY = 0.7071f;  // a contact this upward is ground
    float snapDistance = 0.0f;       // after the move, settle onto ground at most this far below
    const GameObject* self = nullptr;  // its colliders, and its children's, are no obstacles
};

struct SlideResult {
    glm::vec3 offset{0.0f};  // where the capsule ended, from where it started
    int flags = 0;           // CollisionFlags
    glm::vec3 groundNormal{0.0f, 1.0f, 0.0f};
};

// The physics of one world, stepped once per fixed step after the fixed-step hooks.
//
// A step: dynamic bodies are integrated (gravity, forces, drag), then pushed out of the solid
// colliders they entered; then the overlap sets are built, diffed against the last step's,
// and the events handed out.
//
// Pairs. A trigger pair is a trigger and any other collider (solid or trigger) that overlap,
// on different objects and not on the same body. A contact pair is two solid colliders within
// kContactOffset of each other, at least one of them on a dynamic body or a character
// controller (static and kinematic colliders do not touch one another).
//
// Events, once per fixed step, after the step, in this order:
//   1. ends owed by colliders that stopped being live since the last hand-out, in the order
//      they stopped;
//   2. trigger exits, 3. trigger enters, 4. trigger stays (pairs that were there the step
//      before too), 5. contact ends, 6. contact begins;
// each group in ascending pair order (the colliders' serials, the lower first). Both sides
// are told, the lower serial first, each through every active and enabled component of the
// collider's own object (OnTriggerEnter/Stay/Exit with the other collider; OnContactBegin/End
// with a Contact whose normal points towards the receiver). A pair begins at most once until
// it ends; a side hears an end only after it heard the begin, and a stay only in between.
//
// Colliders that come and go. A collider is live while it is enabled on an object active in
// the hierarchy and not destroyed. A collider made live (added, enabled, activated) or moved
// inside a volume begins its pairs at the next step. Once a collider stops being live
// (disabled, deactivated, or marked destroyed), also halfway through a hand-out, no begin or
// stay is said to it or about it. Its pairs end: each side that heard a begin and can still
// hear hears the end in the next hand-out, or at the collider's destruction at the end of the
// frame if that comes first (while it can still be looked at). An object deactivated or
// destroyed hears nothing more; the object of a collider merely switched off does hear its
// ends. A collider that is live again begins anew.
//
// The broad phase keeps each live collider's bounds, fattened, in a tree, and the pairs whose
// fat bounds overlap from one step to the next. A collider is put back into the tree only when
// its bounds leave their fat box, and only what was put back looks for new pairs, so resting
// and static colliders cost a bounds check a step. Which body each collider belongs to is kept
// until colliders, bodies or the hierarchy change.
class PhysicsWorld final : public WorldService {
public:
    static constexpr float kContactOffset = 0.01f;
    static constexpr float kSkin = 0.001f;  // gap a sliding capsule keeps from what it touches

    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    glm::vec3 gravity{0.0f, -9.81f, 0.0f};

    // Colliders overlapping a sphere, in serial order (their creation order), into `out`.
    void OverlapSphere(glm::vec3 centre, float radius, const QueryFilter& filter, std::vector<Collider*>& out) const;
    // The nearest collider along a ray (unit direction); ties go to the lower serial. Colliders
    // the ray starts inside are not hit.
    bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, const QueryFilter& filter,
                 RaycastHit& hit) const;
    // Collide-and-slide: moves the capsule by the motion in steps no longer than half its
    // radius, pushing it out of solid colliders (straight up off walkable ground, so standing
    // on a slope does not creep) and sliding the rest of the motion along what it hit.
    SlideResult Slide(const SlideRequest& request);

    // Registered colliders in serial order; some may have stopped being live this frame.
    const std::vector<Collider*>& colliders() const { return colliders_; }
    std::size_t PairCount(PairChannel channel) const { return events_.PairCount(channel); }

    // One step of dt seconds (the fixed-step hook calls it).
    void Step(float dt);

    // Called by colliders and bodies as they come and go.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void ColliderDestroyed(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);

    // Fattening of the broad phase's boxes, in units.
    static constexpr float kFatMargin = 0.1f;
    // How many of its last steps a moving collider's fat box reaches ahead, and at most how far.
    static constexpr float kFatLead = 4.0f;
    static constexpr float kFatReach = 1.0f;

private:
    // A registered collider as the step sees it.
    struct Proxy {
        Collider* collider = nullptr;  // null once released
        Rigidbody* body = nullptr;     // attached body, if any (kept until attachments change)
        Aabb box;                      // bounds grown by half the contact offset, this step
        int leaf = -1;                 // in the tree; -1 until placed, or while the bounds are not finite
        bool live = false;             // this step
        bool solid = false;
        bool dynamic = false;          // on a dynamic body
        bool character = false;        // a character controller
    };
    // Separations worked out for a pair, with the shape stamps they were worked out from: two,
    // for a body that sinks and is pushed back each step.
    struct KnownSeparation {
        std::uint32_t stampA = 0, stampB = 0;  // 0: none worked out yet
        Separation separation;
    };
    // Two proxies whose fat boxes overlap; `a` has the lower serial.
    struct BroadPair {
        std::uint64_t key;
        std::uint32_t a, b;
        KnownSeparation known[2];
        std::uint8_t older = 0;  // the one to replace next
    };

    Rigidbody* BodyOf(const GameObject& object) const;
    void ReleaseProxy(Collider& collider);
    void RefreshAttachments();
    void PrepareProxies();
    void Integrate(float dt);
    void UpdateTree();
    void FindNewPairs();
    void FindCandidates();
    void ResolvePenetrations();
    void BuildPairs();
    const Separation& SeparationOf(BroadPair& pair);
    bool Accepts(const Collider& c, const QueryFilter& filter) const;

    World& world_;
    int hook_ = 0;
    std::uint32_t nextSerial_ = 1;
    static constexpr std::size_t kPartnersReserved = 4;
    void ReservePairs();
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    // Broad phase.
    std::vector<Proxy> proxies_;
    std::vector<std::uint32_t> freeProxies_;
    std::vector<std::uint32_t> releasedProxies_;  // free once the pair list has let go of them
    AabbTree tree_;
    std::vector<BroadPair> broadPairs_;           // by key
    std::vector<std::uint32_t> moved_;            // proxies put into the tree this step
    bool attachmentsChanged_ = true;
    std::uint64_t hierarchyVersion_ = 0;
    // Scratch of a step, kept to spare allocations.
    std::vector<std::pair<const GameObject*, Rigidbody*>> bodyIndex_;
    std::vector<BroadPair> newPairs_, mergedPairs_;
    std::vector<std::uint32_t> candidates_;  // into broadPairs_, in pair order
    std::vector<PairRecord> triggers_, contacts_;
    std::vector<const Shape*> obstacles_;  // a slide's, each read once: nothing else runs while it moves
    PairEvents events_;
};

} // namespace engine
