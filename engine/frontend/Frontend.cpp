/*
 * Opens the window with its drawers and sound, then runs a world in it. Run repeats Frame, which
 * reads events, steps the world and draws it, and Run itself then swaps, checks whether to stop,
 * and waits for the pacer. Input comes before the step, so a frame's game code already sees that
 * frame's keys and clicks. The SDK screen pointer is shared by the drawing and the modal layer,
 * and is not owned here.
 */
#include "engine/frontend/Frontend.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/frontend/CameraViewDrawer.h"
#include "engine/frontend/InterfaceDrawer.h"
#include "engine/frontend/KeyMapping.h"
#include "engine/frontend/MixerAudio.h"
#include "engine/frontend/Png.h"
#include "engine/frontend/SceneDrawer.h"
#include "engine/frontend/SdkOverlay.h"
#include "engine/frontend/SpriteLibrary.h"
#include "engine/frontend/TextCache.h"
#include "engine/frontend/TextRasterizer.h"
#include "engine/platform/Device.h"
#include "engine/ui/PlayerInput.h"
#include "engine/ui/UiDrawList.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <thread>

namespace engine {

namespace {

// A real frame longer than this (a stall, a dragged window) counts as this long, so the game
// does not leap ahead.
constexpr double kLongestStep = 0.1;

// Seconds on a clock that never runs backwards. Its zero point is arbitrary, so only differences
// between two readings mean anything.
double Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

Frontend::Frontend() : sdkLayer_(std::make_shared<SdkLayer>(*this)) {}
// Defined here because the header only declares the types its unique_ptr members hold, and
// deleting them needs the full types.
Frontend::~Frontend() = default;

// Parts are made in order of dependence, since later ones keep using the earlier: rasterizer, text
// cache and sprites come before the drawers that take them. A failed step returns null and frees
// what was made so far. Missing sound is only logged, and audio_ then stays null.
std::unique_ptr<Frontend> Frontend::Open(const WindowConfig& config, std::string& error) {
    std::unique_ptr<Frontend> f(new Frontend());
    f->window_ = Window::Open(config, error);
    if (!f->window_) return nullptr;
    f->rasterizer_ = TextRasterizer::Open(TextRasterizer::kDefaultFont, error);
    if (!f->rasterizer_) return nullptr;
    f->texts_ = std::make_unique<TextCache>(*f->rasterizer_);
    f->sprites_ = std::make_unique<SpriteLibrary>();
    f->scene_ = std::make_unique<SceneDrawer>(*f->sprites_, *f->texts_, *f->rasterizer_);
    f->cameraViews_ = std::make_unique<CameraViewDrawer>(*f->scene_);
    f->interface_ = std::make_unique<InterfaceDrawer>(*f->sprites_, *f->texts_, f->rasterizer_);
    f->interface_->SetCameraViews(f->cameraViews_.get());
    f->sdkOverlay_ = std::make_unique<SdkOverlay>(*f->texts_, *f->rasterizer_);
    if (!f->scene_->Init(error) || !f->interface_->Init(error) || !f->sdkOverlay_->Init(error)) return nullptr;
    std::string soundError;
    f->audio_ = MixerAudio::Open(soundError);
    if (!f->audio_) Log::Warning("no sound: " + soundError);
    Log::Info("window open: " + f->window_->Description());
    return f;
}

// The SDK's cards and dialogs, as the player's input sees them.
class Frontend::SdkLayer final : public ModalLayer {
public:
    explicit SdkLayer(Frontend& frontend) : frontend_(frontend) {}
    bool IsUp() const override { return frontend_.sdkScreen_ && SdkOverlay::Modal(*frontend_.sdkScreen_); }
    void Pointer(bool down, glm::vec2 position) override {
        if (!frontend_.sdkScreen_) return;
        const glm::ivec2 pixels = frontend_.window_->drawableSize();
        if (down) frontend_.sdkOverlay_->PointerDown(*frontend_.sdkScreen_, position, pixels);
        else frontend_.sdkOverlay_->PointerUp(*frontend_.sdkScreen_, position, pixels);
    }

private:
    Frontend& frontend_;
};

void Frontend::PollEvents(World& world) {
    PlayerInput& player = PlayerInput::Of(world);
    // Set again on each poll, since the world is a parameter and may differ from the last call's.
    player.SetModalLayer(sdkLayer_);
    const glm::ivec2 pixels = window_->drawableSize();
    int windowW = 0, windowH = 0;
    SDL_GetWindowSize(window_->handle(), &windowW, &windowH);
    // Window points to drawing pixels, origin bottom left, y up.
    auto toPixels = [&](int x, int y) {
        // A window side of zero falls back to a scale of 1, which avoids dividing by zero.
        const glm::vec2 scale(windowW > 0 ? static_cast<float>(pixels.x) / static_cast<float>(windowW) : 1.0f,
                              windowH > 0 ? static_cast<float>(pixels.y) / static_cast<float>(windowH) : 1.0f);
        // The half moves to the centre of the window point before scaling. With an 800 by 600
        // window over 1600 by 1200 pixels, the top left point (0, 0) becomes (1, 1199).
        return glm::vec2((static_cast<float>(x) + 0.5f) * scale.x, static_cast<float>(pixels.y) - (static_cast<float>(y) + 0.5f) * scale.y);
    };

    player.CheckModal();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: world.RequestQuit(); break;
        case SDL_WINDOWEVENT:
            if (fixedStep_) break;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) player.OnFocus(false);
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) player.OnFocus(true);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is dropped, so a held key counts as one press until its release.
            if (e.key.repeat) break;
            if (auto key = KeyFromScancode(e.key.keysym.scancode)) player.OnKey(*key, e.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEMOTION: player.OnMouseMove(toPixels(e.motion.x, e.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (auto button = MouseButtonFromSdl(e.button.button))
                player.OnMouseButton(*button, e.type == SDL_MOUSEBUTTONDOWN, toPixels(e.button.x, e.button.y));
            break;
        default: break;
        }
    }
}

void Frontend::DrawPausedOverlay(glm::ivec2 size) {
    const glm::vec2 screen(size);
    UiDrawList list;
    list.screenSize = screen;
    UiDrawItem shade;
    // Corners run from the bottom left through top left and top right to the bottom right, with y
    // up.
    shade.corners = {glm::vec2(0.0f), glm::vec2(0.0f, screen.y), screen, glm::vec2(screen.x, 0.0f)};
    shade.bounds = Rect{0.0f, 0.0f, screen.x, screen.y};
    shade.color = kPausedShade;
    // Copied from the shade for its corners and bounds, so the text is centred on the whole
    // screen.
    UiDrawItem label = shade;
    label.kind = UiDrawKind::Text;
    label.color = glm::vec4(1.0f);
    label.text = "Paused";
    // An eighth of the height, but at least 24: 1080 gives 135, while 160 would give 20 and is
    // raised to 24.
    label.fontSize = std::max(24, size.y / 8);
    label.alignment = TextAlignment::MiddleCenter;
    label.wordWrap = false;
    list.items = {shade, label};
    interface_->Draw(list, size);
}

// Later layers cover earlier ones, so the paused label lies even over the SDK's cards. The text
// cache's frame ends last, after everything that draws text from it.
void Frontend::Draw(World& world) {
    const glm::ivec2 size = window_->drawableSize();
    scene_->Draw(world, size);
    interface_->Draw(world, size);
    if (sdkScreen_) sdkOverlay_->Draw(*sdkScreen_, size);
    if (PlayerInput::Of(world).pausedByPlayer()) DrawPausedOverlay(size);
    texts_->EndFrame();
}

int Frontend::drawnMeshes() const { return scene_->lastCounts().meshes; }

void Frontend::Frame(World& world, Ticks realStep, const std::function<void(Ticks)>& step) {
    // The backend is replaced only when the world does not use this one yet, not on every frame.
    if (audio_ && &AudioService::Of(world).backend() != audio_.get()) AudioService::Of(world).SetBackend(audio_);
    PollEvents(world);
    if (world.quitRequested()) return;
    const glm::ivec2 size = window_->drawableSize();
    // The screen size and the interface are brought up to date before the step, so game code
    // running in it works with the current window size.
    Device::Current().SetScreenSize(size.x, size.y);
    interface_->Prepare(world, size);
    if (step) step(realStep);
    else world.Step(realStep);
    Draw(world);
}

FrontendResult Frontend::Run(World& world, const FrontendRun& run) {
    // A screenshot needs both a path and a time; with only one of them the run is an ordinary one.
    const bool screenshot = !run.screenshotPath.empty() && run.screenshotAt;
    fixedStep_ = run.fixedStep || screenshot;
    sdkScreen_ = run.sdkScreen;
    // Compared with the world's own unscaled clock, not with time since Run began: a world already
    // at 5 s with stopAfter 3 ends after its first frame. The -1 stands for no limit.
    const Ticks stopAt = run.stopAfter ? TicksFromSeconds(*run.stopAfter) : -1;
    const Ticks shotAt = screenshot ? TicksFromSeconds(*run.screenshotAt) : -1;
    double last = Now();
    for (;;) {
        // Read anew each frame, because the game may change its rate while running. A rate of zero
        // or less counts as 60, so the pacer is always given a positive one.
        const int fps = world.time().targetFrameRate > 0 ? world.time().targetFrameRate : 60;
        Ticks step = TicksPerFrame(fps);
        if (!fixedStep_) {
            const double now = Now();
            // After a stall of 2.5 s the game advances by 0.1 s, and the rest is dropped because
            // last moves on to now.
            step = TicksFromSeconds(std::clamp(now - last, 0.0, kLongestStep));
            last = now;
        }
        Frame(world, step, run.step);

        // Taken before the swap, after which the back buffer's contents are undefined. This test
        // also precedes the time limit, so when both fall due in one frame the screenshot is still
        // written.
        if (screenshot && world.time().unscaledTime >= shotAt) {
            std::string error;
            if (!Png::WriteFile(run.screenshotPath, window_->ReadPixels(), error)) {
                Log::Error("screenshot: " + error);
                return FrontendResult::ScreenshotFailed;
            }
            Log::Info("screenshot written to " + run.screenshotPath);
            return FrontendResult::ScreenshotWritten;
        }
        window_->Swap();
        if (world.quitRequested()) return FrontendResult::Quit;
        if (stopAt >= 0 && world.time().unscaledTime >= stopAt) return FrontendResult::TimeUp;

        if (!screenshot) {
            // Does nothing while the rate is unchanged; a new rate restarts the schedule. At 60
            // the first wait is a full period of about 16.7 ms, and a next frame that takes 5 ms
            // then waits about 11.7 ms.
            pacer_.SetTargetFrameRate(fps);
            const double wait = pacer_.WaitAfterFrame(Now());
            if (wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        }
    }
}

} // namespace engine
