#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"

#include <cstdint>
#include <vector>

namespace Zorvath::Framework {

// A view cone from its object's position along its forward axis: the objects whose colliders
// lie within `range` and `halfAngle` of it, on the layers of `layerMask`, and (with
// `lineOfSight`) not hidden behind a solid collider of `obstacleMask`. Colliders of its own
// object and its ancestors are never seen and never hide anything; a collider counts by the
// centre of its bounds.
//
// The in-sight list is refreshed every fixed step before the fixed-step hooks, so they read
// the view of their own step. It is never missing; reading it drops any entry that has since
// been destroyed or deactivated, so it holds only live active objects; each object appears
// once, nearest first, equal distances in the colliders' creation order. It is empty while
// the detector is disabled or its object inactive.
class SightDetectSystem final : public engine::Component {
public:
    float range = 10.0f;
    float halfAngle = 45.0f;  // degrees either side of the forward axis
    int layerMask = engine::kAllLayers;
    bool lineOfSight = true;
    int obstacleMask = engine::kAllLayers;
    bool includeTriggers = false;  // whether trigger colliders can be seen

    const std::vector<engine::Ref<engine::GameObject>>& inSightList() const;

    // Looks again now (the sight service does it every fixed step).
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Seen {
        engine::GameObject* object;
        float distance;
        std::uint32_t order;
    };
    mutable std::vector<engine::Ref<engine::GameObject>> inSight_;
    std::vector<Seen> seen_;
};

} // namespace Zorvath::Framework
