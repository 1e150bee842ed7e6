// The menu on its real content from a fresh data folder, as a player visits it: presses on
// the menu's names, fixed frames, and what the saved record and the screen show after each.

#include "MenuPlay.h"

#include "engine/anim/Animator.h"
#include "engine/render/RenderService.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/data/AnimalModels.h"
#include "game/data/GameModels.h"
#include "game/data/SkinModels.h"

namespace play {
namespace {

using engine::PointerResult;

class MenuVisit : public MenuPlayTest {
protected:
    MenuVisit() {
        EXPECT_TRUE(Start());
        EXPECT_TRUE(RunUntilScene("MenuScene", 11));
        Frames(2);
    }
    std::string Sky() const { return engine::RenderService::Of(*world).skyMaterial().name(); }
    std::size_t Calls(const char* call) const { return sdks->mediation.log().CountCalls(call); }
    // Opens a popup from its menu button and lets its animation end.
    void Open(std::string_view button) { Tap(button); }
    void Close(std::string_view popup) {
        ASSERT_EQ(Press(std::string(popup) + "/Panel/Close"), PointerResult::Done) << popup;
        Frames(2);
        ASSERT_TRUE(DismissAds());
        Seconds(1);  // the panel shrinks, then the overlay fades
    }
};

TEST_F(MenuVisit, AFirstVisitThroughTheRewardsCollectionsSkiesClassroomAndMaps) {
    // The first-run hint points at the lessons; the chooser is open over the menu.
    EXPECT_TRUE(Shown("HintClassroom/Panel"));
    EXPECT_TRUE(Shown("HintClassroom/Hand"));
    EXPECT_FALSE(Shown("HintSchool/Panel"));
    EXPECT_EQ(TextOf("ButtonStart/Label"), "LESSON 1 - Creeper");
    ASSERT_EQ(Press("PopupChooseLesson/Panel/Close"), PointerResult::Done);

    // Daily reward day 1: +500 gold with the coin burst, once.
    Open("ButtonDailyReward");
    EXPECT_EQ(TextOf("DailyRewardSlot.1/TxtDay"), "D1");
    EXPECT_EQ(TextOf("DailyRewardSlot.1/GoldPanel/TxtGold"), "500");
    ASSERT_EQ(Press("DailyRewardSlot.1"), PointerResult::Done);
    EXPECT_EQ(GameModels::GetData().Money, 500);
    EXPECT_TRUE(Shown("CollectEffect/Panel")) << "the coin burst";
    EXPECT_EQ(TextOf("PanelGold/TxtGold"), "500");
    EXPECT_TRUE(Shown("DailyRewardSlot.1/ClaimPanel"));
    ASSERT_EQ(Press("DailyRewardSlot.1"), PointerResult::Done);
    EXPECT_EQ(GameModels::GetData().Money, 500) << "a second press does nothing";
    Seconds(2);
    EXPECT_FALSE(Shown("CollectEffect/Coin0")) << "the coins have flown to the counter";
    ASSERT_EQ(Press("PopupDailyReward/Panel/Close"), PointerResult::Done);
    Seconds(1);  // the panel shrinks, then the overlay fades

    // Hero skin 1 for a rewarded ad, then worn: the mark and the preview move to it.
    Open("ButtonSkin");
    EXPECT_TRUE(Shown("SkinSlot.0/EquipIcon"));
    EXPECT_EQ(TextOf("SkinSlot.1/ButtonWatchAds/Value/TxtWatchAds"), "0/1");
    EXPECT_TRUE(Shown("HeroPreview/Steve.0"));
    ASSERT_EQ(Press("SkinSlot.1/ButtonWatchAds"), PointerResult::Done);
    ASSERT_TRUE(Until([] { return SkinModels::IsBuy(1); }, 15)) << "the ad runs to its reward";
    ASSERT_TRUE(DismissAds());
    ASSERT_TRUE(Shown("SkinSlot.1/ButtonEquip")) << "counting ads never equips";
    EXPECT_EQ(SkinModels::GetData().EquipId, 0);
    ASSERT_EQ(Press("SkinSlot.1/ButtonEquip"), PointerResult::Done);
    EXPECT_TRUE(Shown("SkinSlot.1/EquipIcon"));
    EXPECT_FALSE(Shown("SkinSlot.0/EquipIcon"));
    EXPECT_TRUE(Shown("SkinSlot.0/ButtonEquip"));
    EXPECT_TRUE(Shown("HeroPreview/Steve.1"));
    EXPECT_FALSE(Shown("HeroPreview/Steve.0"));
    Close("PopupSkin");

    // The classroom right after the ads: a pupil pressed where it stands slides in its panel
    // on game time that runs again.
    Open("ButtonOpenClassroom");
    EXPECT_EQ(world->time().timeScale, 1.0);
    Tap("Pupil.Creeper", 0.25);
    EXPECT_EQ(DrawingCamera(), "ClassroomCamera.Creeper");
    const float halfway = Find("SidePanel")->transform().localPosition().x;
    EXPECT_GT(halfway, -229.0f);
    EXPECT_LT(halfway, 230.0f);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(Find("SidePanel")->transform().localPosition().x, 230.0f);
    EXPECT_EQ(TextOf("SidePanel/MonsterName"), "Creeper");
    EXPECT_EQ(TextOf("LessonRow.1/Grade/Point"), "/");
    EXPECT_TRUE(Shown("LessonRow.1/Play"));
    EXPECT_TRUE(Shown("LessonRow.2/Lock"));
    EXPECT_FALSE(Shown("LessonRow.2/Play"));
    // The hero's map: a pair not yet passed shows the notice.
    Tap("ButtonSteve");
    Tap("HeroPanel/HeroMap");
    EXPECT_EQ(SpriteOf("HeroMapSlot.1.Creeper"), "level_lock");
    Tap("HeroMapSlot.1.Creeper");
    ExpectNotice("KEEP PLAYING Creeper TO UNLOCK!");
    Tap("PopupConfirm/Panel/Yes");
    Tap("PopupSteveMap/Panel/Close", 0.7);  // the overlay leaves after twice the popup's time
    Tap("PopupClassroom/Panel/Back");
    EXPECT_EQ(DrawingCamera(), "Main Camera");

    // Pet 2 for a rewarded ad: the menu's pet changes to it.
    EXPECT_TRUE(Shown("MenuPet/Pet.0"));
    Open("ButtonAnimal");
    EXPECT_TRUE(Shown("AnimalSlot.0/PanelEquip"));
    ASSERT_EQ(Press("PopupAnimal/Panel/Next"), PointerResult::Done);
    ASSERT_EQ(Press("PopupAnimal/Panel/Next"), PointerResult::Done);
    ASSERT_TRUE(Shown("AnimalSlot.2/ButtonClaim"));
    EXPECT_FALSE(Shown("AnimalSlot.0"));
    ASSERT_EQ(Press("AnimalSlot.2/ButtonClaim"), PointerResult::Done);
    ASSERT_TRUE(Until([] { return AnimalModels::IsBuy(2); }, 15));
    ASSERT_TRUE(DismissAds());
    EXPECT_TRUE(Shown("AnimalSlot.2/PanelEquip"));
    EXPECT_TRUE(Shown("MenuPet/Pet.2"));
    EXPECT_FALSE(Shown("MenuPet/Pet.0"));

    // A buy with too little gold: the pet popup goes at once, with no ad and no sale.
    ASSERT_EQ(Press("PopupAnimal/Panel/Next"), PointerResult::Done);
    const std::size_t inters = Calls("ShowInterstitial");
    ASSERT_EQ(Press("AnimalSlot.3/ButtonBuy"), PointerResult::Done);
    EXPECT_FALSE(Shown("PopupAnimal/Panel")) << "closed without its animation";
    EXPECT_FALSE(AnimalModels::IsBuy(3));
    EXPECT_EQ(GameModels::GetData().Money, 500);
    Seconds(1);
    EXPECT_EQ(Calls("ShowInterstitial"), inters);

    // The elder gate below level 50: its notice, with only the Yes button, and no level.
    Seconds(1);
    EXPECT_TRUE(Shown("ElderGateModel/Portal")) << "the gate stands from level 1";
    ASSERT_EQ(Press("ButtonElderDragon"), PointerResult::Done);
    Seconds(0.5);
    ExpectNotice("PASS 50 LEVEL TO ENTER ELDER GATE");
    ASSERT_EQ(Press("PopupConfirm/Panel/Yes"), PointerResult::Done);
    Seconds(1);
    EXPECT_FALSE(Shown("PopupConfirm/Panel"));
    EXPECT_EQ(world->activeSceneName(), "MenuScene");

    // The mode button: the night sky and back, stored.
    EXPECT_EQ(Sky(), "sky_sunrise");
    ASSERT_EQ(Press("ButtonMode"), PointerResult::Done);
    EXPECT_EQ(Sky(), "sky_night");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("env_mode"), 1);

