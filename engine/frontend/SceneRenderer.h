#pragma once

#include "engine/frontend/GlProgram.h"
#include "engine/frontend/GpuMesh.h"
#include "engine/frontend/Texture.h"
#include "engine/render/Material.h"

#include <glm/glm.hpp>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Where the 3D scene is seen from. The camera looks along its +Z with Y up.
struct ViewParams {
    glm::mat4 cameraWorld{1.0f};
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.1f;
    float farClip = 1000.0f;
    glm::vec4 clearColour{0.5f, 0.7f, 0.9f, 1.0f};  // also the fog's colour
    float fogStart = 40.0f;  // distances from the camera; an end not beyond the start: no fog
    float fogEnd = 160.0f;
};

// A camera-facing square: a particle (a soft round dot) or, with a texture, a label.
struct Billboard {
    glm::vec3 centre;
    glm::vec2 size;
    glm::vec4 colour;
};

// Draws the 3D part of a frame: lit (or unlit) meshes in a colour and optional texture, fading
// into the clear colour with distance, with optional screen-space outlines, then
// camera-facing billboards. Lighting is a warm sun from kLightDirection with a cool sky light
// from above, so every face of a box reads differently. The engine's left-handed
// world (X right, Y up, Z forward) is turned into GL's right-handed eye space by the view.
class SceneRenderer {
public:
    SceneRenderer() = default;
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    bool Init(std::string& error);

    // Clears to the view's colour and sets the camera for the draws that follow.
    void Begin(const ViewParams& view, glm::ivec2 viewport);

    // Makes a mesh drawable by this renderer (attaches its instance buffer). Once per mesh.
    void Adopt(const GpuMesh& mesh) const;

    struct MeshStyle {
        const Texture* texture = nullptr;
        bool unlit = false;
        bool twoSided = false;   // flat meshes are seen from both sides
        TextureMapping mapping = TextureMapping::Stretch;
        float tiling = 1.0f;
        bool decal = false;      // lies on another surface (a shadow): drawn just in front of it
    };
    static MeshInstance Instance(const glm::mat4& world, glm::vec4 colour);
    // Copies of one mesh in one draw, each with its own transform and colour. Translucent
    // copies (alpha below 1) leave the depth buffer alone.
    void DrawMeshes(const GpuMesh& mesh, std::span<const MeshInstance> instances, const MeshStyle& style);
    // Rims of `widthPixels` in each copy's colour around the copies, drawn behind them: call
    // before or after DrawMeshes.
    void DrawOutlines(const GpuMesh& mesh, std::span<const MeshInstance> instances, float widthPixels);
    // Soft round dots, blended over what is drawn, without hiding each other.
    void DrawParticles(std::span<const Billboard> particles);
    // A textured square facing the camera (a world-space label).
    void DrawLabel(const Texture& texture, const Billboard& where);

    const glm::mat4& view() const { return view_; }
    const glm::mat4& projection() const { return projection_; }

    // The direction sunlight travels in, world space.
    static constexpr glm::vec3 kLightDirection{0.3f, -1.0f, 0.5f};

private:
    void DrawBillboards(std::span<const Billboard> items, const Texture* texture);

    GlProgram meshProgram_;
    GlProgram billboardProgram_;
    void Upload(std::span<const MeshInstance> instances) const;

    enum class Cull { None, Back, Front };
    void SetBlend(bool on);
    void SetCull(Cull cull);
    void SetMeshUniforms(int lit, int twoSided, int mapping, float tiling, float outline, GLuint texture);

    struct {
        GLint viewProj, lit, twoSided, light, outline, viewport, mapping, tiling, eye, fogColour, fog;
    } mesh_{};
    // The GL switches and mesh uniforms last set, so a draw sends only what differs; the -1s
    // force the first set.
    struct HeldState {
        bool blend = false;
        Cull cull = Cull::Back;
        int lit = -1, twoSided = -1, mapping = -1;
        float tiling = -1.0f, outline = -1.0f;
    } state_;
    Texture white_;
    GLuint instanceVbo_ = 0;
    struct {
        GLint view, projection, textured;
    } billboard_{};
    GLuint billboardVao_ = 0, billboardVbo_ = 0;
    std::vector<float> scratch_;
    glm::mat4 view_{1.0f}, projection_{1.0f}, viewProj_{1.0f};
    glm::ivec2 viewport_{1};
};

} // namespace engine
