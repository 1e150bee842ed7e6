// The elder-dragon level on its real content: the gate in the menu, the fires and their
// waters, the cage and the egg, the dragon's fireballs and its slow-motion death.

#include "RoadPlay.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "game/gameplay/enemies/ElderDragon.h"
#include "game/gameplay/enemies/EnemyBullet_FireBall.h"
#include "game/gameplay/lessons/Item_Water.h"
#include "game/gameplay/lessons/LevelElderDragon.h"
#include "game/ui/hud/UI_Tutorial_ElderDragon.h"
#include "game/ui/popups/PopupBase.h"
#include "game/ui/popups/PopupElderDragon.h"

namespace {

using play::RoadPlay;

// "GameScene" with the elder-dragon level placed, as the elder gate opens it.
class ElderDragonLevel : public RoadPlay {
protected:
    void SetUp() override {
        GameManager::GameType = GameEnum::GameType::ElderDragon;
        EnterRoad();
    }
    ElderDragon& Dragon() const { return *world->FindFirst<ElderDragon>(); }
    UI_Tutorial_ElderDragon& Tutorial() const { return *UI_Tutorial_ElderDragon::Instance(); }
    std::string Counter() const { return Tutorial().TxtNumberMagma->text; }
    bool Shown(const char* name) const { return Find(name) != nullptr; }
    glm::vec3 At(const char* name) const { return Find(name)->transform().position(); }
    // The pupil stands in that object's volume (its feet on the floor under it).
    void Touch(const char* name) {
        glm::vec3 at = At(name);
        PutPupil({at.x, at.y - 0.7f, at.z});
    }
};

TEST_F(ElderDragonLevel, TheLevelStartsWithThePupilOnItsStartAndTheFirstObjective) {
    EXPECT_EQ(Lessons(), play::Lines{"Level_ElderDragon"});
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << ::testing::PrintToString(log.Texts(engine::LogLevel::Error));
    EXPECT_LT(glm::distance(BodyAt(), At("StevePosition")), 0.05f);
    EXPECT_EQ(Counter(), "DESTROY <color=green>0/3</color>");
    EXPECT_TRUE(Shown("Step.Fires"));
    EXPECT_FALSE(Shown("Step.Egg"));
    EXPECT_TRUE(Shown("Cage"));
}

} // namespace
