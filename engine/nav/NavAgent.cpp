/*
 * Turns the path's next leg into a wanted ground velocity each frame, eases the carried velocity
 * towards it within the acceleration limit and lets the ground mover carry it out. The speed the
 * mover reaches is fed back into steering_, so an agent held by a wall has to accelerate again.
 * SetDestination only records the goal; planning happens in OnUpdate.
 */
#include "engine/nav/NavAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kArrived = 1e-4f;
constexpr float kMinGroundNormalY = 0.7071f;  // ground up to 45 degrees

glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }
} // namespace

bool NavAgent::SetDestination(glm::vec3 destination) {
    destination_ = destination;
    hasPath_ = true;
    return isActiveAndEnabled();
}

void NavAgent::ResetPath() {
    hasPath_ = false;
    path_.Clear();
}

float NavAgent::remainingDistance() const {
    if (!hasPath_) return 0.0f;
    glm::vec3 here = transform().position();
    // Negative until a path has been planned for this destination, so right after SetDestination
    // the straight ground distance is returned.
    float along = path_.Remaining(here, destination_);
    return along >= 0.0f ? along : glm::length(Flat(destination_ - here));
}

glm::vec3 NavAgent::velocity() const {
    if (!isActiveAndEnabled()) return glm::vec3(0.0f);
    return mover_.velocity(transform());
}

void NavAgent::OnDisable() {
    steering_ = glm::vec3(0.0f);
    mover_.Halt();
}

void NavAgent::OnUpdate() {
    float dt = Time::deltaTime();
    // Negated so that a NaN step is refused too; a zero step would reach the division by dt below.
    if (!(dt > 0.0f)) return;
    Transform& body = transform();
    glm::vec3 here = body.position();

    // Steering on the ground plane.
    glm::vec3 wanted(0.0f);
    float travel = 0.0f;  // how far it may still go this frame before it must stop
    if (hasPath_ && !isStopped && speed > 0.0f) {
        NavMesh& mesh = world().Service<NavMesh>();
        float reach = std::max(radius, 0.05f) + std::max(mesh.settings.agentRadius, 0.0f);
        float stop = std::max(stoppingDistance, 0.0f);
        NavLeg leg;
        glm::vec3 toGoal;
        if (path_.Steer(mesh, here, destination_, reach, std::max(height, 0.1f), leg)) {
            toGoal = Flat(leg.toward - here);
            // The gap from a partial path's end to the destination counts towards the stopping
            // distance: length 5, gap 2 and stop 3 give min(5, 4) = 4.
            travel = std::min(leg.length, std::max(leg.length + leg.gap - stop, 0.0f));
        } else {
            toGoal = Flat(destination_ - here);  // no path: straight at it
            travel = std::max(glm::length(toGoal) - stop, 0.0f);
        }
        float distance = glm::length(toGoal);
        if (travel > kArrived && distance > 0.0f) {
            // Brake so that it can stop at the stopping point.
            float brake = std::sqrt(2.0f * std::max(acceleration, 0.0f) * travel);
            // With acceleration 8, one unit left allows sqrt(16) = 4 units per second, so a speed
            // of 3.5 still rules; a quarter unit left allows 2.
            wanted = toGoal / distance * std::min(speed, brake);
        }
    }
    if (wanted == glm::vec3(0.0f)) {
        steering_ = glm::vec3(0.0f);  // arrived, stopped, speed 0: stands at once
    } else {
        glm::vec3 change = wanted - steering_;
        float maxChange = std::max(acceleration, 0.0f) * dt;
        float len = glm::length(change);
        steering_ = len <= maxChange ? wanted : steering_ + change / len * maxChange;
        float s = glm::length(steering_);
        if (s > speed) steering_ *= speed / s;
    }
    glm::vec3 walk = steering_;
    // Cuts the last step so that it ends on the stopping point: travel 0.02 at dt 0.01 leaves 2
    // units per second.
    if (glm::length(walk) * dt > travel) walk = travel > 0.0f ? glm::normalize(walk) * (travel / dt) : glm::vec3(0.0f);

    TurnTowards(body, walk, angularSpeed * dt);

    float r = std::max(radius, 0.01f);
    // A height below twice the radius gives 0 here, and the capsule shrinks to a sphere still
    // resting on the object's position.
    float half = std::max(height * 0.5f - r, 0.0f);
    glm::vec3 middle = here + glm::vec3(0.0f, std::max(height * 0.5f, r), 0.0f);
    Shape capsule = Shape::Capsule(middle - glm::vec3(0.0f, half, 0.0f), middle + glm::vec3(0.0f, half, 0.0f), r);
    mover_.Move(world().Service<PhysicsWorld>(), body, capsule, kMinGroundNormalY, gameObject(), walk, dt);

    // What the walls took off its speed is lost.
    glm::vec3 moved = Flat(mover_.velocity(body));
    if (glm::length(moved) < glm::length(steering_)) steering_ = moved;
}

} // namespace engine
