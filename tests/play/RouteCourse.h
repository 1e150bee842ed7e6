#pragma once

// Where a scripted player finds its way around a lesson's course: the checkpoint the route meets
// first, the kill zone under the drop after it, and the route point to walk on from.

#include "RoutePlayer.h"

#include "engine/core/World.h"
#include "game/gameplay/items/Item_AreaDeath.h"
#include "game/gameplay/items/Item_CheckPoint.h"

#include <algorithm>
#include <cstddef>
#include <glm/glm.hpp>

namespace play {

// The checkpoint nearest the route's start; none when the level has none.
inline Item_CheckPoint* FirstCheckpoint(engine::World& world, const Route& route) {
    std::vector<Item_CheckPoint*> all = world.FindAll<Item_CheckPoint>();
    if (all.empty() || route.points.empty()) return nullptr;
    const glm::vec3 from = route.points.front().at;
    return *std::min_element(all.begin(), all.end(), [&](auto* a, auto* b) {
        return glm::distance(a->transform().position(), from) < glm::distance(b->transform().position(), from);
    });
}

// The kill zone beyond the checkpoint (further along the course) nearest to it on the ground
// plane; none when there is no such zone.
inline std::optional<glm::vec3> PitAfter(engine::World& world, const Item_CheckPoint& checkpoint) {
    const glm::vec3 at = checkpoint.transform().position();
    const auto flat = [](glm::vec3 v) { return glm::vec2(v.x, v.z); };
    std::optional<glm::vec3> best;
    float nearest = 0.0f;
    for (Item_AreaDeath* zone : world.FindAll<Item_AreaDeath>()) {
        const glm::vec3 p = zone->transform().position();
        if (p.z <= at.z) continue;
        if (const float d = glm::distance(flat(p), flat(at)); !best || d < nearest) nearest = d, best = p;
    }
    return best;
}

// The route point nearest to a place, to walk on from after a revival.
inline std::size_t NearestPoint(const Route& route, glm::vec3 at) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < route.points.size(); ++i)
        if (glm::distance(route.points[i].at, at) < glm::distance(route.points[best].at, at)) best = i;
    return best;
}

} // namespace play
