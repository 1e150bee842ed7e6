// Runs with a display: through with-display.sh, a virtual X server with Mesa's software OpenGL.
// The menu on its real content in a window: the yard's hero and pet, the skies, the live
// figures the skin cards show through their own cameras, and a pupil the classroom's camera
// moves to, checked by pixels.

#include "WindowPlay.h"

#include "engine/render/RenderComponents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiService.h"
#include "tests/engine/frontend/WindowPixels.h"

namespace {

using engine::RgbaImage;

// How many pixels of a box (rows from the top) differ between two frames.
int Changed(const RgbaImage& a, const RgbaImage& b, glm::ivec4 box) {
    int n = 0;
    for (int y = box.y; y < box.y + box.w; ++y)
        for (int x = box.x; x < box.x + box.z; ++x) n += glm::ivec4(a.At(x, y)) != glm::ivec4(b.At(x, y));
    return n;
}

class MenuWindow : public play::WindowPlay<play::PlayTest> {
protected:
    void SetUp() override {
        WindowPlay::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(Start());
        ASSERT_TRUE(RunUntilScene("MenuScene", 11));
        Shown(0.1);
        ASSERT_EQ(Press("PopupChooseLesson/Panel/Close"), engine::PointerResult::Done);
    }
    // An element's box in the frame, rows from the top, at the window's 1:1 canvas.
    glm::ivec4 Box(std::string_view path) const {
        const engine::Rect r = Find(path)->GetComponent<engine::RectTransform>()->WorldRect();
        return {static_cast<int>(r.x), static_cast<int>(720 - r.y - r.height), static_cast<int>(r.width), static_cast<int>(r.height)};
    }
    // A box around a point of the 3D school as a camera (the main one unless named) shows it.
    glm::ivec4 AroundInSchool(glm::vec3 point, glm::ivec2 half, std::string_view camera = "Main Camera") const {
        const engine::Camera* eye = Find(camera)->GetComponent<engine::Camera>();
        const glm::vec2 at = eye->WorldToScreenPoint(point, {1280, 720}).value();
        return {static_cast<int>(at.x) - half.x, static_cast<int>(720 - at.y) - half.y, 2 * half.x, 2 * half.y};
    }
    void Hide(std::string_view path) { Find(path)->SetActive(false); }
    // The same moment drawn again, nothing stepped, so only what a test changed differs.
    void Redraw() {
        frontend->Frame(*world, play::kStep, [](engine::Ticks) {});
    }
};

TEST_F(MenuWindow, TheYardShowsTheHeroAndThePetUnderTheSkyOfTheMode) {
    Shown(0.5);
    const RgbaImage day = Shot("menu");
    const glm::ivec4 hero = AroundInSchool(Find("HeroPreview")->transform().position() + glm::vec3(0, 0.9f, 0), {40, 80});
    const glm::ivec4 pet = AroundInSchool(Find("MenuPet")->transform().position() + glm::vec3(0, 0.3f, 0), {40, 30});
    Hide("HeroPreview/Steve.0");
    Hide("MenuPet/Pet.0");
    Redraw();
    const RgbaImage empty = Shot("menu-without-figures");
    EXPECT_GT(Changed(day, empty, hero), 1200) << "the hero stands in the yard";
    EXPECT_GT(Changed(day, empty, pet), 300) << "the pet beside it";

    ASSERT_EQ(Press("ButtonMode"), engine::PointerResult::Done);
    Shown(0.1);
    const RgbaImage night = Shot("menu-night");
    const glm::ivec4 sky{300, 80, 680, 60};
    EXPECT_GT(test::Count(day, sky, [](glm::ivec3 c) { return c.r > c.b + 50; }), 30000) << "a sunrise sky";
    EXPECT_GT(test::Count(night, sky, [](glm::ivec3 c) { return c.b > c.r + 20 && c.r < 60; }), 30000) << "a night sky";
}

TEST_F(MenuWindow, EachSkinCardShowsItsOwnFigureInsideItsCardOnly) {
    ASSERT_EQ(Press("ButtonSkin"), engine::PointerResult::Done);
    Shown(1.0);
    const RgbaImage cards = Shot("skin-popup");
    const glm::ivec4 one = Box("SkinSlot.1/View");
    const glm::ivec4 two = Box("SkinSlot.2/View");
    auto clear = [](glm::ivec3 c) { return std::abs(c.r - 140) < 12 && std::abs(c.g - 191) < 12 && std::abs(c.b - 242) < 12; };
    EXPECT_GT(test::Count(cards, one, clear), one.z * one.w / 4) << "the card camera's clear fills the view";
    EXPECT_LT(test::Count(cards, one, clear), one.z * one.w * 9 / 10) << "the figure stands in front of it";
    Hide("SkinSlot.1/Preview");
    Redraw();
    const RgbaImage without = Shot("skin-popup-without-figure");
    EXPECT_GT(Changed(cards, without, one), one.z * one.w / 20) << "card 1's figure is drawn in card 1";
    EXPECT_EQ(Changed(cards, without, two), 0) << "and nowhere in card 2";
    EXPECT_EQ(Changed(cards, without, {0, 0, 1280, 720}), Changed(cards, without, one)) << "nor anywhere else";
}

TEST_F(MenuWindow, TheClassroomCameraShowsThePressedPupilBesideItsSidePanel) {
    ASSERT_EQ(Press("ButtonOpenClassroom"), engine::PointerResult::Done);
    Shown(0.5);
    ASSERT_EQ(Press("Pupil.Creeper"), engine::PointerResult::Done);
    Shown(1.0);
    const RgbaImage room = Shot("classroom");
    // Pressed in the yard, drawn at its desk in the room.
    engine::GameObject* pupil = Find("Classroom/Monster.Creeper");
    const glm::ivec4 around = AroundInSchool(pupil->transform().position() + glm::vec3(0, 0.8f, 0), {60, 90}, "ClassroomCamera.Creeper");
    const glm::ivec4 panel = Box("SidePanel");
    ASSERT_GE(around.x, panel.x + panel.z) << "the pupil stands right of the side panel";
    Hide("Classroom/Monster.Creeper");
    Redraw();
    const RgbaImage without = Shot("classroom-without-pupil");
    EXPECT_GT(Changed(room, without, around), 1500) << "the Creeper stands in the camera's view";
    EXPECT_EQ(Changed(room, without, panel), 0) << "the side panel is drawn over the room, unchanged";

    // Each lesson title keeps to one line of its row in the window's font.
    const engine::TextMeasurer& measure = world->Service<engine::UiService>().textMeasurer();
    ASSERT_TRUE(measure);
    for (int row = 1; row <= 5; ++row) {
        const std::string path = "LessonRow." + std::to_string(row) + "/Title";
        const engine::Text* title = Find(path)->GetComponent<engine::Text>();
        const float width = Find(path)->GetComponent<engine::RectTransform>()->WorldRect().width;
        EXPECT_EQ(measure(title->text, title->fontSize, width).y, measure("A", title->fontSize, 0).y) << title->text;
    }
}

} // namespace
