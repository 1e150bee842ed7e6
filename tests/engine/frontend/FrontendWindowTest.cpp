// Runs with a display: under scripts/test (and CI) through with-display.sh, which starts a
// virtual X server with Mesa's software OpenGL.

#include "WindowPixels.h"

#include "engine/character/CharacterTypes.h"
#include "engine/character/WalkingCharacter.h"
#include "engine/content/TypeRegistry.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/frontend/Frontend.h"
#include "engine/frontend/Png.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputService.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/frontend/SdkOverlay.h"
#include "engine/sdk/SimulationContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Gui.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"
#include "engine/ui/UiTypes.h"

#include <SDL.h>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <gtest/gtest.h>

namespace {

using engine::FrontendResult;
using engine::RgbaImage;

using test::Near;
using test::Spot;

// Pixels of the fixed test scene at 1280 x 720, rows from the top.
constexpr glm::ivec3 kSky{128, 179, 230};
constexpr glm::ivec3 kButton{10, 64, 250};   // the blue button sprite's face, tinted by its image
constexpr glm::ivec3 kTimer{255, 51, 51};

// The gold material: a lit, textured yellow.
testing::AssertionResult Golden(const RgbaImage& image, Spot spot) {
    const glm::ivec3 p(glm::ivec4(image.At(spot.at.x, spot.at.y)));
    if (p.r > 140 && p.g > 100 && p.b < 90 && p.r > p.g && p.g > p.b + 40) return testing::AssertionSuccess();
    return testing::AssertionFailure() << spot.what << " at (" << spot.at.x << ", " << spot.at.y << ") is (" << p.r << ", " << p.g
                                       << ", " << p.b << "), not gold";
}

using test::Count;

// Gives its object's walking character the player's input: movement from the keys and the
// active device's left stick, look from the mouse, and Jump.
class PlayerWalker : public engine::Component {
public:
    void OnCreate() override {
        auto* character = gameObject().GetComponent<engine::WalkingCharacter>();
        if (!character) return;
        auto movement = [] {
            glm::vec2 move = engine::Input::movement();
            if (const engine::InputDevice* device = engine::Input::activeDevice()) move += device->leftStick;
            const float length = glm::length(move);
            return length > 1.0f ? move / length : move;
        };
        character->inputActions = {movement, [] { return engine::Input::mouseLook(); },
                                   [] { return engine::Input::GetButtonDown("Jump"); }};
    }
};

// The window test's scene lives with the test, not in the game's content.
bool LoadTestSceneFile(engine::World& world, engine::Scene& scene, const std::string& name, std::string& error) {
    const std::string file = std::string(FRONTEND_TEST_DATA) + "/scenes/" + name + ".json";
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        engine::LoadContext ctx(file);
        engine::BuildSceneObjects(world, scene, engine::ParseContentJson(text.str(), file), ctx);
    } catch (const engine::ContentError& e) {
        error = e.what();
        return false;
    }
    return true;
}

// An on-screen log drawn with the immediate-mode pass: a dark box at the top right with a
// green line in it.
class DebugOverlay : public engine::Component, public engine::GuiHandler {
public:
    void OnGui(engine::Gui& gui) override {
        engine::GuiStyle box;
        box.background = {0.1f, 0.1f, 0.1f, 1.0f};
        box.padding = {10, 10, 10, 10};
        gui.BeginArea({900, 250, 300, 120}, box);
        engine::GuiStyle line;
        line.fontSize = 24;
        line.textColor = {0.2f, 1.0f, 0.2f, 1.0f};
        gui.Label("<b>log</b> ready", line);
        gui.EndArea();
    }
};

// The component types of the test scene.
void RegisterSceneTypes() {
    engine::RegisterRenderTypes();
    engine::RegisterUiTypes();
    engine::RegisterPhysicsTypes();
    engine::RegisterCharacterTypes();
    engine::RegisterComponent<PlayerWalker>("Test.PlayerWalker");
}

void LoadTestScene(engine::World& world) {
    engine::Log::SetConsoleEnabled(false);
    engine::ContentRoot::Set(MS_CONTENT_DIR);
    world.SetSceneLoader(LoadTestSceneFile);
    ASSERT_TRUE(world.LoadSceneNow("FrontendTestScene")) << world.lastSceneError();
}

class FrontendWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterSceneTypes(); }

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LoadTestScene(world));
        std::string error;
        frontend = engine::Frontend::Open(engine::WindowConfig{}, error);
        ASSERT_TRUE(frontend) << error;
        ASSERT_EQ(frontend->window().drawableSize(), glm::ivec2(1280, 720));
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) frontend->Frame(world, engine::TicksPerFrame(60));
    }

    // An event at a window position (points from the top left), as SDL reports the mouse.
    void PushMouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = SDL_GetWindowID(frontend->window().handle());
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.windowID = SDL_GetWindowID(frontend->window().handle());
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
    void PushKey(Uint32 type, SDL_Scancode code) {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = SDL_GetWindowID(frontend->window().handle());
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = code;
        SDL_PushEvent(&e);
    }
    void PushWindow(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(frontend->window().handle());
        e.window.event = static_cast<Uint8>(id);
        SDL_PushEvent(&e);
    }

    engine::World world;
    std::unique_ptr<engine::Frontend> frontend;
};

