#include "engine/nav/NavPath.h"

#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace engine {

namespace {

constexpr int kMaxPolys = 256;    // polygons of one corridor; a longer path ends at the nearest it got
constexpr int kMaxCorners = 16;   // corners looked at ahead; beyond them the length is taken as straight
constexpr float kDestinationDepth = 4.0f;  // a destination may be this many heights above or below the mesh

glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }
float Ground(glm::vec3 a, glm::vec3 b) { return glm::length(Flat(a - b)); }
glm::vec3 Vec(const float* p) { return {p[0], p[1], p[2]}; }

} // namespace

struct NavPath::Corridor {
    dtPathCorridor path;
    std::array<dtPolyRef, kMaxPolys> found{};
    std::array<float, 3 * kMaxCorners> corners{};
    std::array<unsigned char, kMaxCorners> flags{};
    std::array<dtPolyRef, kMaxCorners> cornerPolys{};
    std::uint32_t version = 0;  // of the mesh it was planned on
    glm::vec3 plannedFor{0.0f};
    bool planned = false;
    bool partial = false;       // ends at the reachable point nearest to the destination
    // A plan that failed, not to be retried from about here to about there.
    bool failed = false;
    glm::vec3 failedFrom{0.0f}, failedFor{0.0f};
    // What Remaining reads: the first point headed for, and the length on from it.
    glm::vec3 first{0.0f};
    float tail = 0.0f;
    bool firstIsEnd = true;

    Corridor() { path.init(kMaxPolys); }
    glm::vec3 End(glm::vec3 destination) const { return partial ? Vec(path.getTarget()) : destination; }
};

NavPath::NavPath() = default;
NavPath::~NavPath() = default;
NavPath::NavPath(NavPath&&) noexcept = default;
NavPath& NavPath::operator=(NavPath&&) noexcept = default;

void NavPath::Clear() {
    if (!corridor_) return;
    corridor_->planned = false;
    corridor_->failed = false;
}

bool NavPath::Plan(NavMesh& mesh, glm::vec3 position, glm::vec3 destination, float reach, float height) {
    Corridor& c = *corridor_;
    c.planned = false;
    dtNavMeshQuery* query = mesh.query();
    const dtQueryFilter* filter = &mesh.filter();
    glm::vec3 startBox(reach, height, reach), endBox(reach, kDestinationDepth * height, reach);
    dtPolyRef startRef = 0, endRef = 0;
    float start[3], end[3];
    if (dtStatusFailed(query->findNearestPoly(&position.x, &startBox.x, filter, &startRef, start)) || startRef == 0 ||
        dtStatusFailed(query->findNearestPoly(&destination.x, &endBox.x, filter, &endRef, end)) || endRef == 0)
        return false;
    int count = 0;
    if (dtStatusFailed(query->findPath(startRef, endRef, start, end, filter, c.found.data(), &count, kMaxPolys)) ||
        count == 0)
        return false;
    ++plans_;
    c.partial = c.found[static_cast<std::size_t>(count - 1)] != endRef;
    if (c.partial) {
        float nearest[3];
        if (dtStatusSucceed(query->closestPointOnPoly(c.found[static_cast<std::size_t>(count - 1)], end, nearest, nullptr)))
            std::copy(nearest, nearest + 3, end);
    }
    c.path.reset(startRef, start);
    c.path.setCorridor(end, c.found.data(), count);
    c.version = mesh.version();
    c.plannedFor = destination;
    c.planned = true;
    return true;
}

bool NavPath::Steer(NavMesh& mesh, glm::vec3 position, glm::vec3 destination, float reach, float height, NavLeg& leg) {
    if (!mesh.Ensure()) {
        Clear();
        return false;
    }
    if (!corridor_) corridor_ = std::make_unique<Corridor>();
    Corridor& c = *corridor_;
    dtNavMeshQuery* query = mesh.query();
    const dtQueryFilter* filter = &mesh.filter();

    bool current = c.planned && c.version == mesh.version() && Ground(destination, c.plannedFor) <= kReplanDistance;
    if (current)
        current = c.path.movePosition(&position.x, query, filter) && Ground(Vec(c.path.getPos()), position) <= 2.0f * reach;
    if (!current) {
        if (c.failed && c.version == mesh.version() && Ground(destination, c.failedFor) <= kReplanDistance &&
            Ground(position, c.failedFrom) <= reach)
            return false;
        if (!Plan(mesh, position, destination, reach, height)) {
            c.failed = true;
            c.version = mesh.version();
            c.failedFrom = position;
            c.failedFor = destination;
            return false;
        }
        c.failed = false;
    }

    // On the corridor's last polygon the way runs straight to its end: there is no corner to
    // find (the search would only return the end, or nothing when standing on it).
    int n = c.path.getPathCount() > 1 ? c.path.findCorners(c.corners.data(), c.flags.data(), c.cornerPolys.data(),
                                                           kMaxCorners, query, filter)
                                      : 0;
    glm::vec3 end = c.End(destination);
    // Corners short of the end; the end itself is the destination on a full path.
    int ahead = n > 0 && (c.flags[static_cast<std::size_t>(n - 1)] & DT_STRAIGHTPATH_END) ? n - 1 : n;
    c.firstIsEnd = ahead == 0;
    c.first = c.firstIsEnd ? end : Vec(&c.corners[0]);
    c.tail = 0.0f;
    glm::vec3 at = c.first;
    for (int i = 1; i < ahead; ++i) {
        glm::vec3 next = Vec(&c.corners[static_cast<std::size_t>(3 * i)]);
        c.tail += Ground(next, at);
        at = next;
    }
    c.tail += Ground(end, at);
    leg.toward = c.first;
    leg.length = Ground(c.first, position) + c.tail;
    leg.gap = c.partial ? Ground(destination, end) : 0.0f;
    return true;
}

float NavPath::Remaining(glm::vec3 position, glm::vec3 destination) const {
    if (!corridor_ || !corridor_->planned || Ground(destination, corridor_->plannedFor) > kReplanDistance) return -1.0f;
    const Corridor& c = *corridor_;
    glm::vec3 end = c.End(destination);
    float gap = c.partial ? Ground(destination, end) : 0.0f;
    if (c.firstIsEnd) return Ground(end, position) + gap;
    return Ground(c.first, position) + c.tail + gap;
}

} // namespace engine
