// The elder-dragon level on its real content: the gate in the menu, the fires and their
// waters, the cage and the egg, the dragon's fireballs and its slow-motion death.

#include "RoadPlay.h"
#include "RoutePlayer.h"

#include "engine/anim/Animator.h"
#include "engine/platform/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gameplay/enemies/ElderDragon.h"
#include "game/ui/UI_ButtonElderDragon.h"
#include "game/ui/hud/UI_Gold.h"
#include "game/ui/hud/UI_Heart.h"
#include "game/ui/hud/UI_Tutorial_ElderDragon.h"
#include "game/ui/popups/PopupBase.h"
#include "game/ui/popups/PopupConfirm.h"
#include "game/ui/popups/PopupDied.h"
#include "game/ui/popups/PopupReborn.h"
#include "game/ui/popups/PopupElderDragon.h"

#include <optional>

namespace {

using play::Lines;
using play::RoadPlay;

// Plays the dragon level from start to win or loss, and the menu gate that leads to it. The
// level's fixture seeds the random generator and sets the game type before the scene loads, then
// tests move the pupil straight onto objects or let a route player walk. Three waters put out
// three fires and open the cage, the egg then kills the dragon, and its death runs in slow motion
// until the win popup. Timings are therefore checked on two clocks, game time and real time. The
// gate's fixture writes a save record and relaunches before it opens the menu.
double SecondsOf(engine::Ticks ticks) { return engine::SecondsFromTicks(ticks); }

// "GameScene" with the elder-dragon level placed, as the elder gate opens it, and the dragon's
// aim drawn from a seeded generator.
class ElderDragonLevel : public RoadPlay {
protected:
    void SetUp() override { Enter(1); }
    // The generator is installed through a static call and is not tied to this fixture's world, so
    // it is taken out again lest a later test draw from this seed.
    void TearDown() override { engine::Random::Install(nullptr); }
    // The order is fixed: the generator must be in place before the dragon draws from it, and the
    // game type before the scene picks its level. The start time is read last, so that loading
    // does not count towards the first shot.
    void Enter(std::uint64_t seed) {
        engine::Random::Install(std::make_shared<engine::Random>(seed));
        GameManager::GameType = GameEnum::GameType::ElderDragon;
        EnterRoad();
        startedAt = GameTime();
    }

    ElderDragon& Dragon() const { return *world->FindFirst<ElderDragon>(); }
    UI_Tutorial_ElderDragon& Tutorial() const { return *UI_Tutorial_ElderDragon::Instance(); }
    PopupElderDragon& Popup() const { return *PopupElderDragon::Instance(); }
    std::string Counter() const { return Tutorial().TxtNumberMagma->text; }
    bool Shown(const char* name) const { return Find(name) != nullptr; }
    glm::vec3 At(const char* name) const { return Find(name)->transform().position(); }
    // Game seconds, which slow down with timeScale, whereas Now() follows real time. At a scale of
    // 0.3, half a game second takes about 1.67 real ones.
    double GameTime() const { return SecondsOf(world->time().time); }
    int Hearts() const { return UI_Heart::Instance()->GetTotalHeart(); }
    int Fireballs() const { return Spawned("FireBall"); }
    // Returns the first active ball under the pool, or null if none flies. Tests keep the pointer
    // to tell whether a later shot reuses the same object.
    engine::GameObject* Fireball() const {
        for (engine::GameObject* child : pool->gameObject().children())
            if (child->name() == "FireBall" && child->activeSelf()) return child;
        return nullptr;
    }

    // The pupil stands in that object's volume, its feet on the floor under it.
    void Touch(const char* name) {
        // The object's position lies 0.7 above the floor, so the feet go that much lower.
        const glm::vec3 at = At(name);
        PutPupil({at.x, at.y - 0.7f, at.z});
    }
    void PutOutEveryFire() {
        for (const char* water : {"Water1", "Water2", "Water3"}) Touch(water);
        Away();
    }
    // Steps until a fireball flies; its launch time, or none within the limit.
    std::optional<double> NextLaunch(double limitSeconds) {
        // The limit is turned into steps of a sixtieth, so 7 s allow 420 frames. The check comes
        // before the step, which means a ball already in flight is reported at once with the
        // current time, not its real launch time.
        for (int i = 0; i < static_cast<int>(limitSeconds * 60); ++i) {
            if (Fireballs() > 0) return GameTime();
            Frame();
        }
        return std::nullopt;
    }
    // Where no fireball aimed at the start point passes.
    void Aside() { PutPupil(At("StevePosition") + glm::vec3(-5.0f, 0.0f, 6.5f)); }