TEST_F(FrontendWindow, TheTestSceneDrawsEachThingWhereItBelongs) {
    Frames(10);
    const RgbaImage shot = frontend->Capture();
    ASSERT_EQ(shot.width, 1280);
    ASSERT_EQ(shot.height, 720);

    // The scene: sky above, the gold box in front of the camera, the lit ground below.
    EXPECT_TRUE(Near(shot, {"sky", {640, 60}}, kSky));
    EXPECT_TRUE(Golden(shot, {"gold box", {640, 360}}));
    EXPECT_TRUE(Golden(shot, {"gold box, left edge", {560, 300}}));
    EXPECT_TRUE(Near(shot, {"beside the gold box", {520, 300}}, kSky));
    const glm::ivec3 ground(glm::ivec4(shot.At(200, 690)));
    EXPECT_TRUE(ground.g > ground.r + 40 && ground.g > ground.b + 40) << "ground is (" << ground.r << ", " << ground.g << ", " << ground.b << ")";
    // The crate is lit from above, its face brown; its outline is switched on.
    const glm::ivec3 crate(glm::ivec4(shot.At(880, 385)));
    EXPECT_TRUE(crate.r > crate.g && crate.g > crate.b && crate.r < 200) << "crate is (" << crate.r << ", " << crate.g << ", " << crate.b << ")";
    EXPECT_GT(Count(shot, {800, 300, 180, 170}, [](glm::ivec3 p) { return p.r > 200 && p.g < 110 && p.b > 150; }), 100);
    // The sign above the box: white letters over the sky.
    EXPECT_GT(Count(shot, {500, 200, 280, 50}, [](glm::ivec3 p) { return p.r > 240 && p.g > 240 && p.b > 240; }), 150);

    // The button, its label in white over it.
    EXPECT_TRUE(Near(shot, {"button", {520, 610}}, kButton));
    EXPECT_TRUE(Near(shot, {"button, right end", {770, 610}}, kButton));
    EXPECT_GT(Count(shot, {580, 590, 120, 40}, [](glm::ivec3 p) { return p.r > 240 && p.g > 240 && p.b > 240; }), 150);

    // The timer's radial fill: three quarters clockwise from the top leave the upper left empty.
    EXPECT_TRUE(Near(shot, {"timer, upper right", {1170, 100}}, kTimer));
    EXPECT_TRUE(Near(shot, {"timer, lower right", {1170, 160}}, kTimer));
    EXPECT_TRUE(Near(shot, {"timer, lower left", {1110, 160}}, kTimer));
    EXPECT_TRUE(Near(shot, {"timer, upper left (unfilled)", {1110, 100}}, kSky));

    // "Gold <color=#ff0000>42</color>": white letters, then red ones.
    EXPECT_GT(Count(shot, {20, 40, 85, 40}, [](glm::ivec3 p) { return p.r > 240 && p.g > 240 && p.b > 240; }), 80);
    EXPECT_EQ(Count(shot, {20, 40, 85, 40}, [](glm::ivec3 p) { return p.r > 200 && p.g < 60 && p.b < 60; }), 0);
    EXPECT_GT(Count(shot, {110, 40, 60, 40}, [](glm::ivec3 p) { return p.r > 200 && p.g < 60 && p.b < 60; }), 60);
}

TEST_F(FrontendWindow, TheImmediateModePassDrawsOnTop) {
    world.CreateObject("Debug").AddComponent<DebugOverlay>();
    Frames(2);
    const RgbaImage shot = frontend->Capture();
    // Gui rectangles are from the top left, as the rows of the picture.
    EXPECT_TRUE(Near(shot, {"log box", {1190, 360}}, {26, 26, 26}));
    EXPECT_TRUE(Near(shot, {"beside the log box", {1210, 300}}, kSky));
    EXPECT_GT(Count(shot, {905, 255, 200, 40}, [](glm::ivec3 p) { return p.g > 200 && p.r < 100 && p.b < 100; }), 60);
}

TEST_F(FrontendWindow, AScreenshotRunWritesTheFrameAtItsTime) {
    const std::string path = ::testing::TempDir() + "frontend-shot.png";
    engine::FrontendRun run;
    run.screenshotPath = path;
    run.screenshotAt = 0.25;
    EXPECT_EQ(frontend->Run(world, run), FrontendResult::ScreenshotWritten);
    EXPECT_TRUE(frontend->fixedStepRun());
    // Fixed steps: exactly a quarter of a second of frames, however slow the drawing.
    EXPECT_EQ(world.time().frameCount, 15);
    std::string error;
    auto shot = engine::Png::ReadFile(path, error);
    ASSERT_TRUE(shot) << error;
    EXPECT_TRUE(Golden(*shot, {"gold box", {640, 360}}));
    EXPECT_TRUE(Near(*shot, {"button", {520, 610}}, kButton));

    run.screenshotPath = "/no/such/folder/shot.png";
    EXPECT_EQ(frontend->Run(world, run), FrontendResult::ScreenshotFailed);
}

