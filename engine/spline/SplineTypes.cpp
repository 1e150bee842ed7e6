#include "engine/spline/SplineTypes.h"

namespace engine {

namespace {
// Followers move after the game's own updates, so a follow switch set there counts at once.
constexpr int kMoverPriority = 100;
} // namespace

void RegisterSplineTypes() {
    RegisterComponent<SplineFollower>("engine.SplineFollower", kMoverPriority)
        .Field("points", &SplineFollower::points)
        .Field("speed", &SplineFollower::speed)
        .Field("loopMode", &SplineFollower::loopMode)
        .Field("faceDirection", &SplineFollower::faceDirection)
        .Field("follow", &SplineFollower::follow);
}

} // namespace engine
