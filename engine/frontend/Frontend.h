#pragma once

#include "engine/core/Ticks.h"
#include "engine/frontend/FramePacer.h"
#include "engine/frontend/Window.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class CameraViewDrawer;
class InterfaceDrawer;
class MixerAudio;
class SceneDrawer;
class SdkOverlay;
class SpriteLibrary;
class TextCache;
class TextRasterizer;
class World;

namespace sdk {
class SimulatedScreen;
}

// How a window run goes.
struct FrontendRun {
    std::optional<double> stopAfter;  // seconds of game time (unscaled)
    std::string screenshotPath;       // write the frame at screenshotAt, then stop
    std::optional<double> screenshotAt;
    // Steps of 1/targetFrameRate instead of the real time between frames, and no pausing on
    // focus changes, so the run comes out the same on any machine (scripted runs).
    bool fixedStep = false;
    // Runs one frame of the game (the app's SDK clocks, input script and world); none: the
    // world's own Step.
    std::function<void(Ticks)> step;
    // What the simulated SDKs show (ads, the consent form), drawn over the game; none: nothing.
    sdk::SimulatedScreen* sdkScreen = nullptr;
};

enum class FrontendResult { Quit, TimeUp, ScreenshotWritten, ScreenshotFailed };

// The desktop frontend: a window that shows a world and feeds it the player's keyboard and
// mouse. Each frame it reads the window's events, steps the world, draws the world's scene
// and then its interface, and paces itself to the world's target frame rate.
//
// Its sound output becomes the world's audio backend (on a silent device when the machine has
// none). Keys, the mouse and the window's focus go through the world's PlayerInput, as input
// scripts' do: to the input bindings and the interface, with F9 and leaving the window pausing
// the application; while the player holds a pause, a "Paused" label over the dimmed game says
// so. Closing the window asks the world to quit.
//
// Over the interface it draws what the simulated SDKs show. While they show a full-screen card
// or a dialog, the mouse clicks those and no key or mouse input reaches the game.
//
// A fixed-step run (screenshots, input scripts) ignores the focus and steps by the target
// frame rate, so it comes out the same however slow the drawing; a screenshot run also
// skips the pacing.
class Frontend {
public:
    // The open frontend, or none with the reason in error.
    static std::unique_ptr<Frontend> Open(const WindowConfig& config, std::string& error);
    ~Frontend();
    Frontend(const Frontend&) = delete;
    Frontend& operator=(const Frontend&) = delete;

    FrontendResult Run(World& world, const FrontendRun& run);

    // The SDK screen later frames draw and click (Run shows its run's).
    void ShowSdkScreen(sdk::SimulatedScreen* screen) { sdkScreen_ = screen; }
    // One frame by hand (tests): events, step, draw; no swap or pacing.
    void Frame(World& world, Ticks realStep, const std::function<void(Ticks)>& step = {});
    // The frame drawn last, as shown.
    RgbaImage Capture() const { return window_->ReadPixels(); }
    Window& window() { return *window_; }
    // How many meshes the last frame's 3D scene drew.
    int drawnMeshes() const;
    SdkOverlay& sdkOverlay() { return *sdkOverlay_; }
    // None when not even a silent device could be had.
    MixerAudio* audio() { return audio_.get(); }

    bool fixedStepRun() const { return fixedStep_; }

    // Dims the game under the "Paused" label while the player holds a pause.
    static constexpr glm::vec4 kPausedShade{0.0f, 0.0f, 0.0f, 0.6f};

private:
    Frontend();
    class SdkLayer;

    void PollEvents(World& world);
    void Draw(World& world);
    void DrawPausedOverlay(glm::ivec2 size);

    std::unique_ptr<Window> window_;
    std::shared_ptr<TextRasterizer> rasterizer_;
    std::unique_ptr<TextCache> texts_;
    std::unique_ptr<SpriteLibrary> sprites_;
    std::unique_ptr<SceneDrawer> scene_;
    std::unique_ptr<CameraViewDrawer> cameraViews_;
    std::unique_ptr<InterfaceDrawer> interface_;
    std::unique_ptr<SdkOverlay> sdkOverlay_;
    sdk::SimulatedScreen* sdkScreen_ = nullptr;
    std::shared_ptr<SdkLayer> sdkLayer_;
    std::shared_ptr<MixerAudio> audio_;
    FramePacer pacer_;
    bool fixedStep_ = false;
};

} // namespace engine