TEST_F(FrontendWindow, TheMouseClicksInterfaceButtons) {
    Frames(2);
    auto* confetti = world.FindObject("Confetti")->GetComponent<engine::ParticleSystem>();
    ASSERT_FALSE(confetti->isPlaying());
    // A press beside the button and a release on it is no click.
    PushMouse(SDL_MOUSEBUTTONDOWN, 300, 610);
    PushMouse(SDL_MOUSEMOTION, 640, 610);
    PushMouse(SDL_MOUSEBUTTONUP, 640, 610);
    Frames(1);
    EXPECT_FALSE(confetti->isPlaying());
    // Window rows go down, the interface's up: a press on the button's row, 110 pixels from
    // the bottom, reaches it.
    PushMouse(SDL_MOUSEBUTTONDOWN, 700, 630);
    PushMouse(SDL_MOUSEBUTTONUP, 700, 630);
    Frames(1);
    EXPECT_TRUE(confetti->isPlaying());
    auto& input = engine::InputService::Of(world);
    EXPECT_EQ(input.mousePosition(), glm::vec2(700.5f, 89.5f));
}

TEST_F(FrontendWindow, KeysReachTheBindings) {
    auto& input = engine::InputService::Of(world);
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_W);
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
    Frames(1);
    EXPECT_EQ(input.movement(), glm::vec2(0.0f, 1.0f));
    EXPECT_TRUE(input.GetButtonDown("Jump"));
    PushKey(SDL_KEYUP, SDL_SCANCODE_W);
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_LEFT);
    Frames(1);
    EXPECT_EQ(input.movement(), glm::vec2(-1.0f, 0.0f));
    EXPECT_FALSE(input.GetButtonDown("Jump"));
    EXPECT_TRUE(input.GetButton("Jump"));
}

// The walker stands on the ground; held keys walk it at 2 units a second.
TEST_F(FrontendWindow, TheKeyboardWalksTheCharacter) {
    engine::Transform& walker = world.FindObject("Walker")->transform();
    Frames(10);  // settle on the ground
    const glm::vec3 start = walker.position();
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_W);
    Frames(30);
    PushKey(SDL_KEYUP, SDL_SCANCODE_W);
    Frames(5);
    const glm::vec3 walked = walker.position() - start;
    EXPECT_NEAR(walked.z, 1.0f, 0.1f);
    EXPECT_NEAR(walked.x, 0.0f, 1e-3f);
    EXPECT_NEAR(walked.y, 0.0f, 1e-3f);
}

// The on-screen stick sits 140 pixels from the left, 130 from the bottom; its range is 60.
TEST_F(FrontendWindow, DraggingTheOnScreenStickWithTheMouseWalksTheCharacter) {
    engine::Transform& walker = world.FindObject("Walker")->transform();
    auto& input = engine::InputService::Of(world);
    Frames(10);
    const glm::vec3 start = walker.position();
    PushMouse(SDL_MOUSEBUTTONDOWN, 140, 590);
    PushMouse(SDL_MOUSEMOTION, 140, 560);
    PushMouse(SDL_MOUSEMOTION, 140, 500);  // past the range: full deflection
    Frames(1);
    EXPECT_NEAR(input.device().leftStick.x, 0.0f, 0.01f);  // the mouse is read at pixel centres
    EXPECT_NEAR(input.device().leftStick.y, 1.0f, 1e-3f);
    Frames(29);
    PushMouse(SDL_MOUSEBUTTONUP, 140, 500);
    Frames(5);
    EXPECT_EQ(input.device().leftStick, glm::vec2(0.0f)) << "the released stick centres";
    EXPECT_NEAR(walker.position().z - start.z, 1.0f, 0.1f);
}

// What the game reads of the right stick in each frame's update.
class LookWatcher : public engine::Component {
public:
    glm::vec2 seen{0.0f};
    void OnUpdate() override { seen = engine::Input::activeDevice()->rightStick; }
};

// The touch scheme from a desk: the movement keys set the left stick, and a drag that starts on
// no interface element looks around with the right stick, its motion of each frame over 12
// pixels; one that starts on the on-screen stick leaves the right stick alone.
TEST_F(FrontendWindow, KeysAndAMouseDragOnNoControlWorkTheTouchSticks) {
    auto& input = engine::InputService::Of(world);
    auto& ui = world.Service<engine::UiService>();
    auto& look = world.CreateObject("Look").AddComponent<LookWatcher>();
    Frames(1);
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_D);
    Frames(1);
    EXPECT_EQ(input.device().leftStick, glm::vec2(1.0f, 0.0f));
    PushKey(SDL_KEYUP, SDL_SCANCODE_D);
    Frames(1);
    EXPECT_EQ(input.device().leftStick, glm::vec2(0.0f));

    ASSERT_EQ(ui.Raycast({900.5f, 359.5f}), nullptr) << "an empty spot of the screen";
    PushMouse(SDL_MOUSEBUTTONDOWN, 900, 360);
    PushMouse(SDL_MOUSEMOTION, 906, 357);  // 6 right, 3 up
    Frames(1);
    EXPECT_NEAR(look.seen.x, 0.5f, 1e-4f);
    EXPECT_NEAR(look.seen.y, 0.25f, 1e-4f);
    Frames(1);
    EXPECT_EQ(look.seen, glm::vec2(0.0f)) << "a finger held still";
    PushMouse(SDL_MOUSEMOTION, 960, 357);
    Frames(1);
    EXPECT_EQ(look.seen, glm::vec2(1.0f, 0.0f)) << "a flick is full deflection";
    PushMouse(SDL_MOUSEBUTTONUP, 960, 357);
    Frames(1);
    EXPECT_EQ(look.seen, glm::vec2(0.0f));

    PushMouse(SDL_MOUSEBUTTONDOWN, 140, 590);  // on the on-screen stick
    PushMouse(SDL_MOUSEMOTION, 160, 560);
    Frames(1);
    EXPECT_EQ(look.seen, glm::vec2(0.0f));
    EXPECT_GT(input.device().leftStick.y, 0.3f);
    PushMouse(SDL_MOUSEBUTTONUP, 160, 560);
    Frames(1);
}