    // The level map opens on level 1, the only open one; a locked level shows the notice.
    Open("ButtonMap");
    EXPECT_EQ(SpriteOf("LevelSlot.1"), "level_current");
    EXPECT_EQ(SpriteOf("LevelSlot.2"), "level_lock");
    EXPECT_FLOAT_EQ(Find("PopupMap/Panel/Scroll")->GetComponent<engine::ScrollRect>()->horizontalNormalizedPosition(), 0.0f);
    Tap("LevelSlot.2");
    ExpectNotice("KEEP PLAYING TO UNLOCK!");
    Tap("PopupConfirm/Panel/Yes");
    Close("PopupMap");

    // Play on the pointer's row starts that lesson; it is passed with an A.
    Open("ButtonOpenClassroom");
    Tap("Pupil.Creeper");
    Tap("LessonRow.1/Play", 0);
    ASSERT_TRUE(RunUntilScene("GameScene", 3));
    EXPECT_EQ(Lessons(), Lines{"Lesson_0_0"});
    EXPECT_EQ(ActiveVariants(), Lines{"Monster_Creeper"});
    Seconds(1);
    const int gold = GameModels::GetData().Money;
    PassThePointersLesson(5);

    // The next visit keeps the night, the pet, the skin and the gold, and shows no hint.
    world->LoadScene("MenuScene");
    ASSERT_TRUE(RunUntilScene("MenuScene", 1));
    Frames(3);
    EXPECT_EQ(Sky(), "sky_night");
    EXPECT_FALSE(Shown("HintClassroom/Panel"));
    EXPECT_FALSE(Shown("HintSchool/Panel"));
    EXPECT_TRUE(Shown("MenuPet/Pet.2"));
    EXPECT_TRUE(Shown("HeroPreview/Steve.1"));
    EXPECT_EQ(TextOf("PanelGold/TxtGold"), std::to_string(GameModels::GetData().Money));
    EXPECT_GE(GameModels::GetData().Money, gold);
    Seconds(0.5);
    ASSERT_EQ(Press("PopupChooseLesson/Panel/Close"), PointerResult::Done);
    ASSERT_EQ(Press("ButtonMode"), PointerResult::Done);
    EXPECT_EQ(Sky(), "sky_sunrise");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("env_mode"), 0);

