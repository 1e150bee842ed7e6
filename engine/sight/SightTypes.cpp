/*
 * Binds six authored names to the detector's public members in one chained registration; the
 * in-sight list is not among them, since it is worked out while running.
 */
#include "engine/sight/SightTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/sight/SightDetectSystem.h"

namespace engine {

void RegisterSightTypes() {
    using Zorvath::Framework::SightDetectSystem;
    RegisterComponent<SightDetectSystem>("Zorvath.Framework.SightDetectSystem")
        .Field("range", &SightDetectSystem::range)
        .Field("halfAngle", &SightDetectSystem::halfAngle)
        .Field("layerMask", &SightDetectSystem::layerMask)
        .Field("lineOfSight", &SightDetectSystem::lineOfSight)
        .Field("obstacleMask", &SightDetectSystem::obstacleMask)
        .Field("includeTriggers", &SightDetectSystem::includeTriggers);
}

} // namespace engine