TEST_F(FrontendWindow, AnInputScriptWalksTheCharacter) {
    std::string error;
    auto script = engine::InputScript::Parse("0.2 key down D\n0.7 key up D\n1.0 key down LeftArrow\n1.25 key up LeftArrow\n", error);
    ASSERT_TRUE(script) << error;
    engine::InputScriptPlayer player(world, std::move(*script));
    engine::Transform& walker = world.FindObject("Walker")->transform();
    const float x0 = walker.position().x;
    for (int i = 0; i < 60; ++i) frontend->Frame(world, engine::TicksPerFrame(60), [&](engine::Ticks step) { player.Step(step); });
    EXPECT_NEAR(walker.position().x - x0, 1.0f, 0.1f) << "half a second to the right";
    for (int i = 0; i < 30; ++i) frontend->Frame(world, engine::TicksPerFrame(60), [&](engine::Ticks step) { player.Step(step); });
    EXPECT_NEAR(walker.position().x - x0, 0.5f, 0.1f) << "then a quarter of a second back";
    EXPECT_TRUE(player.finished());
}

TEST_F(FrontendWindow, FocusLossAndF9PauseAndResume) {
    std::vector<bool> notices;
    world.onApplicationPause.Add([&](bool paused) { notices.push_back(paused); });
    auto& input = engine::InputService::Of(world);
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_D);
    Frames(1);
    const auto frames = world.time().frameCount;

    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    Frames(3);
    EXPECT_TRUE(world.applicationPaused());
    EXPECT_EQ(world.time().frameCount, frames) << "no frames run while paused";
    EXPECT_FALSE(input.GetKey(engine::Key::D)) << "a key held when the focus went is let go";
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    Frames(1);
    EXPECT_FALSE(world.applicationPaused());

    PushKey(SDL_KEYDOWN, SDL_SCANCODE_F9);
    Frames(1);
    EXPECT_TRUE(world.applicationPaused());
    // Paused by hand, coming back to the window does not resume.
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    Frames(1);
    EXPECT_TRUE(world.applicationPaused());
    PushKey(SDL_KEYUP, SDL_SCANCODE_F9);
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_F9);
    Frames(1);
    EXPECT_FALSE(world.applicationPaused());
    EXPECT_EQ(notices, (std::vector<bool>{true, false, true, false}));
}

// A pause by hand or by leaving the window dims the game under a "Paused" label until it ends.
TEST_F(FrontendWindow, APauseShowsThePausedOverlayUntilResumed) {
    const glm::ivec3 dimmedSky(glm::vec3(kSky) * (1.0f - engine::Frontend::kPausedShade.a) + 0.5f);
    auto label = [](const RgbaImage& shot) {
        return Count(shot, {440, 280, 400, 160}, [](glm::ivec3 p) { return p.r > 240 && p.g > 240 && p.b > 240; });
    };
    Frames(1);
    EXPECT_TRUE(Near(frontend->Capture(), {"sky", {100, 100}}, kSky));
    // Lit faces of the scene may already be white there: the label adds to what the game shows.
    const int unpaused = label(frontend->Capture());

    const struct {
        const char* how;
        std::function<void()> pause, resume;
    } ways[] = {
        {"F9", [&] { PushKey(SDL_KEYDOWN, SDL_SCANCODE_F9); }, [&] { PushKey(SDL_KEYUP, SDL_SCANCODE_F9); PushKey(SDL_KEYDOWN, SDL_SCANCODE_F9); }},
        {"leaving the window", [&] { PushWindow(SDL_WINDOWEVENT_FOCUS_LOST); }, [&] { PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        way.pause();
        Frames(3);
        ASSERT_TRUE(world.applicationPaused());
        RgbaImage shot = frontend->Capture();
        EXPECT_TRUE(Near(shot, {"sky, dimmed", {100, 100}}, dimmedSky));
        EXPECT_GT(label(shot), unpaused + 400) << "the label";
        way.resume();
        Frames(1);
        EXPECT_FALSE(world.applicationPaused());
        shot = frontend->Capture();
        EXPECT_TRUE(Near(shot, {"sky", {100, 100}}, kSky));
        EXPECT_EQ(label(shot), unpaused);
    }
    // An ad's pause is not the player's: the card shows, not the label.
    world.SetApplicationPaused(true);
    Frames(1);
    EXPECT_TRUE(Near(frontend->Capture(), {"sky", {100, 100}}, kSky));
}

// An input script's mouse and keys take the window's own path: a scripted click presses the
// interface's button and a scripted F9 pauses, with its overlay, and resumes.
TEST_F(FrontendWindow, AScriptedClickAndF9DoWhatRealOnesDo) {
    std::string error;
    auto script = engine::InputScript::Parse(
        "0.1 mouse at 700.5 89.5\n0.15 mouse down left\n0.2 mouse up left\n"
        "0.5 key down F9\n0.55 key up F9\n1.0 key down F9\n1.05 key up F9\n",
        error);
    ASSERT_TRUE(script) << error;
    engine::InputScriptPlayer player(world, std::move(*script));
    auto* confetti = world.FindObject("Confetti")->GetComponent<engine::ParticleSystem>();
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) frontend->Frame(world, engine::TicksPerFrame(60), [&](engine::Ticks step) { player.Step(step); });
    };
    frames(13);
    EXPECT_TRUE(confetti->isPlaying());
    frames(20);
    EXPECT_TRUE(world.applicationPaused());
    EXPECT_GT(Count(frontend->Capture(), {440, 280, 400, 160}, [](glm::ivec3 p) { return p.r > 240 && p.g > 240 && p.b > 240; }), 400)
        << "the \"Paused\" label";
    frames(30);
    EXPECT_FALSE(world.applicationPaused());
    EXPECT_TRUE(player.finished());
}

