/*
 * Checks the built-in meshes against one table of expected half sizes. One test walks the vertices
 * for bounds, unit normals and texture coordinates, the other walks the index triples for winding.
 * Both rebuild the table through the same helper, so a new row is covered by both.
 */
#include "engine/frontend/PrimitiveGeometry.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

struct Shape {
    const char* name;
    MeshData mesh;
    glm::vec3 extent;  // half size on each axis
};

std::vector<Shape> Shapes() {
    return {{"box", BuildBox(), {0.5f, 0.5f, 0.5f}},
            {"sphere", BuildSphere(), {0.5f, 0.5f, 0.5f}},
            {"capsule", BuildCapsule(), {0.5f, 1.0f, 0.5f}},
            {"cylinder", BuildCylinder(), {0.5f, 1.0f, 0.5f}},
            {"quad", BuildQuad(), {0.5f, 0.5f, 0.0f}}};
}

TEST(PrimitiveGeometry, UnitSizedAroundTheOrigin) {
    for (const Shape& s : Shapes()) {
        // The bounds start inverted so that the first vertex replaces both; a mesh without
        // vertices would keep them and fail the extent checks.
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const MeshVertex& v : s.mesh.vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
            EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f) << s.name;
            EXPECT_TRUE(v.uv.x >= 0 && v.uv.x <= 1 && v.uv.y >= 0 && v.uv.y <= 1) << s.name;
        }
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(hi[axis], s.extent[axis], 1e-4f) << s.name << " axis " << axis;
            EXPECT_NEAR(lo[axis], -s.extent[axis], 1e-4f) << s.name << " axis " << axis;
        }
        ASSERT_EQ(s.mesh.indices.size() % 3, 0u) << s.name;
        for (std::uint32_t i : s.mesh.indices) ASSERT_LT(i, s.mesh.vertices.size()) << s.name;
    }
}

// Back-face culling hides a triangle wound the wrong way: every face must point outward,
// and its vertex normals must agree with the way it is wound.
TEST(PrimitiveGeometry, TrianglesFaceOutward) {
    for (const Shape& s : Shapes()) {
        int faces = 0;
        for (std::size_t i = 0; i < s.mesh.indices.size(); i += 3) {
            const MeshVertex& a = s.mesh.vertices[s.mesh.indices[i]];
            const MeshVertex& b = s.mesh.vertices[s.mesh.indices[i + 1]];
            const MeshVertex& c = s.mesh.vertices[s.mesh.indices[i + 2]];
            // The cross product points to the side from which a, b, c run counter-clockwise, so
            // its sign against a direction tells the winding.
            const glm::vec3 cross = glm::cross(b.position - a.position, c.position - a.position);
            if (glm::length(cross) < 1e-7f) continue;  // a pole's sliver
            ++faces;
            const glm::vec3 centre = (a.position + b.position + c.position) / 3.0f;
            // A face's centre serves as its outward direction because the solids are convex and
            // centred on the origin. The quad's centre lies in its own plane and would give a dot
            // product of zero, so -Z is used.
            const glm::vec3 outward = s.extent.z == 0.0f ? glm::vec3(0, 0, -1) : centre;
            EXPECT_GT(glm::dot(cross, outward), 0.0f) << s.name << " triangle " << i / 3;
            EXPECT_GT(glm::dot(cross, a.normal + b.normal + c.normal), 0.0f) << s.name << " triangle " << i / 3;
        }
        EXPECT_GT(faces, 0) << s.name;
    }
}

} // namespace
