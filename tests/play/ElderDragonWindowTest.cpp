// Runs with a display: through with-display.sh, a virtual X server with Mesa's software OpenGL.

#include "AvatarPlay.h"
#include "WindowPlay.h"

#include "engine/platform/Random.h"
#include "game/gameplay/enemies/ElderDragon.h"
#include "tests/engine/frontend/WindowPixels.h"

namespace {

using engine::RgbaImage;
using test::Count;

bool Lava(glm::ivec3 c) { return c.r > 200 && c.g > 70 && c.g < 160 && c.b < 60; }
bool Dark(glm::ivec3 c) { return c.r < 60 && c.g < 50 && c.b < 70; }  // the dragon's hide

// The elder-dragon level in a window, as the elder gate opens it.
class DragonWindow : public play::WindowPlay<play::AvatarPlay> {
protected:
    void SetUp() override {
        WindowPlay::SetUp();
        if (IsSkipped()) return;
        engine::Random::Install(std::make_shared<engine::Random>(1));
        GameManager::GameType = GameEnum::GameType::ElderDragon;
        Enter({});
    }
    void TearDown() override { engine::Random::Install(nullptr); }
};

TEST_F(DragonWindow, TheLevelShowsTheLavaAroundTheIslandsAndTheObjective) {
    Shown(0.5);
    const RgbaImage image = Shot("dragon-level");
    EXPECT_GT(Count(image, {0, 360, 1280, 360}, Lava), 12000) << "the lava sea beside the start island";
    EXPECT_GT(Count(image, {340, 40, 600, 120}, [](glm::ivec3 c) { return c.r > c.b + 30 && c.g > c.b; }), 20000)
        << "the objective panel at the top";
}

TEST_F(DragonWindow, TheDeathCameraShowsTheDragonFalling) {
    Shown(0.2);
    world->FindFirst<ElderDragon>()->Death();
    Shown(3.5);  // two explosions out
    const RgbaImage image = Shot("dragon-death");
    EXPECT_GT(Count(image, {300, 100, 680, 520}, Dark), 15000) << "the dragon fills the middle";
}

} // namespace
