#include "engine/nav/NavTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/nav/NavAgent.h"

namespace engine {

namespace {
// Agents move after the game's own updates, so a destination or speed set there counts at once.
constexpr int kMoverPriority = 100;
} // namespace

void RegisterNavTypes() {
    RegisterComponent<NavAgent>("engine.NavAgent", kMoverPriority)
        .Field("speed", &NavAgent::speed)
        .Field("acceleration", &NavAgent::acceleration)
        .Field("angularSpeed", &NavAgent::angularSpeed)
        .Field("stoppingDistance", &NavAgent::stoppingDistance)
        .Field("radius", &NavAgent::radius)
        .Field("height", &NavAgent::height)
        .Field("isStopped", &NavAgent::isStopped);
}

} // namespace engine