    double startedAt = 0.0;
};

TEST_F(ElderDragonLevel, TheLevelStartsWithThePupilOnItsStartAndTheFirstObjective) {
    EXPECT_EQ(Lessons(), Lines{"Level_ElderDragon"});
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << ::testing::PrintToString(log.Texts(engine::LogLevel::Error));
    EXPECT_LT(glm::distance(BodyAt(), At("StevePosition")), 0.05f);
    // Compares addresses, so the checkpoint has to be this very transform and not merely one at
    // the same place.
    EXPECT_EQ(Steve().CurrentCheckPoint(), &Find("StevePosition")->transform());
    EXPECT_EQ(Counter(), "DESTROY <color=green>0/3</color>");
    EXPECT_TRUE(Shown("Step.Fires"));
    EXPECT_FALSE(Shown("Step.Egg"));
    EXPECT_TRUE(Shown("Tutorial.ElderDragon/Hand"));
    EXPECT_TRUE(Shown("Cage"));
}

TEST_F(ElderDragonLevel, ThreeWatersCountUpAndTheThirdOpensTheCage) {
    const char* fires[] = {"Fire1", "Fire2", "Fire3"};
    const char* waters[] = {"Water1", "Water2", "Water3"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Shown("Cage"));
        // The fire's position is read before the touch, because Find no longer returns the fire
        // once it is out and At would have nothing to read.
        const glm::vec3 fire = At(fires[i]);
        Touch(waters[i]);
        EXPECT_FALSE(Shown(fires[i]));
        EXPECT_EQ(Counter(), "DESTROY <color=green>" + std::to_string(i + 1) + "/3</color>");
        EXPECT_EQ(Heard("sfx_equip_skin"), i + 1);
        ASSERT_TRUE(Shown("vfx_fire_out"));
        EXPECT_LT(glm::distance(At("vfx_fire_out"), fire), 1e-4f) << "where the fire was";
        Seconds(1.1);
        EXPECT_FALSE(Shown("vfx_fire_out")) << "gone after 1 s";
        EXPECT_TRUE(Shown(waters[i])) << "the pickup stays";
    }
    EXPECT_FALSE(Shown("Cage"));
    EXPECT_FALSE(Shown("Step.Fires"));
    EXPECT_TRUE(Shown("Step.Egg"));
    EXPECT_FALSE(Steve().IsDeath());
}

TEST_F(ElderDragonLevel, AWaterOnlyCountsWhileItsFireBurns) {
    Touch("Water1");
    // Stepping away ends the first contact, so the second touch is a new entry into the water's
    // volume and not a continued stay.
    Away();
    Touch("Water1");
    EXPECT_EQ(Counter(), "DESTROY <color=green>1/3</color>") << "its fire is out already";
    EXPECT_EQ(Heard("sfx_equip_skin"), 1);
    Find("Fire2")->SetActive(false);  // out by other means
    Touch("Water2");
    EXPECT_EQ(Counter(), "DESTROY <color=green>1/3</color>");
    Away();
    Touch("Water3");
    EXPECT_EQ(Counter(), "DESTROY <color=green>2/3</color>");
    // All three fires are out by now, yet the cage stays shut: it follows the counter, which
    // stands at 2, and not the number of fires still burning.
    EXPECT_TRUE(Shown("Cage")) << "two fires counted of three";
}

