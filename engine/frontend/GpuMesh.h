#pragma once

#include "engine/frontend/PrimitiveGeometry.h"

#include <epoxy/gl.h>
#include <glm/glm.hpp>

namespace engine {

// One drawn copy of a mesh.
struct MeshInstance {
    glm::mat4 model;
    glm::mat3 normal;  // inverse transpose of the model's upper 3 x 3
    glm::vec4 colour;
};

// A mesh uploaded once: vertex array with position (0), normal (1) and uv (2). Move-only.
// Drawn many at a time: per-instance attributes (model matrix at 3-6, normal matrix at 7-9,
// colour at 10) come from an instance buffer attached once.
class GpuMesh {
public:
    GpuMesh() = default;
    explicit GpuMesh(const MeshData& data);
    ~GpuMesh();
    GpuMesh(GpuMesh&& other) noexcept;
    GpuMesh& operator=(GpuMesh&& other) noexcept;
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // Reads per-instance attributes from this buffer of MeshInstance records.
    void AttachInstances(GLuint buffer) const;
    void DrawInstances(GLsizei count) const;

private:
    void Release();
    GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
    GLsizei count_ = 0;
};

} // namespace engine