TEST_F(FrontendWindow, ClosingTheWindowQuits) {
    bool quit = false;
    world.onQuit.Add([&] { quit = true; });
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    EXPECT_EQ(frontend->Run(world, {}), FrontendResult::Quit);
    EXPECT_TRUE(quit);
}

} // namespace

namespace {

// The app keeps its world after the window closes (to save): what the frontend lent the
// world must not dangle.
TEST_F(FrontendWindow, TheWorldOutlivesTheFrontend) {
    Frames(1);
    auto& ui = world.Service<engine::UiService>();
    const glm::vec2 measured = ui.textMeasurer()("Gold 42", 36, 0.0f);
    frontend.reset();
    EXPECT_EQ(ui.textMeasurer()("Gold 42", 36, 0.0f), engine::EstimateTextSize("Gold 42", 36, 0.0f));
    EXPECT_NE(measured, glm::vec2(0.0f));
    world.StepFrames(3);  // and the world, with its sound backend, goes on headless
    (void)ui.Gather();
}

} // namespace

namespace {

constexpr glm::ivec3 kPanel{20, 20, 26};
constexpr glm::ivec3 kCountdown{64, 64, 71};
constexpr glm::ivec3 kCloseButton{235, 235, 235};

engine::sdk::SimulationSettings TwoSecondCards() {
    engine::sdk::SimulationSettings settings;
    settings.cardCountdown = engine::TicksFromSeconds(2);
    return settings;
}

// The window drawing a simulated SDK screen that the frames advance, as the app runs it.
class SdkScreenWindow : public FrontendWindow {
protected:
    void SetUp() override {
        FrontendWindow::SetUp();
        if (frontend) frontend->ShowSdkScreen(&sdk.screen());
    }
    void SdkFrames(int n) {
        for (int i = 0; i < n; ++i)
            frontend->Frame(world, engine::TicksPerFrame(60), [&](engine::Ticks step) {
                sdk.Advance(step);
                world.Step(step);
            });
    }
    engine::SdkOverlayLayout Layout() { return frontend->sdkOverlay().LayOut(sdk.screen(), {1280, 720}); }
    // A picture's spot (rows from the top) of a point in screen pixels (origin bottom left).
    static glm::ivec2 ImageAt(glm::vec2 pixel) { return {static_cast<int>(pixel.x), 720 - 1 - static_cast<int>(pixel.y)}; }
    static glm::vec2 Centre(const engine::PixelRect& r) { return (r.min + r.max) * 0.5f; }
    void Press(glm::vec2 pixel) { PushMouse(SDL_MOUSEBUTTONDOWN, ImageAt(pixel).x, ImageAt(pixel).y); }
    void Release(glm::vec2 pixel) { PushMouse(SDL_MOUSEBUTTONUP, ImageAt(pixel).x, ImageAt(pixel).y); }
    void Click(glm::vec2 pixel) {
        Press(pixel);
        Release(pixel);
    }

