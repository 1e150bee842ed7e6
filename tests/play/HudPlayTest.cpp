/*
 * Checks the heads-up pieces one at a time inside a running level. Each test enters the road,
 * makes a bare component with HudPiece, wires the labels and panels it needs by hand, then calls
 * it or steps time and reads the objects back. Pieces that set themselves up in their first frame
 * must have their fields wired before that frame. Timed behaviour is tested just before and just
 * after its deadline, measured on the level's own clock.
 */
#include "RoadPlay.h"

#include "engine/render/RenderComponents.h"
#include "engine/ui/Text.h"
#include "game/foundation/PoolUtils.h"
#include "game/ui/hud/UI_FloatText.h"
#include "game/ui/hud/UI_Gold.h"
#include "game/ui/hud/UI_Hud.h"
#include "game/ui/hud/UI_LessonTitle.h"
#include "game/ui/hud/UI_Tutorial.h"
#include "game/ui/hud/UI_Tutorial_ElderDragon.h"
#include "game/ui/hud/UI_Tutorial_Fight.h"
#include "game/data/ZubConfig.h"
#include "game/ui/hud/UI_MessageText.h"
#include "game/ui/hud/UI_ZombieApocalypseCount.h"
#include "game/ui/popups/PopupBase.h"
#include "game/ui/popups/PopupPause.h"

