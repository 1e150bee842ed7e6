/*
 * Uploads a mesh's vertices and indices to GL buffers once, then draws many copies with one call.
 * The constructor records the vertex layout in a vertex array, AttachInstances adds the
 * per-instance layout to that same array, and DrawInstances only binds it, so both must have run
 * before. Moves hand over the three GL names and leave zeros, which Release skips.
 */
#include "engine/frontend/GpuMesh.h"

#include <cstddef>
#include <utility>

namespace engine {

GpuMesh::GpuMesh(const MeshData& data) : count_(static_cast<GLsizei>(data.indices.size())) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)), data.vertices.data(), GL_STATIC_DRAW);
    // The vertex array remembers this binding, so it must be made while vao_ is bound;
    // DrawInstances relies on it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)), data.indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    glBindVertexArray(0);
}

void GpuMesh::Release() {
    if (ebo_) glDeleteBuffers(1, &ebo_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    vao_ = vbo_ = ebo_ = 0;
}

GpuMesh::~GpuMesh() { Release(); }

GpuMesh::GpuMesh(GpuMesh&& other) noexcept
    : vao_(std::exchange(other.vao_, 0)), vbo_(std::exchange(other.vbo_, 0)), ebo_(std::exchange(other.ebo_, 0)), count_(other.count_) {}

GpuMesh& GpuMesh::operator=(GpuMesh&& other) noexcept {
    if (this != &other) {
        Release();
        vao_ = std::exchange(other.vao_, 0);
        vbo_ = std::exchange(other.vbo_, 0);
        ebo_ = std::exchange(other.ebo_, 0);
        count_ = other.count_;
    }
    return *this;
}

void GpuMesh::AttachInstances(GLuint buffer) const {
    glBindVertexArray(vao_);
    // glVertexAttribPointer captures the buffer bound at the time of the call, so this bind has to
    // precede the attributes below.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
    auto attribute = [&](GLuint location, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
        // A divisor of 1 advances the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(location, 1);
    };
    // A matrix attribute takes one location per column: the model's columns go to 3 to 6, 16 bytes
    // apart, and the normal matrix's to 7 to 9, 12 bytes apart.
    for (GLuint column = 0; column < 4; ++column) attribute(3 + column, 4, offsetof(MeshInstance, model) + column * sizeof(glm::vec4));
    for (GLuint column = 0; column < 3; ++column) attribute(7 + column, 3, offsetof(MeshInstance, normal) + column * sizeof(glm::vec3));
    attribute(10, 4, offsetof(MeshInstance, colour));
    glBindVertexArray(0);
}

void GpuMesh::DrawInstances(GLsizei count) const {
    glBindVertexArray(vao_);
    // The null pointer is an offset of 0 into the element buffer held by the vertex array.
    glDrawElementsInstanced(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr, count);
}

} // namespace engine