    engine::sdk::SimulationContext sdk{engine::sdk::SdkHost::ForWorld(world), TwoSecondCards()};
};

TEST_F(SdkScreenWindow, AFullScreenCardHidesTheGameAndClosesOnlyOnceItsCountdownIsOver) {
    bool closed = false;
    ASSERT_TRUE(sdk.screen().ShowCard(engine::sdk::CardKind::Rewarded, "Rewarded ad", "Test Exchange", {{}, [&] { closed = true; }}));
    auto* confetti = world.FindObject("Confetti")->GetComponent<engine::ParticleSystem>();
    auto& input = engine::InputService::Of(world);
    SdkFrames(1);
    const auto layout = Layout();
    ASSERT_TRUE(layout.card);
    const glm::vec2 close = Centre(layout.card->closeButton);
    const glm::vec2 closeCorner = layout.card->closeButton.min + glm::vec2(4.0f);

    RgbaImage shot = frontend->Capture();
    for (Spot spot : {Spot{"sky", {100, 100}}, Spot{"interface button", {520, 610}}, Spot{"ground", {200, 690}},
                      Spot{"below the gold box's middle", {640, 500}}})
        EXPECT_TRUE(Near(shot, spot, kPanel));
    EXPECT_GT(Count(shot, {440, 290, 400, 70}, [](glm::ivec3 p) { return p.r > 240 && p.g > 240 && p.b > 240; }), 200) << "title";
    EXPECT_TRUE(Near(shot, {"countdown", ImageAt(closeCorner)}, kCountdown));

    // The game hears nothing: not the keyboard, not a click on its button, and the close
    // button does not close yet.
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_W);
    Click({700.0f, 90.0f});
    Click(close);
    SdkFrames(1);
    EXPECT_TRUE(sdk.screen().card());
    EXPECT_FALSE(closed);
    EXPECT_EQ(input.movement(), glm::vec2(0.0f));
    EXPECT_FALSE(confetti->isPlaying());

    SdkFrames(120);  // past the two seconds
    shot = frontend->Capture();
    EXPECT_TRUE(Near(shot, {"close button", ImageAt(closeCorner)}, kCloseButton));
    // A press beside the button released on it does not close either.
    Press(close - glm::vec2(100.0f, 0.0f));
    Release(close);
    SdkFrames(1);
    EXPECT_FALSE(closed);
    Click(close);
    SdkFrames(1);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(sdk.screen().card());
    EXPECT_TRUE(Golden(frontend->Capture(), {"gold box", {640, 360}}));
    // The game hears the player again.
    Click({700.0f, 90.0f});
    SdkFrames(1);
    EXPECT_TRUE(confetti->isPlaying());
}

// A scripted mouse clicks the card, as the real one does, and the game under it hears nothing.
// The card pauses the game, as an ad does; the script's clock runs on, as the card is there to
// be closed.
TEST_F(SdkScreenWindow, AScriptedMouseClicksTheCardAndNotTheGame) {
    bool closed = false;
    world.SetApplicationPaused(true);
    ASSERT_TRUE(sdk.screen().ShowCard(engine::sdk::CardKind::Interstitial, "Interstitial ad", "Test Exchange", {{}, [&] { closed = true; }}));
    SdkFrames(1);
    const auto layout = Layout();
    ASSERT_TRUE(layout.card);
    const glm::vec2 close = Centre(layout.card->closeButton);
    char text[256];
    std::snprintf(text, sizeof text,
                  "0.0 mouse at 700 90\n0.0 mouse down left\n0.1 mouse up left\n"
                  "3.0 mouse at %.1f %.1f\n3.0 mouse down left\n3.1 mouse up left\n",
                  close.x, close.y);
    std::string error;
    auto script = engine::InputScript::Parse(text, error);
    ASSERT_TRUE(script) << error;
    engine::InputScriptPlayer player(world, std::move(*script));
    auto* confetti = world.FindObject("Confetti")->GetComponent<engine::ParticleSystem>();
    for (int i = 0; i < 200 && !closed; ++i)
        frontend->Frame(world, engine::TicksPerFrame(60), [&](engine::Ticks step) {
            sdk.Advance(step);
            player.Step(step);
        });
    EXPECT_TRUE(closed);
    EXPECT_FALSE(confetti->isPlaying()) << "the button under the card was not pressed";
    EXPECT_TRUE(player.finished());
}

TEST_F(SdkScreenWindow, TheConsentDialogIsModalAndItsButtonsAnswerIt) {
    std::optional<std::size_t> answer;
    ASSERT_TRUE(sdk.screen().ShowDialog({"Your privacy", "This game asks for your consent.", {"Consent", "Do not consent"}},
                                        [&](std::size_t button) { answer = button; }));
    SdkFrames(1);
    const auto layout = Layout();
    ASSERT_TRUE(layout.dialog);
    ASSERT_EQ(layout.dialog->buttons.size(), 2u);
    const glm::vec2 consent = Centre(layout.dialog->buttons[0]);
    const glm::vec2 refuse = Centre(layout.dialog->buttons[1]);

    const RgbaImage shot = frontend->Capture();
    EXPECT_TRUE(Near(shot, {"the game, dimmed", {300, 100}}, glm::ivec3(glm::vec3(kSky) * 0.4f + 0.5f)));
    EXPECT_TRUE(Near(shot, {"dialog", ImageAt(layout.dialog->box.max - glm::vec2(6.0f))}, {245, 245, 245}));
    EXPECT_NEAR(Centre(layout.dialog->box).x, 640.0f, 1.0f);
    EXPECT_NEAR(Centre(layout.dialog->box).y, 360.0f, 1.0f);
    for (const auto& button : layout.dialog->buttons)
        EXPECT_TRUE(Near(shot, {"button", ImageAt(button.min + glm::vec2(6.0f))}, {51, 115, 217}));
    EXPECT_GT(Count(shot, {static_cast<int>(refuse.x) - 80, ImageAt(refuse).y - 12, 160, 24},
                    [](glm::ivec3 p) { return p.r > 240 && p.g > 240 && p.b > 240; }), 60) << "the button's label";

    // A press on one button released on the other answers nothing; a click answers.
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_W);
    Press(consent);
    Release(refuse);
    SdkFrames(1);
    EXPECT_FALSE(answer);
    Click(refuse);
    SdkFrames(1);
    EXPECT_EQ(answer, 1u);
    EXPECT_FALSE(sdk.screen().dialog());
    EXPECT_EQ(engine::InputService::Of(world).movement(), glm::vec2(0.0f)) << "keys while the dialog was up stay unheard";
}

