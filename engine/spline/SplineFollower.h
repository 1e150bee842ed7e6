#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {

enum class SplineLoopMode {
    Loop,      // after the last point, on to the first again
    PingPong,  // back and forth between the ends
};

// Moves its object along a polyline path (world positions) at `speed`, looping or going back
// and forth, optionally turned to face along the path (about the up axis). While `follow` is
// off it stands where it is; switched on again it goes on from there. A path of one point
// holds the object on it; an empty path does nothing.
class SplineFollower final : public Component {
public:
    std::vector<glm::vec3> points;
    float speed = 2.0f;  // units per second
    SplineLoopMode loopMode = SplineLoopMode::Loop;
    bool faceDirection = true;
    bool follow = true;

    // How far along the path it stands, from the first point.
    float distance() const { return distance_; }
    float PathLength() const;
    glm::vec3 PointAt(float distance) const;

    void OnUpdate() override;

private:
    glm::vec3 DirectionAt(float distance) const;

    float distance_ = 0.0f;
    float heading_ = 1.0f;  // +1 towards the last point, -1 back (ping-pong)
};

} // namespace engine
