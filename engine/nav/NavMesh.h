#pragma once

#include "engine/core/World.h"
#include "engine/physics/Collider.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

// The path-finding library's types stay opaque here; only engine/nav's sources include it.
class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;
class rcContext;
struct rcHeightfield;

namespace engine {

// What the mesh is built for and from. Read at each build. The game reads them from the
// "navigation" object of content/settings.json as each scene loads.
struct NavMeshSettings {
    float agentRadius = 0.5f;  // walkable ground keeps this far from walls
    float agentHeight = 2.0f;  // free height over walkable ground
    float maxClimb = 0.4f;     // the highest step that joins two surfaces
    float maxSlope = 45.0f;    // degrees: steeper surfaces are not walkable
    float cellSize = 0.3f;     // horizontal sampling of the level (grown on very large levels)
    float cellHeight = 0.1f;
    int layerMask = kAllLayers;  // layers whose colliders make the ground and the obstacles

    // Takes the members a settings object gives (the names above); the rest stay. False, with
    // the member and what it must be in `error`, for anything else than an object, an unknown
    // member or a value out of its range; then nothing changes.
    bool Read(const nlohmann::json& navigation, std::string& error);
};

// The navigation mesh of one world: the walkable ground of the level's static geometry,
// made for one agent size (NavMeshSettings), on which agents plan their paths.
//
// Geometry. Every live, solid collider on a layer of `layerMask` that does not move: no
// body on it or above it, not a walking character, not on a navigation agent's object or
// below it. Boxes count as their oriented boxes, spheres and capsules as their bounding boxes.
// Up-facing surfaces no steeper than `maxSlope` with `agentHeight` free above are walkable;
// walkable ground is shrunk by `agentRadius` from walls and ledges; surfaces less than
// `maxClimb` apart in height join.
//
// When it is built. On first use after the world starts or a scene unloads (the first agent
// frame of a level, once its colliders are live), and again on first use after Invalidate().
// Geometry that changes later (a crate moved, a wall switched off) counts only after
// Invalidate(). A level with no walkable geometry has no mesh, and agents steer straight; the
// build is not retried until the next invalidation. Each build bumps version(), so paths
// planned on an older mesh plan anew. Very large levels are sampled more coarsely, so a
// build never holds more than 512 cells a side; geometry spread over more than 1000 km is
// taken for broken: no mesh, and a warning. Agents of another radius share the mesh; their
// collide-and-slide keeps them off the walls.
class NavMesh final : public WorldService {
public:
    explicit NavMesh(World& world);
    ~NavMesh() override;

    NavMeshSettings settings;

    // Builds the mesh if it is stale; true when there is one.
    bool Ensure();
    // Builds the mesh now from the colliders as they stand; false (and no mesh) when no
    // walkable ground came of them.
    bool Build();
    // Drops the mesh; the next use builds it anew.
    void Invalidate();

    bool built() const;
    int polygonCount() const;
    std::uint32_t version() const { return version_; }

    // The nearest point of the mesh within a box of half extents around a point; false when
    // none is. Builds the mesh if it is stale.
    bool NearestPoint(glm::vec3 point, glm::vec3 halfExtents, glm::vec3& onMesh);

    // For path following inside engine/nav; null without a mesh.
    dtNavMeshQuery* query() const;
    const dtQueryFilter& filter() const;

private:
    struct Detour;

    // An upright box (any yaw): written into the sampling grid column by column, which is
    // much cheaper than rasterising its faces and gives the same cells.
    struct Column {
        glm::vec2 centre, u, v;  // footprint: centre and unit axes on the ground
        glm::vec2 half;          // half extents along u and v
        float bottom, top;
    };
    void GatherGeometry();
    bool WriteColumns(rcContext& ctx, rcHeightfield& field, unsigned char topArea, int mergeClimb) const;

    World& world_;
    int hook_ = 0;
    bool stale_ = true;
    std::uint32_t version_ = 0;
    std::unique_ptr<Detour> detour_;
    // Build scratch, kept between builds.
    std::vector<Column> columns_;
    std::vector<float> verts_;
    std::vector<int> tris_;
};

} // namespace engine