    // The leaderboard ranks all eight monsters; a pass alone credits no points.
    Open("ButtonLeaderboard");
    EXPECT_EQ(TextOf("LeaderSlot.1/Name") + " " + TextOf("LeaderSlot.1/Point"), "Creeper 0 POINTS");
    EXPECT_TRUE(Shown("LeaderSlot.8/Name"));
    Tap("PopupLeaderboard/Panel/Close", 1);

    // The passed pair opens in the hero's map and replays the lesson as the hero.
    Open("ButtonOpenClassroom");
    Tap("HeroPanel/HeroMap");
    EXPECT_EQ(SpriteOf("HeroMapSlot.1.Creeper"), "level_pass");
    Tap("HeroMapSlot.1.Creeper", 0);
    ASSERT_TRUE(RunUntilScene("GameScene", 3));
    EXPECT_TRUE(GameModels::IsHerobrine);
    EXPECT_EQ(Lessons(), Lines{"Lesson_0_0"});
    EXPECT_EQ(ActiveVariants(), Lines{"Monster_Steve"});
}

TEST_F(MenuVisit, TheSkinCardsAndPetCardsShowTheirFiguresThroughTheirOwnCameras) {
    ASSERT_EQ(Press("PopupChooseLesson/Panel/Close"), PointerResult::Done);
    Open("ButtonSkin");
    ASSERT_TRUE(Shown("SkinSlot.1"));
    const std::string card = engine::DumpUiTree(*Find("SkinSlot.1"));
    EXPECT_NE(card.find("camera view \"CardCamera\""), std::string::npos) << card;
    EXPECT_EQ(card.find("(camera off)"), std::string::npos) << card;
    engine::GameObject* preview = Find("SkinSlot.1/Preview");
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->layer(), 8) << "only the card's camera sees it";
    auto* anim = preview->GetComponent<engine::Animator>();
    ASSERT_NE(anim, nullptr);
    EXPECT_TRUE(Until([&] { return anim->currentState() == "Attack"; }, 16)) << "the card's idle plays Attack";
}

TEST_F(MenuVisit, TheChallengesShowTheirNoticeBelowLevelSix) {
    ASSERT_EQ(Press("PopupChooseLesson/Panel/Close"), PointerResult::Done);
    Open("ButtonChallenges");
    EXPECT_TRUE(Shown("PopupChallenges/Panel/PanelRequire"));
    EXPECT_FALSE(Shown("PopupChallenges/Panel/PanelContent"));
    EXPECT_EQ(TextOf("PanelRequire/TxtRequire"), "PASS LEVEL 5 TO UNLOCK CHALLENGES");
}

// ---------------------------------------------------------------- golden dumps

// The interface tree of each popup, once opened on a new device, against its committed dump
// under tests/play/data/golden/menu. MS_UPDATE_GOLDEN=1 writes the dumps instead.
class MenuGolden : public MenuVisit, public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(MenuGolden, APopupOpenedOnANewDeviceMatchesItsDump) {
    const auto [button, popup] = GetParam();
    ASSERT_EQ(Press("PopupChooseLesson/Panel/Close"), PointerResult::Done);
    Open(button);
    ExpectAsRecorded(popup, "menu");
}

INSTANTIATE_TEST_SUITE_P(Popups, MenuGolden,
                         ::testing::Values(std::pair{"ButtonDailyReward", "PopupDailyReward"},
                                           std::pair{"ButtonChallenges", "PopupChallenges"},
                                           std::pair{"ButtonSkin", "PopupSkin"},
                                           std::pair{"ButtonSkinMonster", "PopupSkinMonster"},
                                           std::pair{"ButtonAnimal", "PopupAnimal"}),
                         [](const auto& info) { return std::string(info.param.second); });

} // namespace
} // namespace play
