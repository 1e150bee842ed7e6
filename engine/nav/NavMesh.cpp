/*
 * Turns a world's static colliders into a Detour navigation mesh, using settings that are
 * range-checked as they are read from JSON. GatherGeometry sorts the colliders into upright
 * columns and loose triangles; Build samples both into one Recast height field, shrinks and
 * outlines the walkable part as polygons, and packs those for Detour's queries. Building is lazy:
 * Invalidate drops the mesh and marks it stale, and Ensure builds before use. Mesh and query are
 * stored together once the last stage has succeeded, so a failed build leaves neither.
 */
#include "engine/nav/NavMesh.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

namespace {

constexpr int kMaxCells = 512;         // a side of the sampling grid, at most
constexpr int kMaxHeightCells = 8000;  // heights are stored in 13 bits
constexpr float kMaxExtent = 1e6f;    // metres across; beyond this a level is taken for broken
constexpr int kMaxNodes = 2048;        // search nodes of one path query
constexpr int kVertsPerPoly = 6;
constexpr unsigned short kWalkableFlag = 1;
// Compared with the vertical part of a unit axis, so it allows a tilt of about a quarter of a
// degree.
constexpr float kUpright = 0.99999f;  // a box this upright is written as columns

// Makes a library's free function part of the pointer type, so an early return in Build releases
// whatever was allocated up to then.
template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield = std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// A setting within [lo, hi]; lo for one that is not a number.
float Within(float v, float lo, float hi) { return v >= lo ? std::min(v, hi) : lo; }

bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Colliders that make the level's fixed geometry.
bool IsStaticGeometry(const Collider& c, int layerMask) {
    if (!c.isActiveAndEnabled() || c.isTrigger || !InLayerMask(c.layer(), layerMask)) return false;
    // A character or a body can move, while the mesh keeps the shape the level had when it was
    // built.
    if (dynamic_cast<const CharacterController*>(&c) || c.attachedRigidbody()) return false;
    // An agent's own collider would otherwise be baked in as an obstacle at the place where it
    // stood during the build.
    return c.gameObject().GetComponentInParent<NavAgent>() == nullptr;
}

// Appends a box as twelve triangles, each wound so that its normal (edge 1 x edge 2) points
// out of the box, as the walkable-slope test expects.
void AppendBox(glm::vec3 centre, const glm::mat3& axes, glm::vec3 half, std::vector<float>& verts, std::vector<int>& tris) {
    int base = static_cast<int>(verts.size() / 3);
    for (int i = 0; i < 8; ++i) {
        glm::vec3 p = centre;
        // Bits 0, 1 and 2 of i choose the side along axes 0, 1 and 2: corner 5, binary 101, lies
        // on the plus side of axes 0 and 2 and the minus side of axis 1.
        for (int k = 0; k < 3; ++k) p += axes[k] * (((i >> k) & 1) ? half[k] : -half[k]);
        verts.insert(verts.end(), {p.x, p.y, p.z});
    }
    auto corner = [&](int i) { return glm::vec3(verts[3 * (base + i)], verts[3 * (base + i) + 1], verts[3 * (base + i) + 2]); };
    for (int k = 0; k < 3; ++k) {
        int u = (k + 1) % 3, v = (k + 2) % 3;
        for (int side = 0; side < 2; ++side) {
            // A face keeps bit k fixed and goes round the other two bits. For k = 0 and side = 1,
            // s is 1 and the quad runs through corners 1, 3, 7, 5.
            int s = side << k;
            int quad[4] = {s, s | (1 << u), s | (1 << u) | (1 << v), s | (1 << v)};
            glm::vec3 out = axes[k] * (side ? 1.0f : -1.0f);
            glm::vec3 n = glm::cross(corner(quad[1]) - corner(quad[0]), corner(quad[2]) - corner(quad[0]));
            // Exchanging the two neighbours of quad[0] reverses the winding. With right-handed
            // axes this happens on the faces of side 0; testing the normal also covers mirrored
            // axes.
            if (glm::dot(n, out) < 0.0f) std::swap(quad[1], quad[3]);
            tris.insert(tris.end(), {base + quad[0], base + quad[1], base + quad[2], base + quad[0], base + quad[2], base + quad[3]});
        }
    }
}

// The authored members of NavMeshSettings and the ranges that give a usable mesh.
struct Bound {
    const char* name;
    float NavMeshSettings::*value;
    float lo, hi;
    bool openLo;  // lo itself is refused
    const char* unit;
};
// Read looks JSON keys up by these names, so a new float setting needs a row here before it can be
// given. layerMask has no row because it is a whole number with a check of its own.
constexpr Bound kBounds[] = {
    {"agentRadius", &NavMeshSettings::agentRadius, 0.0f, 10.0f, true, "metres"},
    {"agentHeight", &NavMeshSettings::agentHeight, 0.0f, 20.0f, true, "metres"},
    {"maxClimb", &NavMeshSettings::maxClimb, 0.0f, 10.0f, false, "metres"},
    {"maxSlope", &NavMeshSettings::maxSlope, 0.0f, 89.0f, false, "degrees"},
    {"cellSize", &NavMeshSettings::cellSize, 0.05f, 5.0f, false, "metres"},
    {"cellHeight", &NavMeshSettings::cellHeight, 0.01f, 5.0f, false, "metres"},
};

// Shortens the six decimals of std::to_string: 0.050000 becomes 0.05. For 10.000000 the erasing
// stops at the decimal point, which is then dropped, so the zero of 10 survives.
std::string Number(float v) {
    std::string text = std::to_string(v);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

} // namespace

bool NavMeshSettings::Read(const nlohmann::json& navigation, std::string& error) {
    if (!navigation.is_object()) {
        error = "\"navigation\" must be an object of mesh settings";
        return false;
    }
    // Members are read into a copy that is assigned back after the loop, so an error at a later
    // key does not leave earlier ones half applied.
    NavMeshSettings read = *this;
    for (const auto& [key, value] : navigation.items()) {
        const std::string where = "\"navigation/" + key + "\"";
        if (key == "layerMask") {
            if (!value.is_number_integer() || value.get<long long>() < std::numeric_limits<int>::min() ||
                value.get<long long>() > std::numeric_limits<unsigned>::max()) {
                error = where + " must be a whole number (a mask of layers 0 to 31)";
                return false;
            }
            // Going through unsigned lets a mask be written either way: 4294967295 and -1 both end
            // up with all 32 bits set.
            read.layerMask = static_cast<int>(static_cast<unsigned>(value.get<long long>()));
            continue;
        }
        const Bound* bound = std::ranges::find(kBounds, key, &Bound::name);
        if (bound == std::end(kBounds)) {
            error = where + " is not a navigation setting";
            return false;
        }
        // Anything but a number becomes NaN, which fails the comparisons below and so gets the
        // same message as a value out of range.
        const double v = value.is_number() ? value.get<double>() : std::numeric_limits<double>::quiet_NaN();
        const bool inRange = v <= bound->hi && (bound->openLo ? v > bound->lo : v >= bound->lo);
        if (!inRange) {
            error = where + " must be a number " + (bound->openLo ? "above " : "from ") + Number(bound->lo) +
                    (bound->openLo ? " and at most " : " to ") + Number(bound->hi) + " (" + bound->unit + "), not " +
                    value.dump();
            return false;
        }
        read.*(bound->value) = static_cast<float>(v);
    }
    *this = read;
    return true;
}

// The query points into the mesh. Members are destroyed in reverse order, so declaring it second
// lets it go first.
struct NavMesh::Detour {
    std::unique_ptr<dtNavMesh, Freer<dtNavMesh, dtFreeNavMesh>> mesh;
    std::unique_ptr<dtNavMeshQuery, Freer<dtNavMeshQuery, dtFreeNavMeshQuery>> query;
    dtQueryFilter filter;
    int polygons = 0;
};

NavMesh::NavMesh(World& world) : world_(world), detour_(std::make_unique<Detour>()) {
    // The callback captures this, so the hook must be removed in the destructor, or a later unload
    // would call into a destroyed object.
    hook_ = world_.AddPhaseHook(FramePhase::SceneUnload, [this] { Invalidate(); });
}

NavMesh::~NavMesh() { world_.RemovePhaseHook(hook_); }

bool NavMesh::built() const { return detour_->query != nullptr; }
int NavMesh::polygonCount() const { return detour_->polygons; }
dtNavMeshQuery* NavMesh::query() const { return detour_->query.get(); }
const dtQueryFilter& NavMesh::filter() const { return detour_->filter; }

// Releases the query before the mesh it points into. The version is left alone here; the next
// Build raises it, and that is how a stored path notices that its polygon references are out of
// date.
void NavMesh::Invalidate() {
    stale_ = true;
    detour_->query.reset();
    detour_->mesh.reset();
    detour_->polygons = 0;
}

bool NavMesh::Ensure() {
    if (stale_) Build();
    return built();
}

bool NavMesh::NearestPoint(glm::vec3 point, glm::vec3 halfExtents, glm::vec3& onMesh) {
    if (!Ensure() || !Finite(point)) return false;
    dtPolyRef ref = 0;
    float found[3];
    dtStatus status = detour_->query->findNearestPoly(&point.x, &halfExtents.x, &detour_->filter, &ref, found);
    // Detour can report success and still leave the reference at 0 when no polygon lies within the
    // box, so both are tested.
    if (dtStatusFailed(status) || ref == 0) return false;
    onMesh = {found[0], found[1], found[2]};
    return true;
}

void NavMesh::GatherGeometry() {
    columns_.clear();
    verts_.clear();
    tris_.clear();
    for (const Collider* c : world_.Service<PhysicsWorld>().colliders()) {
        if (!IsStaticGeometry(*c, settings.layerMask)) continue;
        const Shape& shape = c->shape();
        glm::vec3 centre = shape.bounds.Center(), half = (shape.bounds.max - shape.bounds.min) * 0.5f;
        glm::mat3 axes(1.0f);
        if (shape.kind == Shape::Kind::Box) {
            centre = shape.a;
            half = shape.halfExtents;
            axes = shape.axes;
        }
        // A single NaN or infinite collider would spoil the bounds of the whole level, so it is
        // left out on its own.
        if (!Finite(centre) || !Finite(half) || !Finite(axes[0]) || !Finite(axes[1]) || !Finite(axes[2])) continue;
        half = glm::abs(half);
        // The absolute value admits a box turned upside down. With axis 1 vertical, axes 0 and 2
        // lie almost flat, so their ground projections have a length near 1 and can be normalised.
        // A box lying on its side has another axis upright and goes through the triangles.
        if (std::abs(axes[1].y) >= kUpright) {
            glm::vec2 u = glm::normalize(glm::vec2(axes[0].x, axes[0].z)), v = glm::normalize(glm::vec2(axes[2].x, axes[2].z));
            columns_.push_back({{centre.x, centre.z}, u, v, {half.x, half.z}, centre.y - half.y, centre.y + half.y});
        } else {
            AppendBox(centre, axes, half, verts_, tris_);
        }
    }
}

// Adds one solid span to each grid cell a column's footprint touches, working straight on the
// field that already holds the triangles. Returns false as soon as a span cannot be added.
bool NavMesh::WriteColumns(rcContext& ctx, rcHeightfield& field, unsigned char topArea, int mergeClimb) const {
    const float cs = field.cs, ch = field.ch;
    for (const Column& col : columns_) {
        glm::vec2 reach = glm::abs(col.u) * col.half.x + glm::abs(col.v) * col.half.y;  // footprint bounds
        // With cs = 0.3 and the grid starting at 0, a box from 1.0 to 2.0 covers cells floor(3.33)
        // = 3 to floor(6.67) = 6. The limits matter at the far edge, where a box ending on the
        // grid's border can give an index equal to the width.
        int x0 = std::max(static_cast<int>(std::floor((col.centre.x - reach.x - field.bmin[0]) / cs)), 0);
        int x1 = std::min(static_cast<int>(std::floor((col.centre.x + reach.x - field.bmin[0]) / cs)), field.width - 1);
        int z0 = std::max(static_cast<int>(std::floor((col.centre.y - reach.y - field.bmin[2]) / cs)), 0);
        int z1 = std::min(static_cast<int>(std::floor((col.centre.y + reach.y - field.bmin[2]) / cs)), field.height - 1);
        // The bottom rounds down and the top up, so the span is no thinner than the box. A box of
        // no height still gets one cell through smin + 1, since a span needs its top above its
        // bottom.
        int smin = std::clamp(static_cast<int>(std::floor((col.bottom - field.bmin[1]) / ch)), 0, RC_SPAN_MAX_HEIGHT);
        int smax = std::clamp(static_cast<int>(std::ceil((col.top - field.bmin[1]) / ch)), smin + 1, RC_SPAN_MAX_HEIGHT);
        // A cell is filled when its square touches the footprint (separating axes: the
        // footprint's two, the grid's two being the bounds above).
        float cellU = (std::abs(col.u.x) + std::abs(col.u.y)) * cs * 0.5f;
        // Half the cell's square as seen along the axis: 0.5 cs for a box in line with the grid,
        // about 0.71 cs for one turned by 45 degrees.
        float cellV = (std::abs(col.v.x) + std::abs(col.v.y)) * cs * 0.5f;
        for (int z = z0; z <= z1; ++z) {
            for (int x = x0; x <= x1; ++x) {
                glm::vec2 cell(field.bmin[0] + (static_cast<float>(x) + 0.5f) * cs, field.bmin[2] + (static_cast<float>(z) + 0.5f) * cs);
                glm::vec2 d = cell - col.centre;
                if (std::abs(glm::dot(d, col.u)) > col.half.x + cellU || std::abs(glm::dot(d, col.v)) > col.half.y + cellV)
                    continue;
                // Recast merges spans that overlap within a cell, so intersecting boxes need no
                // treatment beforehand.
                if (!rcAddSpan(&ctx, field, x, z, static_cast<unsigned short>(smin), static_cast<unsigned short>(smax), topArea,
                               mergeClimb))
                    return false;
            }
        }
    }
    return true;
}

bool NavMesh::Build() {
    // The old mesh goes first, so a stage that fails leaves agents without a mesh instead of with
    // an outdated one.
    Invalidate();
    // Cleared before anything can fail, so a failed attempt counts as done. Otherwise the Ensure
    // call in each agent's steering would start a full build every frame.
    stale_ = false;
    ++version_;
    GatherGeometry();
    if (tris_.empty() && columns_.empty()) return false;
    const int nv = static_cast<int>(verts_.size() / 3), nt = static_cast<int>(tris_.size() / 3);

    auto fail = [](const char* stage) {
        Log::Warning(std::string("Navigation mesh: building failed at ") + stage + "; agents steer straight");
        return false;
    };

    rcConfig cfg{};
    // Starts inside out, so the first union sets both corners.
    Aabb bounds{glm::vec3(std::numeric_limits<float>::max()), glm::vec3(std::numeric_limits<float>::lowest())};
    for (int i = 0; i < nv; ++i) {
        glm::vec3 p(verts_[3 * static_cast<std::size_t>(i)], verts_[3 * static_cast<std::size_t>(i) + 1],
                    verts_[3 * static_cast<std::size_t>(i) + 2]);
        bounds = bounds.Union({p, p});
    }
    for (const Column& col : columns_) {
        glm::vec2 reach = glm::abs(col.u) * col.half.x + glm::abs(col.v) * col.half.y;
        bounds = bounds.Union({{col.centre.x - reach.x, col.bottom, col.centre.y - reach.y}, {col.centre.x + reach.x, col.top, col.centre.y + reach.y}});
    }
    std::copy(&bounds.min.x, &bounds.min.x + 3, cfg.bmin);
    std::copy(&bounds.max.x, &bounds.max.x + 3, cfg.bmax);
    float extent = std::max(cfg.bmax[0] - cfg.bmin[0], cfg.bmax[2] - cfg.bmin[2]);
    // Negated comparisons also refuse a NaN extent, which would otherwise end up in the
    // conversions to whole cell counts below.
    if (!(extent < kMaxExtent) || !(cfg.bmax[1] - cfg.bmin[1] < kMaxExtent)) return fail("the level's size");
    const float agentRadius = Within(settings.agentRadius, 0.0f, 50.0f), agentHeight = Within(settings.agentHeight, 0.0f, 50.0f);
    const float maxClimb = Within(settings.maxClimb, 0.0f, 50.0f);
    // Large levels get bigger cells instead of more of them. With cellSize 0.3 the setting holds
    // up to 512 * 0.3 = 153.6 metres; a level 300 metres across is sampled at 300 / 512, about
    // 0.59.
    cfg.cs = std::max(Within(settings.cellSize, 0.01f, 10.0f), extent / static_cast<float>(kMaxCells));
    // The same trade upwards: a cellHeight of 0.1 holds for levels up to 800 metres high, and
    // beyond that the cells grow so that heights still fit a span.
    cfg.ch = std::max(Within(settings.cellHeight, 0.01f, 10.0f), (cfg.bmax[1] - cfg.bmin[1]) / static_cast<float>(kMaxHeightCells));
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // The grid size is rounded to the nearest cell, so a level narrower than half a cell would
    // come out with none.
    cfg.width = std::max(cfg.width, 1);
    cfg.height = std::max(cfg.height, 1);
    cfg.walkableSlopeAngle = Within(settings.maxSlope, 0.0f, 90.0f);
    // Rounding goes against the agent: height and radius up, climb down. With cells of 0.3 by 0.1,
    // a height of 2 becomes 20 cells, a climb of 0.4 becomes 4, and a radius of 0.5 becomes
    // ceil(1.67) = 2 cells, which keeps 0.6 metres clear.
    cfg.walkableHeight = std::clamp(static_cast<int>(std::ceil(agentHeight / cfg.ch)), 3, 255);
    cfg.walkableClimb = std::clamp(static_cast<int>(std::floor(maxClimb / cfg.ch)), 0, 255);
    cfg.walkableRadius = std::clamp(static_cast<int>(std::ceil(agentRadius / cfg.cs)), 0, 255);
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Region sizes count cells, so their real area grows with cs: at 0.3 an isolated patch below
    // 64 cells, about 5.8 square metres, is dropped.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = kVertsPerPoly;
    cfg.detailSampleDist = 6.0f * cfg.cs;
    cfg.detailSampleMaxError = cfg.ch;

    rcContext ctx(false);
    Heightfield solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return fail("the height field");
    // Triangles start out unwalkable, and marking changes those whose normal points up within the
    // slope limit. That is why AppendBox takes care of the winding.
    std::vector<unsigned char> areas(static_cast<std::size_t>(nt), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts_.data(), nv, tris_.data(), nt, areas.data());
    if (nt > 0 && !rcRasterizeTriangles(&ctx, verts_.data(), nv, tris_.data(), areas.data(), nt, *solid, cfg.walkableClimb))
        return fail("rasterising");
    // An upright box's top is flat: walkable unless no slope at all is.
    if (!WriteColumns(ctx, *solid, cfg.walkableSlopeAngle > 0.0f ? RC_WALKABLE_AREA : RC_NULL_AREA, cfg.walkableClimb))
        return fail("rasterising");
    // This filter can make a low obstacle walkable when it is within a step of walkable ground. It
    // runs before the headroom filter so that the latter has the last word on such spans.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    CompactHeightfield open(rcAllocCompactHeightfield());
    if (!open || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *open))
        return fail("the open spaces");
    // The later stages read the compact field alone, so the solid one's memory can go now.
    solid.reset();
    // Shrinking has to precede the regions, which are cut from what is left. With the radius
    // already taken off, a path can treat the agent as a point.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *open)) return fail("the agent radius");
    // Monotone partitioning needs no distance field, so none is built first. The 0 is the border
    // size: the level is a single tile without neighbours.
    if (!rcBuildRegionsMonotone(&ctx, *open, 0, cfg.minRegionArea, cfg.mergeRegionArea))
        return fail("the regions");
    ContourSet contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *open, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
        return fail("the contours");
    PolyMesh polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys)) return fail("the polygons");
    PolyMeshDetail detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&ctx, *polys, *open, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
        return fail("the heights");
    if (polys->npolys == 0) return false;  // nothing walkable
    // A default Detour filter passes a polygon only if it has some flag set, so a flag of 0 keeps
    // queries off it.
    for (int i = 0; i < polys->npolys; ++i) polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour takes these three in world units, unlike the cell counts given to Recast above.
    params.walkableHeight = agentHeight;
    params.walkableRadius = agentRadius;
    params.walkableClimb = maxClimb;
    std::copy(polys->bmin, polys->bmin + 3, params.bmin);
    std::copy(polys->bmax, polys->bmax + 3, params.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    // A plain pointer, because ownership changes hands: DT_TILE_FREE_DATA makes the mesh free the
    // block once init has succeeded, and until then each failing return has to free it.
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return fail("the mesh data");

    std::unique_ptr<dtNavMesh, Freer<dtNavMesh, dtFreeNavMesh>> mesh(dtAllocNavMesh());
    if (!mesh) {
        dtFree(data);
        return fail("the mesh");
    }
    if (dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);  // not taken over on failure
        return fail("the mesh");
    }
    std::unique_ptr<dtNavMeshQuery, Freer<dtNavMeshQuery, dtFreeNavMeshQuery>> query(dtAllocNavMeshQuery());
    if (!query || dtStatusFailed(query->init(mesh.get(), kMaxNodes))) return fail("the query");
    // Moving the pointers does not move the mesh itself, so the address the query was initialised
    // with stays valid.
    detour_->mesh = std::move(mesh);
    detour_->query = std::move(query);
    detour_->polygons = polys->npolys;
    return true;
}

} // namespace engine