TEST_F(ElderDragonLevel, AFireBarsItsBridgeUntilItsWaterPutsItOutAndTheLavaCostsAHeart) {
    // The same path is walked twice, first with the fire burning and then with it out, so the fire
    // alone explains why the first walk dies and the second arrives.
    const play::Route toLedges{"ToLedges", {{{4.5f, 0.0f, 8.0f}}, {{4.5f, 0.0f, 16.5f}}}};
    play::RoutePlayer player(*world, [this] { Frame(); });
    play::RoutePlayer::Outcome out = player.Walk(toLedges, 10.0);
    EXPECT_TRUE(out.died) << "walked into the fire: " << out.ToString();
    EXPECT_EQ(Hearts(), 9);
    Steve().Reborn();
    Frames(2);
    EXPECT_LT(glm::distance(BodyAt(), At("StevePosition")), 0.05f) << "back on the start point";

    Touch("Water1");
    Away();
    out = player.Walk(toLedges, 10.0);
    EXPECT_TRUE(out.arrived) << out.ToString();
    // Reaching the ledges replaces the start point as checkpoint, which is why the death in the
    // lava below is followed by a revival here.
    EXPECT_EQ(Steve().CurrentCheckPoint(), &Find("CheckPointLedges/Point")->transform());

    const play::Route intoTheLava{"IntoTheLava", {{{10.0f, 0.0f, 17.5f}}}};
    out = player.Walk(intoTheLava, 10.0);
    EXPECT_TRUE(out.died) << out.ToString();
    EXPECT_EQ(Hearts(), 8);
    Steve().Reborn();
    Frames(2);
    EXPECT_LT(glm::distance(BodyAt(), At("CheckPointLedges/Point")), 0.05f) << "revived at the ledges' checkpoint";
}

TEST_F(ElderDragonLevel, TheEggBringsTheDragonDownInSlowMotionAndSavesTheWin) {
    PutOutEveryFire();
    Touch("Egg");
    const double touchedReal = Now(), touchedGame = GameTime();
    // A taken egg is moved far up and not switched off, so Find still returns it and its height
    // tells that it was taken.
    EXPECT_GT(At("Egg").y, 4000.0f) << "out of reach";
    EXPECT_EQ(Heard("sfx_chest_collect_coin"), 1);
    while (!Dragon().IsDeath()) Frame();
    const double diedGame = GameTime(), diedReal = Now();
    // The dragon dies a tenth of a game second after the touch, not in the same frame.
    EXPECT_NEAR(diedGame - touchedGame, 0.1, 0.02);
    EXPECT_FLOAT_EQ(world->time().timeScale, 0.3);
    EXPECT_TRUE(Shown("DragonCamera"));

    std::vector<double> game, real;
    // The next explosion looked for is numbered by how many were seen, so they have to appear in
    // order from 0 to 3. The limit counts real seconds, since game time crawls here.
    while (game.size() < 4 && Now() - diedReal < 10.0) {
        Frame();
        const std::string next = "Explosion" + std::to_string(game.size());
        if (Shown(next.c_str())) {
            game.push_back(GameTime() - diedGame);
            real.push_back(Now() - diedReal);
            // The fourth explosion restores normal speed, so the slow scale is required just for
            // the first three.
            if (game.size() < 4) {
                EXPECT_FLOAT_EQ(world->time().timeScale, 0.3);
            }
        }
    }
    ASSERT_EQ(game.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(game[i], i * 0.5, 0.03) << "explosion " << i;
        // Explosions come 0.5 game seconds apart; divided by the scale of 0.3 that gives real
        // times of about 0, 1.67, 3.33 and 5 s.
        EXPECT_NEAR(real[i], i * 0.5 / 0.3, 0.05) << "explosion " << i;
    }
    EXPECT_EQ(Heard("sfx_tnt_explosion"), 4);
    EXPECT_FLOAT_EQ(world->time().timeScale, 1.0) << "normal speed with the fourth";
    EXPECT_EQ(Dragon().gameObject().GetComponent<engine::Animator>()->currentState(), "Die");
    EXPECT_FALSE(Popup().PopupBase->IsShow());
    // The win must not be recorded yet: it is saved when the popup appears, not when the dragon
    // dies.
    EXPECT_FALSE(GameModels::GetData().IsPassElderDragon);

    // The two waits end 1.45 s and 1.55 s after the fourth explosion, so they close in on a change
    // at 1.5 s: the dragon's camera goes off and the popup comes up.
    Seconds(1.45);
    EXPECT_TRUE(Shown("DragonCamera"));
    Seconds(0.1);
    EXPECT_FALSE(Shown("DragonCamera"));
    EXPECT_TRUE(Popup().PopupBase->IsShow());
    EXPECT_FALSE(Shown("Tutorial.ElderDragon"));
    EXPECT_EQ(Heard("sfx_win"), 1);
    EXPECT_NE(SavedRecord().find(R"("IsPassElderDragon":true)"), std::string::npos) << "saved at once";
    // Roughly 0.1 s to the death, 5 s of slow explosions and 1.55 s to the popup make about 6.7 s,
    // which leaves some slack.
    EXPECT_LT(Now() - touchedReal, 8.0);

    Seconds(1);  // the card has grown in
    ASSERT_EQ(Press("ElderDragon.Menu"), engine::PointerResult::Done);
    EXPECT_TRUE(RunUntilScene("MenuScene", 0.5)) << "at once, without an ad";
    EXPECT_EQ(GameManager::GameType, GameEnum::GameType::School);
}