TEST_F(SdkScreenWindow, BannerAndMediumRectangleBoxesSitAtTheirPositionsAndLeaveTheGameItsInput) {
    using engine::sdk::AdViewPosition;
    using engine::sdk::BoxKind;
    sdk.screen().SetBox("banner", {BoxKind::Banner, "Banner ad", AdViewPosition::BottomCenter, {0.8f, 0.2f, 0.2f, 1.0f}, true});
    sdk.screen().SetBox("mrec", {BoxKind::MediumRectangle, "Medium rectangle ad", AdViewPosition::TopRight, {0.0f, 0.0f, 0.0f, 0.0f}, false});
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_W);
    SdkFrames(1);
    EXPECT_EQ(engine::InputService::Of(world).movement(), glm::vec2(0.0f, 1.0f));

    const RgbaImage shot = frontend->Capture();
    // The banner: 320 x 50 at the bottom centre, its label in white.
    constexpr glm::ivec3 kRed{204, 51, 51};
    EXPECT_TRUE(Near(shot, {"banner, upper left", {484, 674}}, kRed));
    EXPECT_TRUE(Near(shot, {"banner, lower right", {795, 715}}, kRed));
    EXPECT_FALSE(Near(shot, {"left of the banner", {470, 700}}, kRed));
    EXPECT_FALSE(Near(shot, {"above the banner", {640, 660}}, kRed));
    EXPECT_GT(Count(shot, {560, 680, 160, 30}, [](glm::ivec3 p) { return p.r > 240 && p.g > 240 && p.b > 240; }), 60);
    // The medium rectangle: 300 x 250 at the top right, still empty, saying so.
    constexpr glm::ivec3 kEmpty{89, 89, 97};
    EXPECT_TRUE(Near(shot, {"medium rectangle, upper left", {985, 5}}, kEmpty));
    EXPECT_TRUE(Near(shot, {"medium rectangle, lower right", {1274, 244}}, kEmpty));
    EXPECT_TRUE(Near(shot, {"left of the medium rectangle", {970, 100}}, kSky));
    EXPECT_GT(Count(shot, {1000, 100, 260, 50}, [](glm::ivec3 p) { return p.r > 240 && p.g > 240 && p.b > 240; }), 100) << "two lines";
}

} // namespace

namespace {

// The test scene's interface in windows of other sizes. Its canvas scales from 1280 x 720,
// and each widget is anchored to the corner or edge it sits by; at 1280 x 720 it is where the
// pictures above find it.
struct Widget {
    const char* name;
    glm::vec2 anchor;  // the point of the screen it keeps to
    glm::vec2 centre;  // its centre at 1280 x 720, pixels from the bottom left
    glm::vec2 size;    // at 1280 x 720
};
constexpr Widget kWidgets[] = {
    {"Score", {0.0f, 1.0f}, {200.0f, 660.0f}, {360.0f, 60.0f}},
    {"Timer", {1.0f, 1.0f}, {1140.0f, 590.0f}, {120.0f, 120.0f}},
    {"Stick", {0.0f, 0.0f}, {140.0f, 130.0f}, {160.0f, 160.0f}},
    {"Play Button", {0.5f, 0.0f}, {640.0f, 110.0f}, {300.0f, 90.0f}},
};

struct WindowSize {
    glm::ivec2 pixels;
    float match;  // the canvas's matchWidthOrHeight
    float scale;  // screen pixels per reference pixel
};

void PrintTo(const WindowSize& s, std::ostream* out) { *out << s.pixels.x << "x" << s.pixels.y << " match " << s.match; }

class WindowSizes : public ::testing::TestWithParam<WindowSize> {
protected:
    static void SetUpTestSuite() { RegisterSceneTypes(); }
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LoadTestScene(world));
        world.FindObject("Canvas")->GetComponent<engine::Canvas>()->matchWidthOrHeight = GetParam().match;
        engine::WindowConfig config;
        config.width = GetParam().pixels.x;
        config.height = GetParam().pixels.y;
        std::string error;
        frontend = engine::Frontend::Open(config, error);
        ASSERT_TRUE(frontend) << error;
        ASSERT_EQ(frontend->window().drawableSize(), GetParam().pixels);
    }

    engine::World world;
    std::unique_ptr<engine::Frontend> frontend;
};

