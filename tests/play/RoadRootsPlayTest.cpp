/*
 * Builds booster buttons, lesson roots and a skin pickup check by hand inside a level that is
 * already running, then steps game time to see when each one acts. Each test enters the level
 * first, because the pupil, the saved counts and the ad units it reads belong to that session. Ads
 * are steered through the fill switches of the fake mediation: a test sets one, then steps frames
 * until the manager reports the matching availability. The expected values therefore depend on how
 * much time passes between a change and its check.
 */
#include "RoadPlay.h"

#include "engine/render/RenderComponents.h"
#include "engine/ui/Text.h"
#include "game/data/SkinMonsterModels.h"
#include "game/gameplay/items/BoosterGps.h"
#include "game/gameplay/items/BoosterSpeed.h"
#include "game/gameplay/lessons/Lesson_CheckSkinClaim.h"
#include "game/gameplay/lessons/Lesson_Position.h"
#include "game/gameplay/lessons/Lesson_PrisonEscape.h"

namespace {

using play::RoadPlay;

// A booster button as the heads-up display authors it: the number panel with its text and
// the ad offer, both shown by Init.
template <class T>
struct Button {
    // Borrowed pointers into objects the world holds; the struct frees nothing.
    T* booster = nullptr;
    engine::GameObject* number = nullptr;
    engine::GameObject* ads = nullptr;
    engine::Text* text = nullptr;
};

template <class T>
Button<T> MakeBooster(engine::World& world, const std::string& name) {
    Button<T> b;
    engine::GameObject& o = world.CreateObject(name);
    b.number = &world.CreateObject("Number", &o);
    // The type of b depends on T, so the template keyword is needed for the angle bracket to be
    // read as a template argument list.
    b.text = &b.number->template AddComponent<engine::Text>();
    b.ads = &world.CreateObject("WatchAds", &o);
    b.booster = &o.template AddComponent<T>();
    // Wired after the component is added, so the panels show the right state only once the booster
    // has initialised; the tests let a frame pass before reading them.
    b.booster->TxtNumber = b.text;
    b.booster->PanelNumber = b.number;
    b.booster->PanelWatchAds = b.ads;
    return b;
}

TEST_F(RoadPlay, TheRadarUsesItsChargeOnceAndLightsTheOutlinesThenPresent) {
    EnterRoad();
    ASSERT_EQ(GameModels::GetData().Radar, 1) << "a new player starts with one";
    engine::GameObject& hidden = world->CreateObject("Hidden");
    auto& outline = hidden.AddComponent<engine::Outline>();
    outline.SetEnabled(false);
    engine::GameObject& later = world->CreateObject("Later");
    auto& lateOutline = later.AddComponent<engine::Outline>();
    lateOutline.SetEnabled(false);
    // Inactive during the use, so the radar must pass its outline over; activating it afterwards
    // must not light it.
    later.SetActive(false);
    Button<BoosterGps> radar = MakeBooster<BoosterGps>(*world, "Radar");
    Frame();
    EXPECT_TRUE(radar.number->activeSelf());
    EXPECT_FALSE(radar.ads->activeSelf());
    EXPECT_EQ(radar.text->text, "1");

    radar.booster->OnClick();
    EXPECT_EQ(GameModels::GetData().Radar, 0);
    EXPECT_NE(SavedRecord().find(R"("Radar":0)"), std::string::npos) << "saved at once";
    EXPECT_TRUE(outline.enabled());
    EXPECT_FALSE(radar.number->activeSelf());
    EXPECT_TRUE(radar.ads->activeSelf()) << "no charge left: the ad offer";
    later.SetActive(true);
    EXPECT_FALSE(lateOutline.enabled()) << "made active after the use";

    // With the count at 0 this press would lead to the ad offer if the use in this level were not
    // remembered.
    radar.booster->OnClick();
    Seconds(8);
    EXPECT_EQ(AdCalls("ShowRewarded"), 0u) << "used in this level: the press does nothing";
    EXPECT_EQ(GameModels::GetData().Radar, 0);
}

TEST_F(RoadPlay, TheSpeedBoosterWithoutChargeWaitsForARewardedAdAndTakesNoCharge) {
    EnterRoad();
    GameModels::SetSpeed(-1);
    Button<BoosterSpeed> speed = MakeBooster<BoosterSpeed>(*world, "Speed");
    Frame();
    EXPECT_TRUE(speed.ads->activeSelf());
    // Both speeds are taken before any use, as the boost is measured against them and must touch
    // just one.
    const float tps = Steve().ThirdPersonCharacter->maxWalkSpeed;
    const float fps = Steve().FirstPersonCharacter->maxWalkSpeed;

    // No ad to show: nothing happens, and the button stays available.
    RewardUnit().fill = false;
    Seconds(40);
    // The click below has to find no video, otherwise it would test the granted path instead.
    ASSERT_FALSE(AdsManager::Instance()->IsVideoAvailable());
    speed.booster->OnClick();
    Seconds(8);
    EXPECT_FALSE(speed.booster->_isUse);
    EXPECT_EQ(Steve().ThirdPersonCharacter->maxWalkSpeed, tps);

    RewardUnit().fill = true;
    // Ends as soon as a video is ready; the limit of 3600 frames turns an ad that never loads into
    // a failed assertion instead of an endless loop.
    for (int i = 0; i < 60 * 60 && !AdsManager::Instance()->IsVideoAvailable(); ++i) Frame();
    ASSERT_TRUE(AdsManager::Instance()->IsVideoAvailable());
    speed.booster->OnClick();
    Seconds(8);  // the card's countdown grants the reward, then it closes
    EXPECT_TRUE(speed.booster->_isUse);
    EXPECT_FLOAT_EQ(Steve().ThirdPersonCharacter->maxWalkSpeed, tps * 1.5f);
    EXPECT_FLOAT_EQ(Steve().FirstPersonCharacter->maxWalkSpeed, fps) << "only the view active at the use";
    EXPECT_EQ(GameModels::GetData().Speed, 0);
    EXPECT_TRUE(speed.ads->activeSelf());
    speed.booster->OnClick();
    // Use is also called directly, past the button. A second boost would multiply again: a speed
    // of 4 becomes 6 once, but 9 twice.
    speed.booster->Use();
    EXPECT_FLOAT_EQ(Steve().ThirdPersonCharacter->maxWalkSpeed, tps * 1.5f) << "once per level";
}

TEST_F(RoadPlay, AnotherBoostersRewardDoesNotGrantThisOne) {
    EnterRoad();
    GameModels::SetRadar(-1);
    GameModels::SetSpeed(-1);
    Button<BoosterGps> radar = MakeBooster<BoosterGps>(*world, "Radar");
    Button<BoosterSpeed> speed = MakeBooster<BoosterSpeed>(*world, "Speed");
    for (int i = 0; i < 60 * 60 && !AdsManager::Instance()->IsVideoAvailable(); ++i) Frame();
    ASSERT_TRUE(AdsManager::Instance()->IsVideoAvailable());
    // Both boosters are out of charge and alive when the reward arrives, so only the one that
    // asked for it may react.
    radar.booster->OnClick();
    Seconds(8);
    EXPECT_TRUE(radar.booster->_isUse);
    EXPECT_FALSE(speed.booster->_isUse);
}

template <class Root>
void PlacesThePupilAfterTheStart(RoadPlay& t, engine::World& world, SteveController& steve) {
    engine::GameObject& lesson = world.CreateObject("Lesson");
    engine::GameObject& point = world.CreateObject("MonsterPosition", &lesson);
    point.transform().SetPosition({1, 0, 5});
    point.transform().SetEulerAngles({0, 180, 0});
    lesson.AddComponent<Root>().MonsterPosition = &point.transform();
    (void)t;
    world.Step(play::kStep);  // the lesson's own root placed the pupil on the frame before: it settles
    // Read after the settling step because the comparison below is exact: any leftover movement of
    // the body would fail it.
    const glm::vec3 before = steve.Body()->position();
    world.Step(play::kStep);  // the root starts in the frame before
    world.Step(play::kStep);
    EXPECT_EQ(steve.Body()->position(), before) << "not before 0.05 s";
    // The first step starts the root, the next two leave the pupil in place and this one, the
    // third after the start, carries the delay to its end.
    world.Step(play::kStep);
    EXPECT_NEAR(glm::distance(steve.Body()->position(), glm::vec3(1, 0, 5)), 0.0f, 1e-4f);
    EXPECT_EQ(steve.CurrentCheckPoint(), &point.transform());
    // Reborn returns the pupil to the current checkpoint, which the root has just set to its own
    // point; no step runs in between, so the move is immediate.
    steve.Death();
    steve.Reborn();
    EXPECT_NEAR(glm::distance(steve.Body()->position(), glm::vec3(1, 0, 5)), 0.0f, 1e-4f)
        << "revived at the start before any checkpoint";
}

TEST_F(RoadPlay, BothLessonRootsPlaceThePupil5HundredthsOfASecondAfterTheStart) {
    EnterRoad();
    PlacesThePupilAfterTheStart<Lesson_Position>(*this, *world, Steve());
    // The first root has already moved the pupil and set a checkpoint, so the second gets a fresh
    // session; the world and the pupil are fetched again for it.
    Relaunch();
    EnterRoad();
    PlacesThePupilAfterTheStart<Lesson_PrisonEscape>(*this, *world, Steve());
}

TEST_F(RoadPlay, TheSkinPickupShowsOnlyWhileAnInterstitialIsReady) {
    // Set before the level is entered, so that no interstitial is ready when the pickup is first
    // tested.
    sdks->mediation.units().defaults().fill = false;
    EnterRoad();
    engine::GameObject& pickup = world->CreateObject("SkinPickup");
    auto& check = world->CreateObject("Lesson").AddComponent<Lesson_CheckSkinClaim>();
    check.Skin = &pickup;
    check.Type = GameEnum::MonsterType::Elderman;
    Seconds(0.25);
    EXPECT_TRUE(pickup.activeSelf()) << "authored state until the first test";
    // Together with the wait above this places the first test between 0.25 and 0.35 s after the
    // component was added.
    Seconds(0.1);
    EXPECT_FALSE(pickup.activeSelf());

    InterUnit().fill = true;
    for (int i = 0; i < 60 * 60 && !AdsManager::Instance()->IsInterAvailable(); ++i) Frame();
    ASSERT_TRUE(AdsManager::Instance()->IsInterAvailable());
    // Long enough for the repeating test to come round once more and see the interstitial.
    Seconds(0.32);
    EXPECT_TRUE(pickup.activeSelf());

    world->Destroy(&pickup);
    // The routine has to notice that its pickup is gone and end by itself, rather than go on with
    // a destroyed object.
    Seconds(0.4);
    EXPECT_FALSE(check.IsRunning("SkinRoutine"));
}

TEST_F(RoadPlay, AnOwnedSkinLeavesThePickupAsAuthored) {
    sdks->mediation.units().defaults().fill = false;
    EnterRoad();
    // Bought before the check is created, and of the same type as the check, so the routine finds
    // the skin owned from the start.
    SkinMonsterModels::Buy(GameEnum::MonsterType::Wither);
    engine::GameObject& pickup = world->CreateObject("SkinPickup");
    auto& check = world->CreateObject("Lesson").AddComponent<Lesson_CheckSkinClaim>();
    check.Skin = &pickup;
    check.Type = GameEnum::MonsterType::Wither;
    // Well past the time at which an unowned skin's pickup is hidden without an ad, so a pickup
    // still active shows that ownership stopped the check.
    Seconds(1);
    EXPECT_TRUE(pickup.activeSelf());
    EXPECT_FALSE(check.IsRunning("SkinRoutine"));
}

} // namespace
