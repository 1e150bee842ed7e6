#include "PlayFixture.h"

#include "../game/data/DataTest.h"

#include "engine/ui/Image.h"
#include "game/gameplay/avatar/Monster.h"
#include "game/gameplay/flow/SplashManager.h"

namespace play {
namespace {

TEST_F(PlayTest, Probe) {
    ASSERT_TRUE(Start());
    auto* bar = Find("LoadingBar")->GetComponent<engine::Image>();
    for (int i = 0; i < 13 * 60; ++i) {
        Frame();
        if (i % 30 == 0 && world->activeSceneName() == "SplashScene") std::printf("%.2f %.3f scale %.2f\n", Now(), bar ? bar->fillAmount() : -1.0, world->time().timeScale);
        if (world->activeSceneName() == "MenuScene") { std::printf("menu at %.3f\n", Now()); break; }
    }
    for (auto& l : log.Lines()) std::printf("%s\n", l.text.c_str());
}

} // namespace
} // namespace play
