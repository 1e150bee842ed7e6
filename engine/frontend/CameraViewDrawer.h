#pragma once

#include "engine/frontend/Texture.h"

#include <epoxy/gl.h>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

class SceneDrawer;
class World;
struct UiDrawList;

// Draws the camera views of an interface draw list (camera images: live 3D figures on cards)
// before the interface is drawn. Each view is its camera's picture of the scene, drawn by
// the scene drawer into a texture the size of the element on the screen; the interface then
// draws that texture in the element's place, so masks and the draw order apply to it as to
// any image. Textures and their framebuffers are kept from frame to frame and remade only
// when a view changes size.
class CameraViewDrawer {
public:
    explicit CameraViewDrawer(SceneDrawer& scene) : scene_(scene) {}
    ~CameraViewDrawer();
    CameraViewDrawer(const CameraViewDrawer&) = delete;
    CameraViewDrawer& operator=(const CameraViewDrawer&) = delete;

    // Draws every view of the list; leaves the framebuffer and viewport as they were.
    void Render(World& world, const UiDrawList& list, glm::ivec2 viewport);
    // The picture of the list's item at this index, if the last Render drew it for this list.
    const Texture* ViewOf(const UiDrawList& list, std::size_t item) const;
    // The list is drawn: no later list gets its pictures.
    void Done() { rendered_ = nullptr; }

    int lastViewCount() const { return views_; }
    // Views are drawn at most this many pixels on a side.
    static constexpr int kLargestView = 4096;

private:
    struct Target {
        GLuint framebuffer = 0;
        GLuint depth = 0;
        Texture colour;
    };
    bool Prepare(Target& target, glm::ivec2 size);

    SceneDrawer& scene_;
    std::vector<Target> targets_;
    const UiDrawList* rendered_ = nullptr; // the list of the last Render, while it is drawn
    std::vector<int> targetOfItem_;        // by item index: its target, or -1
    int views_ = 0;
};

} // namespace engine