TEST_P(WindowSizes, EveryWidgetStaysOnScreenByItsCornerAtTheCanvasScale) {
    const WindowSize size = GetParam();
    const glm::vec2 screen(size.pixels);
    for (int i = 0; i < 3; ++i) frontend->Frame(world, engine::TicksPerFrame(60));
    const RgbaImage shot = frontend->Capture();
    ASSERT_EQ(glm::ivec2(shot.width, shot.height), size.pixels);
    const glm::vec2 reference(1280.0f, 720.0f);
    for (const Widget& w : kWidgets) {
        SCOPED_TRACE(w.name);
        // Its offset from its anchor point scales with the canvas, as does its size.
        const glm::vec2 centre = w.anchor * screen + (w.centre - w.anchor * reference) * size.scale;
        const glm::vec2 half = w.size * size.scale * 0.5f;
        const engine::Rect placed = world.FindObject(w.name)->GetComponent<engine::RectTransform>()->WorldRect();
        EXPECT_NEAR(placed.x, centre.x - half.x, 0.5f);
        EXPECT_NEAR(placed.y, centre.y - half.y, 0.5f);
        EXPECT_NEAR(placed.width, half.x * 2.0f, 0.5f);
        EXPECT_NEAR(placed.height, half.y * 2.0f, 0.5f);
        EXPECT_GE(placed.x, 0.0f);
        EXPECT_GE(placed.y, 0.0f);
        EXPECT_LE(placed.x + placed.width, screen.x);
        EXPECT_LE(placed.y + placed.height, screen.y);
    }
    // The picture: rows from the top.
    auto at = [&](glm::vec2 pixel) { return glm::ivec2(pixel.x, screen.y - 1.0f - pixel.y); };
    auto widgetAt = [&](const Widget& w, glm::vec2 fraction) {
        const glm::vec2 centre = w.anchor * screen + (w.centre - w.anchor * reference) * size.scale;
        return at(centre + (fraction - 0.5f) * w.size * size.scale);
    };
    EXPECT_TRUE(Near(shot, {"button", widgetAt(kWidgets[3], {0.1f, 0.5f})}, kButton));
    EXPECT_TRUE(Near(shot, {"button, right end", widgetAt(kWidgets[3], {0.95f, 0.5f})}, kButton));
    EXPECT_TRUE(Near(shot, {"timer, upper right", widgetAt(kWidgets[1], {0.75f, 0.75f})}, kTimer));
    EXPECT_TRUE(Near(shot, {"timer, lower left", widgetAt(kWidgets[1], {0.25f, 0.25f})}, kTimer));
    // The score's letters: white within its box, as many as its scale makes them.
    const glm::ivec2 scoreTopLeft = widgetAt(kWidgets[0], {0.0f, 1.0f});
    const glm::ivec2 scoreSize(glm::vec2(kWidgets[0].size) * size.scale);
    const int letters = Count(shot, {scoreTopLeft.x, scoreTopLeft.y, scoreSize.x, scoreSize.y},
                              [](glm::ivec3 p) { return p.r > 200 && p.g > 200 && p.b > 200; });
    EXPECT_GT(letters, 80.0f * size.scale * size.scale);
}

// A window resized while it runs lays the interface out again at its new size.
TEST_F(FrontendWindow, AResizedWindowLaysTheInterfaceOutAgain) {
    Frames(1);
    SDL_SetWindowSize(frontend->window().handle(), 800, 600);
    // The X server resizes it in its own time.
    for (int i = 0; i < 100 && frontend->window().drawableSize() != glm::ivec2(800, 600); ++i) Frames(1);
    ASSERT_EQ(frontend->window().drawableSize(), glm::ivec2(800, 600));
    Frames(2);
    const RgbaImage shot = frontend->Capture();
    ASSERT_EQ(glm::ivec2(shot.width, shot.height), glm::ivec2(800, 600));
    // The button keeps to the bottom centre at the scale of 800 x 600.
    const float scale = std::sqrt(800.0f / 1280.0f * 600.0f / 720.0f);
    EXPECT_TRUE(Near(shot, {"button", {400 - static_cast<int>(120 * scale), 600 - static_cast<int>(110 * scale)}}, kButton));
}

// Between width and height the scale is their ratios' geometric mean.
float Between(glm::vec2 screen) { return std::sqrt(screen.x / 1280.0f * screen.y / 720.0f); }

INSTANTIATE_TEST_SUITE_P(
    TheInterfaceFollowsTheWindow, WindowSizes,
    ::testing::Values(WindowSize{{1280, 720}, 0.5f, 1.0f}, WindowSize{{800, 600}, 0.5f, Between({800, 600})},
                      WindowSize{{1920, 1080}, 0.5f, 1.5f}, WindowSize{{1280, 400}, 0.5f, Between({1280, 400})},
                      WindowSize{{800, 600}, 0.0f, 800.0f / 1280.0f}, WindowSize{{800, 600}, 1.0f, 600.0f / 720.0f},
                      WindowSize{{1280, 400}, 0.0f, 1.0f}, WindowSize{{1280, 400}, 1.0f, 400.0f / 720.0f}));

} // namespace
