/*
 * Opens an SDL window with an OpenGL 3.3 core context and reports failures as text. Open checks
 * for a display, starts SDL video, creates window and context with the wanted multisampling, and
 * may do so again without it on a software renderer. The Window object takes over the handles as
 * they are made, so an early return cleans up through its destructor. Drawing, ReadPixels and Swap
 * then work on the context left current.
 */
#include "engine/frontend/Window.h"

#include <SDL.h>
#include <cstdlib>
#include <epoxy/gl.h>

namespace engine {

namespace {
bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    // A variable set to an empty text counts as not set.
    return value && *value;
}
} // namespace

std::unique_ptr<Window> Window::Open(const WindowConfig& config, std::string& error) {
    // Without a display SDL falls back to drawing off screen, which would leave a player
    // looking at nothing; that driver serves only when asked for by name.
    const bool driverChosen = Set("SDL_VIDEODRIVER");
    if (!driverChosen && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) {
        error = "no display (DISPLAY is not set)";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return nullptr;
    }
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!driverChosen && (driver == "offscreen" || driver == "dummy")) {
        // No Window exists yet whose destructor would undo the start of the video system, so it is
        // undone here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "no display (only SDL's " + driver + " driver started)";
        return nullptr;
    }
    std::unique_ptr<Window> w(new Window());
    // These attributes are requests that SDL reads when it creates the window and context, so they
    // must be set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
    auto create = [&](int samples) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 1 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 1 ? samples : 0);
        return SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                                config.height, flags);
    };
    auto open = [&](int samples) {
        w->window_ = create(samples);
        // Some drivers offer no multisampled format; a plain window is better than none.
        if (!w->window_ && samples > 1) w->window_ = create(1);
        if (!w->window_) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            return false;
        }
        SDL_SetWindowMinimumSize(w->window_, kMinWidth, kMinHeight);
        w->context_ = SDL_GL_CreateContext(w->window_);
        if (!w->context_) {
            error = std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError();
            return false;
        }
        SDL_GL_MakeCurrent(w->window_, w->context_);
        int buffers = 0, got = 0;
        SDL_GL_GetAttribute(SDL_GL_MULTISAMPLEBUFFERS, &buffers);
        SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &got);
        // Keeps what the driver granted, not what was asked: a request for 4 that yields no sample
        // buffer is stored as 1.
        w->samples_ = buffers > 0 && got > 1 ? got : 1;
        return true;
    };
    // A negative setting means automatic; only then may the count be lowered below for a software
    // renderer.
    const int wanted = config.samples >= 0 ? config.samples : kAutoSamples;
    if (!open(wanted)) return nullptr;  // the destructor shuts video down
    // The renderer's name can be read only with a context current, so the first window has to be
    // opened before this can be decided. The sample count is fixed at creation, hence a new
    // window.
    if (config.samples < 0 && w->samples_ > 1 && w->SoftwareRenderer()) {
        // A software renderer pays for every sample; its frame budget goes to the scene.
        SDL_GL_DeleteContext(w->context_);
        SDL_DestroyWindow(w->window_);
        // Cleared before the second try, so that if it fails the destructor does not free the old
        // handles twice.
        w->context_ = nullptr;
        w->window_ = nullptr;
        if (!open(1)) return nullptr;
    }
    // The frontend paces frames itself, so a slow display cannot hold the game's clock.
    SDL_GL_SetSwapInterval(0);
    // The version comes as major * 10 + minor, so 21 is reported as "2.1".
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 is needed; the driver offers " + std::to_string(epoxy_gl_version() / 10) + "." +
                std::to_string(epoxy_gl_version() % 10);
        return nullptr;
    }
    return w;
}

Window::~Window() {
    // The context goes before the window it was made for, and the video system last.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::drawableSize() const {
    int w = 0, h = 0;
    // On a high-DPI display this can exceed the window's size: a window of 800 x 600 may have 1600
    // x 1200 pixels.
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

RgbaImage Window::ReadPixels() const {
    const glm::ivec2 size = drawableSize();
    RgbaImage image(size.x, size.y);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Reads the back buffer, so call this after drawing and before Swap, which leaves its contents
    // undefined.
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // OpenGL returns the bottom row first, while pictures here hold the top row first.
    image.FlipRows();
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;  // as shown: opaque
    return image;
}

bool Window::SoftwareRenderer() const {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString gives null when it fails; the empty name then matches nothing and the renderer
    // counts as hardware.
    const std::string name = renderer ? renderer : "";
    return name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos ||
           name.find("Software") != std::string::npos;
}

std::string Window::Description() const {
    auto text = [](GLenum name) {
        const auto* s = reinterpret_cast<const char*>(glGetString(name));
        return s ? std::string(s) : std::string("?");
    };
    // The sample count is mentioned only when multisampling is on.
    return "OpenGL " + text(GL_VERSION) + " on " + text(GL_RENDERER) + (samples_ > 1 ? ", " + std::to_string(samples_) + "x multisampled" : "");
}

} // namespace engine
