#pragma once

#include "engine/core/World.h"
#include "engine/render/Material.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {

class BlobShadow;
class Camera;
class Outline;
class ParticleSystem;
class Renderer;
class WorldText;

// Distances from the camera over which far things fade into the sky.
struct Fog {
    float start = 40.0f;
    float end = 160.0f;
};

// What one world draws: its enabled renderers, cameras, particle effects, texts and blob
// shadows (in enabling order) and its sky with its fog. A scene change puts the sky and the
// fog back to the defaults.
class RenderService : public WorldService {
public:
    explicit RenderService(World& world);
    ~RenderService() override;

    static RenderService& Of(World& world) { return world.Service<RenderService>(); }

    Material skyMaterial() const { return skyMaterial_; }
    glm::vec4 skyColour() const { return skyColour_; }
    void SetSky(Material material) { skyMaterial_ = std::move(material); }
    void SetSkyColour(glm::vec4 colour) { skyColour_ = colour; }
    Fog fog() const { return fog_; }
    void SetFog(Fog fog) { fog_ = fog; }

    // The camera that draws the screen: the active one drawing to the screen with the
    // greatest depth, or none.
    Camera* DrawingCamera() const;

    const std::vector<Renderer*>& renderers() const { return renderers_; }
    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<ParticleSystem*>& particleSystems() const { return particles_; }
    const std::vector<WorldText*>& texts() const { return texts_; }
    const std::vector<Outline*>& outlines() const { return outlines_; }
    const std::vector<BlobShadow*>& shadows() const { return shadows_; }

    static constexpr glm::vec4 kDefaultSkyColour{0.5f, 0.7f, 0.9f, 1.0f};

private:
    friend class BlobShadow;
    friend class Outline;
    friend class Renderer;
    friend class Camera;
    friend class ParticleSystem;
    friend class WorldText;

    World& world_;
    int unloadHook_;
    Material skyMaterial_;
    glm::vec4 skyColour_ = kDefaultSkyColour;
    Fog fog_;
    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<ParticleSystem*> particles_;
    std::vector<WorldText*> texts_;
    std::vector<Outline*> outlines_;
    std::vector<BlobShadow*> shadows_;
};

// Class-level sky of the current world, for game code.
class RenderSettings {
public:
    static Material skybox();
    static void SetSkybox(Material material);
};

} // namespace engine