TEST_F(ElderDragonLevel, TheFirstFireballComesFiveToElevenSecondsInAndHitsAPupilStandingStill) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        // SetUp has already entered the level with seed 1, so each round begins with a relaunch to
        // get an untouched level and a new start time.
        Relaunch();
        Enter(seed);
        Seconds(4.9);
        EXPECT_EQ(Fireballs(), 0);
        // Continues from 4.9 s for up to 7 s more, to 11.9 s, which covers the latest allowed
        // launch at 11 s. The 0.02 of tolerance below is a little over one frame.
        const std::optional<double> launch = NextLaunch(7);
        ASSERT_TRUE(launch);
        EXPECT_GE(*launch - startedAt, 5.0 - 0.02);
        EXPECT_LE(*launch - startedAt, 11.0 + 0.02);
        EXPECT_EQ(Heard("sfx_shoot"), 1);
        const int hearts = Hearts();
        for (int i = 0; i < 6 * 60 && !Steve().IsDeath(); ++i) Frame();
        EXPECT_TRUE(Steve().IsDeath());
        EXPECT_EQ(Hearts(), hearts - 1);
        EXPECT_EQ(Fireballs(), 0) << "back in the pool at once";
    }
}

TEST_F(ElderDragonLevel, AFireballThatMissesIsTakenBackTenSecondsAfterItsOwnLaunch) {
    // The first ball hits; the pool hands the same ball out again for the second shot, which
    // misses: the first launch's old timer must not take the second flight back.
    Relaunch();
    Enter(2);
    std::optional<double> first = NextLaunch(12);
    ASSERT_TRUE(first);
    engine::GameObject* ball = Fireball();
    while (!Steve().IsDeath()) Frame();
    Steve().Reborn();
    std::optional<double> second = NextLaunch(12);
    ASSERT_TRUE(second);
    ASSERT_EQ(Fireball(), ball) << "the pool reused it";
    // The overlap is a precondition. If the second shot came 8 s after the first, the old timer
    // would run out when the second flight is just 2 s old, which is the moment the test has to
    // watch.
    ASSERT_LT(*second - *first, 10.0) << "the seed must give a second shot within the first's ten seconds";
    // The pupil moves after the launch, when the ball is already aimed at the start point, so this
    // flight misses and ends by its timer.
    Aside();
    while (GameTime() < *first + 10.2) Frame();
    EXPECT_TRUE(pool->IsSpawned(*ball)) << "still flying past the first launch's ten seconds";
    while (GameTime() < *second + 9.95) Frame();
    EXPECT_TRUE(pool->IsSpawned(*ball));
    // Six frames are 0.1 s, which takes the flight from 9.95 s to about 10.05 s, just past its
    // limit.
    Frames(6);
    EXPECT_FALSE(pool->IsSpawned(*ball)) << "back in the pool ten seconds after its launch";
    EXPECT_FALSE(ball->activeSelf());
    EXPECT_FALSE(Steve().IsDeath());
}

