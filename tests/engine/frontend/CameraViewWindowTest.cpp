// Runs with a display, through with-display.sh (see FrontendWindowTest.cpp): a card in the
// interface shows a live 3D figure that its own camera sees.

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/frontend/Frontend.h"
#include "engine/frontend/Png.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/CameraImage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"

#include "WindowPixels.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using engine::GameObject;
using engine::RgbaImage;

using test::Near;
using test::Spot;


engine::Material Unlit(glm::vec4 colour) {
    auto data = std::make_shared<engine::MaterialData>();
    data->name = "test";
    data->colour = colour;
    data->unlit = true;
    return engine::Material(data);
}

constexpr glm::ivec3 kGrey{51, 51, 51};      // the main camera's clear
constexpr glm::ivec3 kGreen{0, 255, 0};      // the classroom box, in the main view
constexpr glm::ivec3 kRed{255, 0, 0};        // the card's figure
constexpr glm::ivec3 kWhite{255, 255, 255};  // the figure's hat, above it
constexpr glm::ivec3 kYellow{255, 255, 0};   // the card camera's clear
constexpr glm::ivec3 kBlue{0, 0, 255};       // the card's frame
constexpr int kFigureLayer = 8;

// At 1280 x 720: a green box in the middle of the main view; a red figure with a white hat
// on its own layer 4 to the right, where the main camera would show it at x 890 if it drew
// that layer; a blue 300 x 300 card at the left (x 90-390, y 210-510 from the top) whose
// view, inset by 20, shows the figure through its own camera 3 in front of it.
class CameraViewWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::RegisterRenderTypes();
        engine::RegisterUiTypes();
    }

    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        GameObject& eye = world.CreateObject("MainCamera");
        eye.transform().SetPosition({0, 0, -10});
        auto& main = eye.AddComponent<engine::Camera>();
        main.clear = engine::CameraClear::Colour;
        main.clearColour = {0.2f, 0.2f, 0.2f, 1};
        main.cullingMask = ~(1 << kFigureLayer);
        Box("Desk", {0, 0, 0}, 2.0f, {0, 1, 0, 1}, 0);
        Box("Figure", {4, 0, 0}, 1.0f, {1, 0, 0, 1}, kFigureLayer);
        Box("Hat", {4, 1.2f, 0}, 0.5f, {1, 1, 1, 1}, kFigureLayer);

        GameObject& cardEye = world.CreateObject("CardCamera");
        cardEye.transform().SetPosition({4, 0, -3});
        cardCamera = &cardEye.AddComponent<engine::Camera>();
        cardCamera->clear = engine::CameraClear::Colour;
        cardCamera->clearColour = {1, 1, 0, 1};
        cardCamera->cullingMask = 1 << kFigureLayer;
        cardCamera->drawsToScreen = false;

        GameObject& canvas = world.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        GameObject& card = world.CreateObject("Card", &canvas);
        auto& cardRect = card.AddComponent<engine::RectTransform>();
        cardRect.SetSizeDelta({300, 300});
        cardRect.SetAnchoredPosition({-400, 0});
        card.AddComponent<engine::Image>().color = {0, 0, 1, 1};
        GameObject& figure = world.CreateObject("FigureView", &card);
        auto& figureRect = figure.AddComponent<engine::RectTransform>();
        figureRect.SetAnchors({0, 0}, {1, 1});
        figureRect.SetSizeDelta({-40, -40});
        figureRect.SetAnchoredPosition({0, 0});
        view = &figure.AddComponent<engine::CameraImage>();
        view->camera = cardCamera;

        std::string error;
        frontend = engine::Frontend::Open(engine::WindowConfig{}, error);
        ASSERT_TRUE(frontend) << error;
        ASSERT_EQ(frontend->window().drawableSize(), glm::ivec2(1280, 720));
    }

    void Box(const std::string& name, glm::vec3 at, float size, glm::vec4 colour, int layer) {
        GameObject& o = world.CreateObject(name);
        o.SetLayer(layer);
        o.transform().SetPosition(at);
        o.transform().SetLocalScale(glm::vec3(size));
        auto& r = o.AddComponent<engine::Renderer>();
        r.material = Unlit(colour);
    }

    RgbaImage Frame() {
        frontend->Frame(world, engine::TicksPerFrame(60));
        return frontend->Capture();
    }

    engine::World world;
    engine::Camera* cardCamera = nullptr;
    engine::CameraImage* view = nullptr;
    std::unique_ptr<engine::Frontend> frontend;
};

TEST_F(CameraViewWindow, TheCardShowsItsFigureTheRightWayUpAndTheMainViewDoesNot) {
    const RgbaImage shot = Frame();
    EXPECT_TRUE(Near(shot, {"desk in the main view", {640, 360}}, kGreen));
    EXPECT_TRUE(Near(shot, {"where the figure would show without the mask", {890, 360}}, kGrey));
    EXPECT_TRUE(Near(shot, {"card frame", {100, 220}}, kBlue));
    EXPECT_TRUE(Near(shot, {"figure in the card", {240, 360}}, kRed));
    EXPECT_TRUE(Near(shot, {"its hat, above it", {240, 270}}, kWhite));
    EXPECT_TRUE(Near(shot, {"below the figure", {240, 450}}, kYellow));
    EXPECT_TRUE(Near(shot, {"the card camera's clear in the corner", {125, 245}}, kYellow));
}

TEST_F(CameraViewWindow, AViewFollowsItsCameraAndItsCardAndGoesWithThem) {
    // The camera steps left: the figure moves right in the card.
    cardCamera->transform().SetPosition({3.4f, 0, -3});
    RgbaImage shot = Frame();
    EXPECT_TRUE(Near(shot, {"figure seen from the left", {240, 360}}, kYellow));
    EXPECT_TRUE(Near(shot, {"figure seen from the left", {300, 360}}, kRed));

    // The card grows: the view is drawn again at its new size, the figure still in the middle.
    cardCamera->transform().SetPosition({4, 0, -3});
    world.FindObject("Card")->GetComponent<engine::RectTransform>()->SetSizeDelta({300, 500});
    shot = Frame();
    EXPECT_TRUE(Near(shot, {"figure in the tall card", {240, 360}}, kRed));
    EXPECT_TRUE(Near(shot, {"tall card's view, below the old card", {240, 540}}, kYellow));

    // A camera that is off leaves the card empty.
    cardCamera->SetEnabled(false);
    shot = Frame();
    EXPECT_TRUE(Near(shot, {"card without its view", {240, 360}}, kBlue));
}

TEST_F(CameraViewWindow, AMaskClipsTheViewAndScreenshotsShowIt) {
    // The card masks its children and the view pokes out of its top by 100.
    world.FindObject("Card")->AddComponent<engine::RectMask>();
    world.FindObject("FigureView")->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 100});
    const std::string path = ::testing::TempDir() + "camera-view-shot.png";
    engine::FrontendRun run;
    run.screenshotPath = path;
    run.screenshotAt = 0.1;
    ASSERT_EQ(frontend->Run(world, run), engine::FrontendResult::ScreenshotWritten);
    std::string error;
    auto shot = engine::Png::ReadFile(path, error);
    ASSERT_TRUE(shot) << error;
    EXPECT_TRUE(Near(*shot, {"figure, moved up with its view", {240, 260}}, kRed));
    EXPECT_TRUE(Near(*shot, {"the view clipped at the card's top", {240, 200}}, kGrey));
    EXPECT_TRUE(Near(*shot, {"the card below the moved view", {240, 500}}, kBlue));
}

} // namespace
