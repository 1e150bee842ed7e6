#pragma once

#include "engine/frontend/PrimitiveGeometry.h"

#include <epoxy/gl.h>

namespace engine {

// A mesh uploaded once: vertex array with position (0), normal (1) and uv (2). Move-only.
class GpuMesh {
public:
    GpuMesh() = default;
    explicit GpuMesh(const MeshData& data);
    ~GpuMesh();
    GpuMesh(GpuMesh&& other) noexcept;
    GpuMesh& operator=(GpuMesh&& other) noexcept;
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    void Draw() const;

private:
    void Release();
    GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
    GLsizei count_ = 0;
};

} // namespace engine
