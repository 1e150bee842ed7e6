#include "engine/frontend/PrimitiveGeometry.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

// Indices of a grid of (columns + 1) x (rows + 1) vertices laid out row by row (rows going
// up, columns going round), wound outward.
void AddGrid(MeshData& mesh, std::uint32_t first, int columns, int rows) {
    const auto stride = static_cast<std::uint32_t>(columns + 1);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const std::uint32_t a = first + static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(c);
            const std::uint32_t b = a + 1, d = a + stride, e = d + 1;
            mesh.indices.insert(mesh.indices.end(), {a, b, d, b, e, d});
        }
    }
}

// A surface of revolution about Y: profile points (radius, y, normal in the radial plane)
// from bottom to top, swept a full turn.
void AddRevolution(MeshData& mesh, const std::vector<glm::vec4>& profile, int segments) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    const float tau = glm::two_pi<float>();
    for (std::size_t p = 0; p < profile.size(); ++p) {
        const float radius = profile[p].x, y = profile[p].y;
        const glm::vec2 n{profile[p].z, profile[p].w};  // (radial, vertical)
        const float v = profile.size() > 1 ? static_cast<float>(p) / static_cast<float>(profile.size() - 1) : 0.0f;
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(segments);
            const float angle = u * tau;
            const float sx = std::sin(angle), cz = std::cos(angle);
            mesh.vertices.push_back({{radius * sx, y, radius * cz}, glm::normalize(glm::vec3(n.x * sx, n.y, n.x * cz)), {u, v}});
        }
    }
    AddGrid(mesh, first, segments, static_cast<int>(profile.size()) - 1);
}

// A flat disc at height y facing up (+1) or down (-1).
void AddDisc(MeshData& mesh, float y, float radius, float facing, int segments) {
    const auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({{0, y, 0}, {0, facing, 0}, {0.5f, 0.5f}});
    for (int s = 0; s <= segments; ++s) {
        const float angle = static_cast<float>(s) / static_cast<float>(segments) * glm::two_pi<float>();
        const float sx = std::sin(angle), cz = std::cos(angle);
        mesh.vertices.push_back({{radius * sx, y, radius * cz}, {0, facing, 0}, {0.5f + 0.5f * sx, 0.5f + 0.5f * cz}});
    }
    for (int s = 0; s < segments; ++s) {
        const std::uint32_t a = centre + 1 + static_cast<std::uint32_t>(s), b = a + 1;
        if (facing > 0) mesh.indices.insert(mesh.indices.end(), {centre, a, b});
        else mesh.indices.insert(mesh.indices.end(), {centre, b, a});
    }
}

} // namespace

MeshData BuildBox() {
    MeshData mesh;
    // Each face: its normal, and which ways are right and up on it seen from outside, so a
    // picture stands upright on every side and reads the right way round.
    const glm::vec3 faces[6][3] = {
        {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {-1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {-1, 0, 0}, {0, 0, 1}},
    };
    for (const auto& f : faces) {
        const glm::vec3 n = f[0], right = f[1], up = f[2];
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        const glm::vec2 corners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
        for (const glm::vec2& c : corners) mesh.vertices.push_back({n * 0.5f + right * c.x + up * c.y, n, c + 0.5f});
        // Seen from outside, right then up turns clockwise in the engine's left-handed space.
        mesh.indices.insert(mesh.indices.end(), {first, first + 2, first + 1, first, first + 3, first + 2});
    }
    return mesh;
}

MeshData BuildSphere(int segments, int rings) {
    std::vector<glm::vec4> profile;
    for (int r = 0; r <= rings; ++r) {
        const float phi = -glm::half_pi<float>() + glm::pi<float>() * static_cast<float>(r) / static_cast<float>(rings);
        profile.push_back({0.5f * std::cos(phi), 0.5f * std::sin(phi), std::cos(phi), std::sin(phi)});
    }
    MeshData mesh;
    AddRevolution(mesh, profile, segments);
    return mesh;
}

MeshData BuildCapsule(int segments, int capRings) {
    // Two half spheres of radius 0.5 joined by a cylinder, 2 high in all.
    std::vector<glm::vec4> profile;
    for (int r = 0; r <= capRings; ++r) {
        const float phi = -glm::half_pi<float>() + glm::half_pi<float>() * static_cast<float>(r) / static_cast<float>(capRings);
        profile.push_back({0.5f * std::cos(phi), -0.5f + 0.5f * std::sin(phi), std::cos(phi), std::sin(phi)});
    }
    for (int r = 0; r <= capRings; ++r) {
        const float phi = glm::half_pi<float>() * static_cast<float>(r) / static_cast<float>(capRings);
        profile.push_back({0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi), std::cos(phi), std::sin(phi)});
    }
    MeshData mesh;
    AddRevolution(mesh, profile, segments);
    return mesh;
}

MeshData BuildCylinder(int segments) {
    MeshData mesh;
    AddRevolution(mesh, {{0.5f, -1.0f, 1, 0}, {0.5f, 1.0f, 1, 0}}, segments);
    AddDisc(mesh, 1.0f, 0.5f, 1.0f, segments);
    AddDisc(mesh, -1.0f, 0.5f, -1.0f, segments);
    return mesh;
}

MeshData BuildQuad() {
    MeshData mesh;
    const glm::vec3 n{0, 0, -1};
    mesh.vertices = {{{-0.5f, -0.5f, 0}, n, {0, 0}}, {{0.5f, -0.5f, 0}, n, {1, 0}}, {{0.5f, 0.5f, 0}, n, {1, 1}}, {{-0.5f, 0.5f, 0}, n, {0, 1}}};
    mesh.indices = {0, 2, 1, 0, 3, 2};
    return mesh;
}

} // namespace engine
