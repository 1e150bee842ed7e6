#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"

#include <glm/glm.hpp>
#include <optional>
#include <string>

namespace engine {

enum class PrimitiveMesh { Box, Sphere, Capsule, Cylinder, Quad };

// Draws one primitive mesh (unit sized, scaled by the transform) in a material. Both can be
// changed at run time; the frontend reads them every frame through the draw list.
class Renderer : public Component {
public:
    PrimitiveMesh mesh = PrimitiveMesh::Box;
    Material material;

    void SetMaterial(Material m) { material = std::move(m); }

    void OnEnable() override;
    void OnDisable() override;
};

enum class CameraClear { Sky, Colour };

// A half-line in world space; the direction has unit length.
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

// A view of the scene. Of the active cameras that draw to the screen, the one with the
// greatest depth draws it (the first in enabling order among equals). A camera that does not
// draw to the screen draws only into the interface rectangles that name it (camera images),
// so figures for cards can stand in the scene with their own camera.
//
// A camera draws the renderers, effects and texts of the layers in its culling mask (bit n
// for layer n), so figures on a layer of their own stay out of the main view.
class Camera : public Component {
public:
    float depth = 0.0f;
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.1f;
    float farClip = 1000.0f;
    CameraClear clear = CameraClear::Sky;
    glm::vec4 clearColour{0.19f, 0.30f, 0.47f, 1.0f};
    int cullingMask = -1;       // every layer
    bool drawsToScreen = true;

    bool Draws(int layer) const { return layer >= 0 && layer < 32 && ((static_cast<unsigned>(cullingMask) >> layer) & 1u); }
    // The ray from the camera through a point of a view of this size (pixels, origin bottom
    // left, y up), as the frontend projects it.
    Ray ScreenPointToRay(glm::vec2 pixel, glm::vec2 viewSize) const;
    // Where a world point shows in a view of this size; none when it lies behind the near plane.
    std::optional<glm::vec2> WorldToScreenPoint(glm::vec3 point, glm::vec2 viewSize) const;

    void OnEnable() override;
    void OnDisable() override;
};

// Highlights the renderers of its object and of its descendants while it is enabled.
class Outline : public Component {
public:
    glm::vec4 colour{1.0f, 0.85f, 0.1f, 1.0f};
    float width = 4.0f;  // pixels

    void OnEnable() override;
    void OnDisable() override;
};

// A text placed in the world, facing along its transform's forward axis.
class WorldText : public Component {
public:
    std::string text;
    float size = 1.0f;  // height of a line in world units
    glm::vec4 colour{1.0f};

    void OnEnable() override;
    void OnDisable() override;
};

// Sets the world's sky when enabled: a scene authors its sky by carrying one. Far things fade
// into the sky's colour between the two fog distances, so the ground meets the sky.
class Sky : public Component {
public:
    Material material;
    glm::vec4 colour{0.5f, 0.7f, 0.9f, 1.0f};
    float fogStart = 40.0f;  // world units from the camera
    float fogEnd = 160.0f;

    void OnEnable() override;
};

// A soft dark disc on the ground under its object: on the top of the highest box, cylinder or
// flat quad below the object's position (its own renderers and its children's aside), fading
// out as the object rises to `maxHeight` above it. Nothing below within that height: no shadow.
class BlobShadow : public Component {
public:
    float radius = 0.5f;     // world units, on the ground
    float opacity = 0.5f;    // at height 0
    float maxHeight = 6.0f;

    void OnEnable() override;
    void OnDisable() override;
};

// Registers every component type of this library with the content registry.
void RegisterRenderTypes();

} // namespace engine

template <>
struct engine::EnumNames<engine::PrimitiveMesh> {
    static std::span<const std::string_view> Names() {
        static constexpr std::string_view names[] = {"Box", "Sphere", "Capsule", "Cylinder", "Quad"};
        return names;
    }
};

template <>
struct engine::EnumNames<engine::CameraClear> {
    static std::span<const std::string_view> Names() {
        static constexpr std::string_view names[] = {"Sky", "Colour"};
        return names;
    }
};
