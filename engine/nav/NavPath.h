#pragma once

#include <glm/glm.hpp>
#include <memory>

namespace engine {

class NavMesh;

// The stretch of its path an agent walks this frame.
struct NavLeg {
    glm::vec3 toward{0.0f};  // the next corner, or on the last stretch the destination itself
    float length = 0.0f;     // ground length along the path from the agent to the path's end
    float gap = 0.0f;        // ground distance from the path's end on to an unreachable destination
};

// An agent's path over the navigation mesh: a corridor of polygons from where it stands to
// its destination, followed from its own position every frame, so corners it passed drop out
// by themselves. It plans anew when
//   - the destination moved more than kReplanDistance from the point it was planned for
//     (a smaller move only bends the last stretch towards the new point),
//   - the agent is more than twice its reach away from its corridor (pushed or put elsewhere),
//   - or the mesh was rebuilt since.
// Both ends must lie within `reach` (horizontally) of the mesh; otherwise there is no path and
// the agent steers straight. A failed plan is not retried until the destination or the agent
// moves on. A destination that cannot be reached gets a path to the reachable point nearest
// to it. Planning and following allocate nothing, but for the first plan of a path.
class NavPath {
public:
    static constexpr float kReplanDistance = 0.5f;

    NavPath();
    ~NavPath();
    NavPath(NavPath&&) noexcept;
    NavPath& operator=(NavPath&&) noexcept;

    // The leg to walk now from `position` to `destination` of an agent `height` tall; false
    // when there is no path (no mesh, or an end too far from it).
    bool Steer(NavMesh& mesh, glm::vec3 position, glm::vec3 destination, float reach, float height, NavLeg& leg);
    // Ground length left along the path last steered, from `position`, gap included; negative
    // when there is none for this destination.
    float Remaining(glm::vec3 position, glm::vec3 destination) const;
    // Forgets the path.
    void Clear();
    // Paths planned since it was made.
    int plans() const { return plans_; }

private:
    struct Corridor;
    bool Plan(NavMesh& mesh, glm::vec3 position, glm::vec3 destination, float reach, float height);

    std::unique_ptr<Corridor> corridor_;
    int plans_ = 0;
};

} // namespace engine
