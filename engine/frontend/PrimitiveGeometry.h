#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};

// Triangles of a unit primitive, wound so that (b - a) x (c - a) points outward.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

// The primitive meshes renderers draw, centred on the origin and scaled by their transform:
// a box 1 on each side; a sphere 1 across; a capsule and a cylinder 1 across and 2 high
// along Y; a quad 1 x 1 in the XY plane facing -Z (towards a camera that looks along +Z).
MeshData BuildBox();
MeshData BuildSphere(int segments = 16, int rings = 10);
MeshData BuildCapsule(int segments = 16, int capRings = 4);
MeshData BuildCylinder(int segments = 16);
MeshData BuildQuad();

} // namespace engine