TEST_F(ElderDragonLevel, FireballsInFlightVanishWhenTheDragonDiesAndNoMoreCome) {
    PutOutEveryFire();
    ASSERT_TRUE(NextLaunch(12));
    Touch("Egg");
    // Eight frames are about 0.13 s, just beyond the 0.1 s between touching the egg and the
    // dragon's death.
    Frames(8);
    EXPECT_TRUE(Dragon().IsDeath());
    EXPECT_EQ(Fireballs(), 0);
    const int shots = Heard("sfx_shoot");
    // Well over the 11 s within which a living dragon fires its first ball, so silence for this
    // long means that the shooting has stopped.
    Seconds(30);
    EXPECT_EQ(Heard("sfx_shoot"), shots);
    EXPECT_EQ(Fireballs(), 0);
}

TEST_F(ElderDragonLevel, LeavingTheLevelWhileTheDragonDiesPutsTimeBackToNormal) {
    PutOutEveryFire();
    Touch("Egg");
    Seconds(1);
    // Makes sure slow motion is really running when the scene changes; otherwise the normal speed
    // found afterwards would prove nothing.
    ASSERT_FLOAT_EQ(world->time().timeScale, 0.3);
    world->LoadScene("MenuScene");
    Frame();
    EXPECT_EQ(world->activeSceneName(), "MenuScene");
    EXPECT_FLOAT_EQ(world->time().timeScale, 1.0);
}

// ---------------------------------------------------------------- scripted players

TEST_F(ElderDragonLevel, AScriptedPlayerPutsOutEveryFireTakesTheEggAndWins) {
    const play::Route route = play::LoadRoute("Level_ElderDragon");
    for (std::uint64_t seed : {1u, 2u, 5u}) {  // whatever the dragon's timing
        SCOPED_TRACE(seed);
        Relaunch();
        Enter(seed);
        play::RoutePlayer player(*world, [this] { Frame(); });
        const play::RoutePlayer::Outcome out = player.Walk(route, 90.0);
        ASSERT_TRUE(out.arrived) << out.ToString() << " at " << ::testing::PrintToString(player.Position());
        EXPECT_EQ(Counter(), "DESTROY <color=green>3/3</color>");
        EXPECT_GT(At("Egg").y, 4000.0f) << "taken";
        // The popup comes several real seconds after the egg because of the slow explosions, so up
        // to 600 frames are allowed for it.
        for (int i = 0; i < 10 * 60 && !Popup().PopupBase->IsShow(); ++i) Frame();
        EXPECT_TRUE(Popup().PopupBase->IsShow());
        EXPECT_TRUE(GameModels::GetData().IsPassElderDragon);
        EXPECT_EQ(Hearts(), 10) << "no fireball, fire or lava on the way";
        EXPECT_EQ(UI_Gold::Instance()->TotalGoldClaim(), 12) << "every coin along the route, not the chest off it";
    }
}

TEST_F(ElderDragonLevel, APlayerWhoStandsInTheFireballsLosesAndTheLevelStartsAgain) {
    // Standing on the start point, and after each heart lost taking the died popup's respawn
    // (the operation its button is bound to).
    PopupReborn& reborn = *PopupReborn::Instance();
    // Each respawn puts the pupil back on the start point, in the line of fire, until the last
    // heart is gone and the reborn popup ends the loop. The bound of 9000 frames keeps a dragon
    // that stops shooting from hanging the test.
    for (int i = 0; i < 150 * 60 && !reborn.PopupBase->IsShow(); ++i) {
        Frame();
        if (PopupDied::Instance()->PopupBase->IsShow()) PopupDied::Instance()->OnClickReSpawn();
    }
    ASSERT_TRUE(reborn.PopupBase->IsShow());
    EXPECT_EQ(Hearts(), 0);
    EXPECT_EQ(Heard("sfx_shoot"), 10) << "one heart per fireball";
    ASSERT_TRUE(RunUntilScene("LoadingScene", 8));
    ASSERT_TRUE(RunUntilScene("GameScene", 4));
    Frames(2);
    EXPECT_EQ(Lessons(), Lines{"Level_ElderDragon"}) << "the same level again, not a lesson";
    EXPECT_EQ(Counter(), "DESTROY <color=green>0/3</color>");
    EXPECT_EQ(Hearts(), 10);
}

// ---------------------------------------------------------------- the elder gate

