#pragma once

#include "engine/frontend/RgbaImage.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

struct WindowConfig {
    std::string title = "Monster School";
    int width = 1280;   // landscape by default
    int height = 720;
    bool resizable = true;
    // Samples per pixel for smooth edges; a driver without them gives plain ones. Below 0:
    // kAutoSamples on a graphics card, none on a software renderer, where each sample costs
    // as much as a pixel.
    int samples = -1;
};

// The game's window with an OpenGL 3.3 core context. One at a time; closing it (the
// destructor) shuts the video side of SDL down again.
class Window {
public:
    // The open window, or none with the reason in error (no display, no GL 3.3). Drawing
    // without a display (SDL's offscreen driver) happens only when SDL_VIDEODRIVER asks for it.
    static std::unique_ptr<Window> Open(const WindowConfig& config, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The size of the drawing surface in pixels.
    glm::ivec2 drawableSize() const;
    // Shows the frame drawn since the last swap.
    void Swap();
    // The frame drawn so far (before Swap), as shown: opaque, rows from the top.
    RgbaImage ReadPixels() const;
    // What the driver says it is, for the log.
    std::string Description() const;
    // Samples per pixel of the drawing surface (1: none).
    int samples() const { return samples_; }
    // Whether OpenGL is drawn by the processor (Mesa's llvmpipe or softpipe).
    bool SoftwareRenderer() const;

    SDL_Window* handle() const { return window_; }

    static constexpr int kMinWidth = 640;
    static constexpr int kMinHeight = 360;
    static constexpr int kAutoSamples = 4;

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int samples_ = 1;
};

} // namespace engine
