/*
 * Moves an object along a polyline by keeping one number, the distance along the path, and walking
 * the segments to turn it into a position and a direction. OnUpdate first advances and wraps or
 * bounces that distance, then places the object and lastly turns it. Lengths are measured anew
 * each time, so the points may change between updates.
 */
#include "engine/spline/SplineFollower.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace engine {

namespace {
// The segments of the path: a loop closes back to the first point.
std::size_t SegmentCount(const std::vector<glm::vec3>& points, SplineLoopMode mode) {
    if (points.size() < 2) return 0;
    return mode == SplineLoopMode::Loop ? points.size() : points.size() - 1;
}
} // namespace

float SplineFollower::PathLength() const {
    float length = 0.0f;
    std::size_t n = SegmentCount(points, loopMode);
    for (std::size_t i = 0; i < n; ++i) length += glm::length(points[(i + 1) % points.size()] - points[i]);
    return length;
}

glm::vec3 SplineFollower::PointAt(float distance) const {
    if (points.empty()) return transform().position();
    std::size_t n = SegmentCount(points, loopMode);
    for (std::size_t i = 0; i < n; ++i) {
        glm::vec3 a = points[i], b = points[(i + 1) % points.size()];
        float length = glm::length(b - a);
        // Repeated points make a segment of no length, which must not be divided by.
        if (distance <= length) return length > 0.0f ? a + (b - a) * (distance / length) : a;
        distance -= length;
    }
    // Beyond the end: in a loop n equals the point count, so the modulo gives the first point;
    // otherwise it is the last.
    return n == 0 ? points.front() : points[n % points.size()];
}

glm::vec3 SplineFollower::DirectionAt(float distance) const {
    std::size_t n = SegmentCount(points, loopMode);
    for (std::size_t i = 0; i < n; ++i) {
        glm::vec3 a = points[i], b = points[(i + 1) % points.size()];
        float length = glm::length(b - a);
        // The strict comparison gives a corner the direction of the segment ahead.
        if (length > 0.0f && (distance < length || i + 1 == n)) return (b - a) / length;
        distance -= length;
    }
    return glm::vec3(0.0f);
}

void SplineFollower::OnUpdate() {
    float dt = Time::deltaTime();
    if (!follow || points.empty() || !(dt > 0.0f)) return;
    float length = PathLength();
    if (length > 0.0f) {
        distance_ += speed * dt * heading_;
        if (loopMode == SplineLoopMode::Loop) {
            // fmod keeps the sign: on a path of 10, -3 stays -3 and needs the length added to
            // become 7.
            distance_ = std::fmod(distance_, length);
            if (distance_ < 0.0f) distance_ += length;
        } else {
            // Bounce off the ends; a step longer than the path bounces more than once.
            for (int i = 0; i < 8 && (distance_ > length || distance_ < 0.0f); ++i) {
                // On a path of 10, 13 becomes 7 and the heading turns back.
                if (distance_ > length) distance_ = 2.0f * length - distance_;
                if (distance_ < 0.0f) distance_ = -distance_;
                heading_ = -heading_;
            }
        }
    }
    transform().SetPosition(PointAt(distance_));
    if (faceDirection) {
        // A negative speed reverses the heading, so with both at minus the object faces forwards
        // along the path.
        glm::vec3 along = DirectionAt(distance_) * (heading_ * (speed < 0.0f ? -1.0f : 1.0f));
        // A vertical direction has no yaw, so the rotation is kept.
        if (along.x != 0.0f || along.z != 0.0f)
            transform().SetRotation(glm::angleAxis(glm::radians(Transform::Yaw(along)), glm::vec3(0.0f, 1.0f, 0.0f)));
    }
}

} // namespace engine