// The menu of a player whose saved level counter is `level`, with its elder gate.
class ElderGate : public play::PlayTest {
protected:
    // Leaves button and gate pointing into the menu just opened, so they must not be kept across
    // another call, which relaunches the world.
    void OpenMenu(int level, bool beaten = false) {
        ZubSave::Init();
        GameModels::GetData().MaxLevel = level;
        GameModels::GetData().IsPassElderDragon = beaten;
        ZubSave::SaveZubConfig();
        Relaunch();  // the record as the next launch reads it
        ASSERT_TRUE(Start("MenuScene"));
        Frames(2);
        // The argument makes the search include inactive objects, since the button must be found
        // even in the cases where it is expected to be hidden.
        const std::vector<UI_ButtonElderDragon*> buttons = world->FindAll<UI_ButtonElderDragon>(true);
        ASSERT_EQ(buttons.size(), 1u);
        button = buttons.front();
        gate = button->Gate.Get();
        ASSERT_NE(gate, nullptr);
    }
    // The menu opens with the lesson chooser over it; the player closes it to reach the gate.
    engine::PointerResult PressGate() {
        EXPECT_EQ(Press("PopupChooseLesson/Panel/Close"), engine::PointerResult::Done);
        return Press("ButtonElderDragon");
    }
    PopupConfirm& Box() const { return *PopupConfirm::Instance(); }
    int Clicks() const { return Heard("sfx_click"); }

    engine::GameObject* gate = nullptr;
    UI_ButtonElderDragon* button = nullptr;
};

TEST_F(ElderGate, AtLevelFiftyItOpensTheDragonLevelAndTheMenuPutsTheSchoolBack) {
    OpenMenu(50);
    ASSERT_EQ(PressGate(), engine::PointerResult::Done);
    EXPECT_EQ(Clicks(), 1);
    EXPECT_FALSE(Box().PopupBase->IsShow());
    ASSERT_TRUE(RunUntilScene("GameScene", 4));
    EXPECT_EQ(ScenesLoaded(), (Lines{"MenuScene", "LoadingScene", "GameScene"}));
    EXPECT_EQ(Lessons(), Lines{"Level_ElderDragon"});

    // The game type is static and survives the change of scene, so the menu itself has to set it
    // back; otherwise the next lesson chosen would open the dragon level again.
    world->LoadScene("MenuScene");
    Frames(3);
    EXPECT_EQ(GameManager::GameType, GameEnum::GameType::School);
    ASSERT_EQ(Press("LessonSlot.2"), engine::PointerResult::Done) << "the chooser's lessons open again";
    ASSERT_TRUE(RunUntilScene("GameScene", 4));
    // Just the lesson part is checked; which monster it is played with does not matter here.
    EXPECT_TRUE(Lessons().front().starts_with("Lesson_2_")) << Lessons().front();
}

TEST_F(ElderGate, BelowLevelFiftyItOnlyTellsWhatOpensIt) {
    OpenMenu(49);
    ASSERT_EQ(PressGate(), engine::PointerResult::Done);
    EXPECT_EQ(Clicks(), 1);
    EXPECT_TRUE(Box().PopupBase->IsShow());
    EXPECT_EQ(Box().TxtTitle->text, "MESSAGES");
    EXPECT_EQ(Box().TxtMessage->text, "PASS 50 LEVEL TO ENTER ELDER GATE");
    EXPECT_TRUE(Box().ButtonYes->activeSelf());
    // With nothing to decide, the box offers a single button.
    EXPECT_FALSE(Box().ButtonNo->activeSelf());
    Seconds(3);
    EXPECT_EQ(world->activeSceneName(), "MenuScene");
    EXPECT_EQ(GameManager::GameType, GameEnum::GameType::School);
}

TEST_F(ElderGate, ShowsFromTheFirstLevelUntilTheDragonIsBeaten) {
    struct Case {
        int level;
        bool beaten;
        bool shown;
    };
    // The gate shows long before it opens: at level 1 it is visible though a press would still
    // bring the message, and at level 50 a beaten dragon hides it.
    for (const Case c : {Case{0, false, false}, Case{1, false, true}, Case{50, false, true}, Case{50, true, false}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << (c.beaten ? ", beaten" : ""));
        OpenMenu(c.level, c.beaten);
        EXPECT_EQ(gate->activeSelf(), c.shown);
        EXPECT_EQ(button->gameObject().activeSelf(), c.shown);
    }
}

} // namespace
