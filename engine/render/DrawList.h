#pragma once

#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderService.h"

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class World;

struct OutlineStyle {
    glm::vec4 colour;
    float width;
};

struct MeshDraw {
    glm::mat4 world;  // local to world
    PrimitiveMesh mesh;
    Material material;
    std::optional<OutlineStyle> outline;
    const GameObject* object;  // valid until the end of the frame it was gathered in
};

struct TextDraw {
    glm::mat4 world;
    std::string text;
    float size;
    glm::vec4 colour;
};

// A blob shadow placed on the ground found under its object.
struct ShadowDraw {
    glm::vec3 centre;  // on the ground
    float radius;
    float opacity;     // already faded by height
};

struct CameraView {
    glm::mat4 world;  // the camera's transform; it looks along +Z, Y up
    float fieldOfView;
    float nearClip;
    float farClip;
    CameraClear clear;
    glm::vec4 clearColour;
};

// Everything one world draws this frame, so the frontend only has to draw it.
struct DrawList {
    std::optional<CameraView> camera;  // none: nothing to draw the world with
    Material skyMaterial;
    glm::vec4 skyColour{0.0f};
    Fog fog;
    std::vector<MeshDraw> meshes;      // in enabling order
    std::vector<Particle> particles;
    std::vector<TextDraw> texts;
    std::vector<ShadowDraw> shadows;

    void Clear();
};

// Fills the list from the world's active renderers, effects, texts, blob shadows, its drawing
// camera and its sky. The list's storage is reused from frame to frame. With a camera, only
// what lies on the layers of its culling mask.
void GatherDrawList(World& world, DrawList& out);
// The same seen by one camera, whether or not it draws the screen (a camera image's view).
void GatherDrawList(World& world, const Camera& camera, DrawList& out);

} // namespace engine
