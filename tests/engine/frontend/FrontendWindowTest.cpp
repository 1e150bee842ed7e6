// Runs with a display: under scripts/test (and CI) through with-display.sh, which starts a
// virtual X server with Mesa's software OpenGL.

#include "DemoComponents.h"
#include "WindowPixels.h"

#include "engine/character/CharacterTypes.h"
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
#include "engine/ui/Gui.h"
#include "engine/ui/UiService.h"
#include "engine/ui/UiTypes.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using engine::FrontendResult;
using engine::RgbaImage;

using test::Near;
using test::Spot;

// Pixels of the fixed test scene at 1280 x 720, rows from the top.
constexpr glm::ivec3 kSky{128, 179, 230};
constexpr glm::ivec3 kGold{255, 209, 51};    // unlit: drawn at its exact colour
constexpr glm::ivec3 kButton{51, 128, 255};
constexpr glm::ivec3 kTimer{255, 51, 51};

// How many pixels of a box (left, top, width, height) pass a test.
template <class F>
int Count(const RgbaImage& image, glm::ivec4 box, F&& test) {
    int n = 0;
    for (int y = box.y; y < box.y + box.w; ++y)
        for (int x = box.x; x < box.x + box.z; ++x) n += test(glm::ivec3(glm::ivec4(image.At(x, y)))) ? 1 : 0;
    return n;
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

class FrontendWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::RegisterRenderTypes();
        engine::RegisterUiTypes();
        engine::RegisterPhysicsTypes();
        engine::RegisterCharacterTypes();
        app::RegisterDemoTypes();
    }

    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        engine::ContentRoot::Set(MS_CONTENT_DIR);
        world.SetSceneLoader(engine::LoadSceneFile);
        ASSERT_TRUE(world.LoadSceneNow("FrontendTestScene")) << world.lastSceneError();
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
    EXPECT_TRUE(Near(shot, {"gold box", {640, 360}}, kGold));
    EXPECT_TRUE(Near(shot, {"gold box, left edge", {560, 300}}, kGold));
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
    EXPECT_TRUE(Near(*shot, {"gold box", {640, 360}}, kGold));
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
    EXPECT_TRUE(Near(frontend->Capture(), {"gold box", {640, 360}}, kGold));
    // The game hears the player again.
    Click({700.0f, 90.0f});
    SdkFrames(1);
    EXPECT_TRUE(confetti->isPlaying());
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
