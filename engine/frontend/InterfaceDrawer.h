#pragma once

#include "engine/frontend/UiRenderer.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace engine {

class CameraViewDrawer;
class SpriteLibrary;
class TextCache;
class TextRasterizer;
class World;
struct UiDrawList;

// Draws a world's interface on top of its scene: canvases' images, fills, labels and camera views,
// then the immediate-mode pass, back to front as the toolkit lists them. Also tells the toolkit
// the screen size and how wide the real font sets a text.
class InterfaceDrawer {
public:
    InterfaceDrawer(SpriteLibrary& sprites, TextCache& texts, std::shared_ptr<TextRasterizer> rasterizer);

    bool Init(std::string& error);
    // Gives the toolkit this screen size and this font's measure (which falls back to the
    // toolkit's estimate once the frontend is gone, as the world may outlive it).
    void Prepare(World& world, glm::ivec2 viewport);
    void Draw(World& world, glm::ivec2 viewport);
    void Draw(const UiDrawList& list, glm::ivec2 viewport);
    // What draws the camera views of a world's interface before it (Draw(world, …)) and gives
    // their pictures; none: they draw nothing.
    void SetCameraViews(CameraViewDrawer* views) { views_ = views; }

    int lastItemCount() const { return items_; }

private:
    SpriteLibrary& sprites_;
    TextCache& texts_;
    std::shared_ptr<TextRasterizer> rasterizer_;
    UiRenderer renderer_;
    CameraViewDrawer* views_ = nullptr;
    int items_ = 0;
};

} // namespace engine
