// Runs with a display: through with-display.sh, a virtual X server with Mesa's software OpenGL.

#include "AvatarPlay.h"
#include "WindowPlay.h"

#include "tests/engine/frontend/WindowPixels.h"

namespace {

using engine::RgbaImage;

using test::Count;

// Renders a lesson in a window and judges the screenshots by colour. A predicate classifies one
// pixel, and the tests count the matching pixels inside a rectangle given as x, y, width and
// height from the top left corner. The thresholds stay well below the full area, so small shifts
// in shading or pose pass. The last test instead compares two shots pixel by pixel, expecting
// change in one area and none in another.
bool Green(glm::ivec3 c) { return c.g > c.r + 40 && c.g > c.b + 40; }           // the creeper's body
// Blue may stray further from green than red may: (120, 125, 138) passes with differences of 5 and
// 13, while (120, 125, 145) fails on 20.
bool Grey(glm::ivec3 c) { return std::abs(c.r - c.g) < 12 && std::abs(c.g - c.b) < 16 && c.g > 60 && c.g < 200; }
bool Pale(glm::ivec3 c) { return c.r > 170 && c.g > 170 && c.b > 170; }         // the pad's keys

using Window = play::WindowPlay<play::AvatarPlay>;

TEST_F(Window, AThirdPersonLessonShowsTheGroundThePupilAndTheControls) {
    Enter({.view = 0});
    Shown(0.5);
    const RgbaImage image = Shot("third-person");
    ASSERT_EQ(image.width, 1280);
    EXPECT_GT(Count(image, {500, 300, 280, 320}, Green), 8000) << "the pupil stands in the middle";
    EXPECT_GT(Count(image, {400, 640, 480, 80}, Grey), 20000) << "the floor under it";
    EXPECT_GT(Count(image, {155, 575, 90, 90}, Pale), 6000) << "the pad's down key";
    EXPECT_GT(Count(image, {20, 20, 100, 100}, [](glm::ivec3 c) { return c.r < 110 && c.b < 130; }), 5000)
        << "the pause button";
}

TEST_F(Window, AFirstPersonLessonShowsTheGroundTheHandAndTheControls) {
    Enter({.view = 1, .control = 1});
    Shown(0.5);
    const RgbaImage image = Shot("first-person");
    EXPECT_GT(Count(image, {640, 360, 640, 360}, Green), 3000) << "the pupil's hand, low on the right";
    EXPECT_GT(Count(image, {0, 560, 1280, 160}, Grey), 40000) << "the floor ahead";
    EXPECT_GT(Count(image, {145, 415, 110, 110}, Pale), 4000) << "the stick's knob";
    EXPECT_EQ(Count(image, {1135, 135, 110, 110}, [](glm::ivec3 c) { return c.r < 90 && c.g < 90 && c.b < 110; }), 0)
        << "no distance button in first person";
}

TEST_F(Window, TwoFramesAFifthOfASecondApartWhileWalkingDifferWhereTheLimbsAre) {
    Enter({.view = 0});
    Shown(0.3);
    // Nothing lets go of the stick before the second shot, so both images fall within the same
    // walk.
    StickLeft(0, 1);
    Shown(1.0);
    const RgbaImage a = Shot("walking-a");
    Shown(0.2);
    const RgbaImage b = Shot("walking-b");
    // The leg area holds 200 by 130, or 26000 pixels, of which over 1500 must change. The sky area
    // must match exactly, so one differing pixel there fails the test.
    int legs = 0, sky = 0;
    for (int y = 470; y < 600; ++y)
        for (int x = 540; x < 740; ++x) legs += glm::ivec4(a.At(x, y)) != glm::ivec4(b.At(x, y));
    for (int y = 0; y < 120; ++y)
        for (int x = 300; x < 980; ++x) sky += glm::ivec4(a.At(x, y)) != glm::ivec4(b.At(x, y));
    EXPECT_GT(legs, 1500) << "the legs and arms swing";
    EXPECT_EQ(sky, 0) << "the sky behind stays";
}

} // namespace
