/*
 * Exercises the monster and lesson choosers by sending pointer presses straight to their slots. A
 * tap writes the choice into the static GameModels and MonsterChooseModels and asks for a scene.
 * The scene arrives on a later frame, so the tests check the models right after the tap and the
 * recorded scene name after Frames(1). Because that state is static, the fixture gives it known
 * values before the tests run.
 */
#include "PopupFixture.h"

#include "../data/DataTest.h"
#include "game/ui/popups/ChooseLessonSlot.h"
#include "game/ui/popups/ChooseMonsterSlot.h"
#include "game/ui/popups/PopupChooseMonster.h"

#include <memory>
#include <string>
#include <vector>

namespace popup_test {
namespace {

// The choosers on a fresh device; scene changes are written down instead of built.
class Choosers : public PopupTest {
protected:
    // The starting values are picked to show what a tap changes: a monster tap must turn
    // IsHerobrine off, while a lesson tap must leave it on and replace lesson 3.
    Choosers() {
        engine::PlayerPrefs::Install(std::make_shared<engine::PreferenceStore>());
        ResetSelection();
        GameModels::CurrentLessonId = 3;
        GameModels::IsHerobrine = true;
        world.SetSceneLoader([this](engine::World& w, engine::Scene& scene, const std::string& name, std::string&) {
            loaded.push_back(name);
            w.CreateDetached(name, nullptr, &scene);
            return true;
        });
    }
    void Tap(engine::PointerDownHandler& slot) { slot.OnPointerDown(engine::PointerEvent{}); }

    std::vector<std::string> loaded;
};

TEST_F(Choosers, MonsterSlotsTakeTheirListIndexAndEmptyEntriesKeepTheirPlace) {
    auto& chooser = root->AddComponent<PopupChooseMonster>();
    chooser.PopupBase = popup;
    chooser.InitSlots();  // no list: nothing to do
    std::vector<ChooseMonsterSlot*> slots;
    for (int i = 0; i < 8; ++i) slots.push_back(&world.CreateObject("Slot" + std::to_string(i), panel).AddComponent<ChooseMonsterSlot>());
    // Entry 2 is null although its slot object exists and holds 7. The entry after it must still
    // get 3, not 2, so ids follow the list position and not a count of filled entries.
    for (int i = 0; i < 8; ++i) chooser.Slots.push_back(i == 2 ? nullptr : slots[static_cast<std::size_t>(i)]);
    slots[2]->monsterId = 7;
    chooser.Show();
    EXPECT_TRUE(panel->activeSelf());
    for (int i = 0; i < 8; ++i) EXPECT_EQ(slots[static_cast<std::size_t>(i)]->monsterId, i == 2 ? 7 : i) << i;
    chooser.Hide();
    Frames(31);
    EXPECT_FALSE(panel->activeSelf()) << "the animated close";
}

TEST_F(Choosers, AMonsterSlotPlaysTheCurrentLessonWithItsMonsterOutOfHerobrineMode) {
    // The key ends in the monster id, so the 3 stored here is what the tap on monster 6 must
    // report as SelectedMonsterLevelId.
    engine::PlayerPrefs::SetInt("ChooseMonsterLevel_6", 3);
    auto& slot = world.CreateObject("Slot").AddComponent<ChooseMonsterSlot>();
    slot.Init(6);
    Tap(slot);
    EXPECT_EQ(GameModels::CurrentMonsterIndex, 6);
    EXPECT_EQ(GameModels::CurrentLessonId, 3);
    EXPECT_FALSE(GameModels::IsHerobrine);
    EXPECT_EQ(MonsterChooseModels::SelectedMonsterId, 6);
    EXPECT_EQ(MonsterChooseModels::SelectedMonsterLevelId, 3);
    EXPECT_TRUE(MonsterChooseModels::IsChooseMonsterMode);
    Frames(1);
    EXPECT_EQ(loaded, std::vector<std::string>{"LoadingScene"});
}

TEST_F(Choosers, ALessonSlotTakesTheRotationsMonsterAndKeepsTheMode) {
    // The key ends in the lesson id. Lesson 1 therefore plays monster 4, and the monster selection
    // stays at -1 because this route does not go through it.
    engine::PlayerPrefs::SetInt("ChooseLesson_Monster_1", 4);
    auto& slot = world.CreateObject("Slot").AddComponent<ChooseLessonSlot>();
    slot.LessonId = 1;
    Tap(slot);
    EXPECT_EQ(GameModels::CurrentLessonId, 1);
    EXPECT_EQ(GameModels::CurrentMonsterIndex, 4);
    EXPECT_TRUE(GameModels::IsHerobrine) << "played in the mode the selection holds";
    EXPECT_EQ(MonsterChooseModels::SelectedMonsterId, -1);
    Frames(1);
    EXPECT_EQ(loaded, std::vector<std::string>{"LoadingScene"});
}

} // namespace
} // namespace popup_test