namespace {

using play::RoadPlay;

// The object starts with the component alone and none of its scene references; the caller has to
// fill in those that the tested calls use.
template <class T>
T& HudPiece(engine::World& world, const std::string& name) {
    return world.CreateObject(name).AddComponent<T>();
}

TEST_F(RoadPlay, TheHudLabelsTheLessonFromOneAndShowsAndHidesItsControlsTogether) {
    // Lessons count from zero in the code and from one on screen, so index 2 reads "LESSON 3".
    EnterRoad({.lesson = 2});
    auto& hud = HudPiece<UI_Hud>(*world, "Hud");
    auto& label = world->CreateObject("TxtLevel").AddComponent<engine::Text>();
    hud.TxtLevel = &label;
    engine::GameObject& stick = world->CreateObject("Stick");
    engine::GameObject& jump = world->CreateObject("Jump");
    hud.ControlList = {&stick, &jump};
    Frame();
    EXPECT_EQ(label.text, "LESSON 3");
    hud.ShowController(false);
    // One check for both controls: the "or" fails if either is left on, and the "and" below fails
    // if either is left off.
    EXPECT_FALSE(stick.activeSelf() || jump.activeSelf());
    hud.ShowController(true);
    EXPECT_TRUE(stick.activeSelf() && jump.activeSelf());
    hud.OnClickPause();
    EXPECT_TRUE(PopupPause::Instance()->PopupBase->IsShow());
}

TEST_F(RoadPlay, TheLevelsGoldStartsAtZeroAndAddsUp) {
    EnterRoad();
    auto& gold = HudPiece<UI_Gold>(*world, "Gold");
    auto& label = world->CreateObject("TxtGold").AddComponent<engine::Text>();
    // A leftover text that is neither empty nor zero, so reading "0" after the frame proves that
    // the piece wrote the label itself.
    label.text = "888";
    gold.TxtGold = &label;
    Frame();
    EXPECT_EQ(label.text, "0");
    gold.UpdateGold(15);
    gold.UpdateGold(0);
    EXPECT_EQ(label.text, "15");
    EXPECT_EQ(gold.TotalGoldClaim(), 15);
    // The total is already 15, so adding the largest int would overflow; the sum has to stop at
    // the maximum.
    gold.UpdateGold(std::numeric_limits<int>::max());
    EXPECT_EQ(gold.TotalGoldClaim(), std::numeric_limits<int>::max()) << "clamped, never wrapped";
}

TEST_F(RoadPlay, AFloatTextShownAgainIsNotTakenBackByItsEarlierRise) {
    EnterRoad();
    auto* text = Quillon::PoolUtils::Spawn<UI_FloatText>("FloatText", start, glm::quat(1, 0, 0, 0));
    ASSERT_NE(text, nullptr);
    // The scale passed here, 0.05, is what is read back while the text rises. Showing it again at
    // 0.5 s lands before the shrink, when the first rise is still running.
    text->Show(start + glm::vec3(0, 1, 0), "+5", 0.05f, 1.0f);
    Seconds(0.5);
    EXPECT_NEAR(text->transform().localScale().x, 0.05f, 1e-6f) << "the shrink starts at 0.65 s";
    text->Show(start + glm::vec3(0, 2, 0), "+7", 0.05f, 1.0f);
    EXPECT_EQ(text->TxtMessage->text, "+7");
    EXPECT_EQ(text->transform().position().y, start.y + 2);
    // Now 1.2 s after the first call but only 0.7 s after the second. A rise left over from the
    // first call would have hidden the text by this point.
    Seconds(0.7);
    EXPECT_TRUE(text->gameObject().activeSelf()) << "the first rise would have ended by now";
    EXPECT_GT(text->transform().position().y, start.y + 3);
    Seconds(0.4);
    EXPECT_FALSE(text->gameObject().activeSelf());
    // Shown at 2 above the start, it ends at 5, a climb of 3. The text can still be read after it
    // is taken back because it is switched off, not destroyed.
    EXPECT_NEAR(text->transform().position().y, start.y + 5, 1e-4f);
}

TEST_F(RoadPlay, AMessageTextKeepsFacingAlongTheCameraItFoundWhenEnabled) {
    EnterRoad();
    auto& message = HudPiece<UI_MessageText>(*world, "Message");
    message.gameObject().AddComponent<engine::WorldText>().text = "JUMP!";
    // Turning the view for half a second brings the two cameras to different directions; otherwise
    // the text could follow either one and the checks would not tell.
    StickRight(1, 0);
    Seconds(0.5);
    StickRight(0, 0);
    Frame();
    const glm::vec3 tpsForward = Steve().CamTps->forward();
    // Both vectors have length one, so a dot product of 1 means the same direction.
    EXPECT_NEAR(glm::dot(message.transform().forward(), tpsForward), 1.0f, 1e-4f);
    Steve().SetViewType(1);
    Frame();
    // A distance of 0.05 between unit vectors is a dot product of about 0.99875, well outside the
    // 0.0001 tolerance used here, so the wrong camera would be noticed.
    ASSERT_GT(glm::distance(Steve().CamFps->forward(), tpsForward), 0.05f) << "the views must look apart";
    EXPECT_NEAR(glm::dot(message.transform().forward(), Steve().CamTps->forward()), 1.0f, 1e-4f);
    // Switching the object off and on makes the piece look for its camera again; until then it
    // keeps the one from before the view change.
    message.gameObject().SetActive(false);
    message.gameObject().SetActive(true);
    Frame();
    EXPECT_NEAR(glm::dot(message.transform().forward(), Steve().CamFps->forward()), 1.0f, 1e-4f);
}

TEST_F(RoadPlay, TheZombieCounterIsHiddenUntilShown) {
    EnterRoad();
    auto& counter = HudPiece<UI_ZombieApocalypseCount>(*world, "ZombieCount");
    engine::GameObject& panel = world->CreateObject("Panel");
    // Switched off by hand, as the test is that the first frame leaves it so. Only Show turns it
    // on, and the count text is passed through unchanged.
    panel.SetActive(false);
    counter.Panel = &panel;
    auto& label = world->CreateObject("Txt").AddComponent<engine::Text>();
    counter.TxtNumberZombie = &label;
    Frame();
    EXPECT_FALSE(panel.activeSelf());
    counter.Show();
    counter.UpdateZombie("3/10");
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(label.text, "3/10");
}

struct TitleCase {
    // Counted from zero, so 2 stands for the banner's "LESSON 3".
    int lesson;
    int monster;
    const char* banner;  // none: no banner
    friend void PrintTo(const TitleCase& c, std::ostream* os) { *os << "lesson " << c.lesson << " monster " << c.monster; }
};

class LessonTitle : public RoadPlay, public ::testing::WithParamInterface<TitleCase> {};

// Two pieces share the level start: the title banner, wanted for monster zero of either lesson,
// and the tutorial, wanted only for lesson zero with monster zero. Both panels start switched off,
// so one found on was turned on by its piece.
TEST_P(LessonTitle, TheBannerShowsForFiveSecondsWithMonsterZeroOnly) {
    const TitleCase c = GetParam();
    EnterRoad({.lesson = c.lesson, .monster = c.monster});
    auto& title = HudPiece<UI_LessonTitle>(*world, "LessonTitle");
    engine::GameObject& panel = world->CreateObject("Banner");
    panel.SetActive(false);
    title.Panel = &panel;
    auto& text = panel.AddComponent<engine::Text>();
    title.TxtTitle = &text;
    auto& tutorial = HudPiece<UI_Tutorial>(*world, "Tutorial");
    engine::GameObject& tutorialPanel = world->CreateObject("TutorialPanel");
    tutorialPanel.SetActive(false);
    tutorial.Panel = &tutorialPanel;
    Frame();
    EXPECT_EQ(panel.activeSelf(), c.banner != nullptr);
    EXPECT_EQ(text.text, c.banner ? c.banner : "");
    EXPECT_EQ(tutorialPanel.activeSelf(), c.lesson == 0 && c.monster == 0);
    // The steps land at 4.9 s and 5.1 s after the first frame, on either side of the five seconds.
    // In the cases without a banner the panel has to stay off throughout.
    Seconds(4.9);
    EXPECT_EQ(panel.activeSelf(), c.banner != nullptr);
    Seconds(0.2);
    EXPECT_FALSE(panel.activeSelf());
    tutorial.OnClickHide();
    EXPECT_FALSE(tutorialPanel.activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Levels, LessonTitle,
                         ::testing::Values(TitleCase{2, 0, "LESSON 3 : Squid Game"}, TitleCase{2, 1, nullptr},
                                           TitleCase{0, 0, "LESSON 1 : Prison escape"}, TitleCase{0, 3, nullptr}),
                         [](const auto& info) {
                             // Gives names such as "Lesson2Monster0", with no characters that
                             // GoogleTest refuses in a test name.
                             return "Lesson" + std::to_string(info.param.lesson) + "Monster" + std::to_string(info.param.monster);
                         });

TEST_F(RoadPlay, TheFightObjectivesCountTntAndShowTheHandAtLevelFiveOnly) {
    EnterRoad();
    auto& fight = HudPiece<UI_Tutorial_Fight>(*world, "Fight");
    engine::GameObject& hand = world->CreateObject("Hand");
    fight.HandTutorial = &hand;
    fight.TutorialList = {&world->CreateObject("Find"), &world->CreateObject("Escape")};
    fight.TxtNumberTnt = &world->CreateObject("Tnt").AddComponent<engine::Text>();
    // Show takes the index of the objective, switching that entry on and the other off. It also
    // decides about the hand, so the level counter has to be set before the call.
    fight.Show(0);
    EXPECT_FALSE(hand.activeSelf()) << "a new player's level counter is not 5";
    EXPECT_TRUE(fight.TutorialList[0]->activeSelf());
    EXPECT_FALSE(fight.TutorialList[1]->activeSelf());
    fight.UpdateTnt(2, 5);
    EXPECT_EQ(fight.TxtNumberTnt->text, "FIND <color=green>2/5</color> TNT");
    // Changed on the live data, so the next Show sees it without a restart.
    GameModels::GetData().MaxLevel = 5;
    fight.Show(0);
    EXPECT_TRUE(hand.activeSelf());
    // Just past the eight seconds after which the hand goes by itself.
    Seconds(8.1);
    EXPECT_FALSE(hand.activeSelf());
    fight.Show(1);
    EXPECT_FALSE(fight.TutorialList[0]->activeSelf());
    EXPECT_TRUE(fight.TutorialList[1]->activeSelf());
}

TEST_F(RoadPlay, TheDragonsHandIsHiddenByTheFirstStepsTimer) {
    EnterRoad();
    auto& dragon = HudPiece<UI_Tutorial_ElderDragon>(*world, "Dragon");
    engine::GameObject& hand = world->CreateObject("Hand");
    dragon.HandTutorial = &hand;
    dragon.TutorialList = {&world->CreateObject("Fires"), &world->CreateObject("Egg")};
    dragon.TxtNumberMagma = &world->CreateObject("Magma").AddComponent<engine::Text>();
    dragon.Show(0);
    Seconds(3);
    // The second step comes while the first one's timer still runs. That timer is neither
    // cancelled nor restarted, so the hand goes at 8 s: it is on at 3 + 4.9 = 7.9 s and off at 8.1
    // s.
    dragon.Show(1);
    dragon.UpdateMagma(4, 4);
    EXPECT_EQ(dragon.TxtNumberMagma->text, "DESTROY <color=green>4/4</color>");
    Seconds(4.9);
    EXPECT_TRUE(hand.activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(hand.activeSelf()) << "8 s after the first call, 5 s after the second";
    EXPECT_TRUE(dragon.TutorialList[1]->activeSelf());
}

} // namespace
