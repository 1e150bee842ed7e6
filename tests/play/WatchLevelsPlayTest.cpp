// The watching lessons on their real content, entered through "GameScene" and played by the
// scripted player: lesson 2 (the doll and its runners for the even monsters, the glass bridge
// for the odd ones) and lesson 3 (the patrol guards and Siren Head), for every monster.

#include "AvatarPlay.h"
#include "RoutePlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/spline/SplineFollower.h"
#include "game/foundation/SpawnPool.h"
#include "game/gameplay/avatar/PlayerCallback.h"
#include "game/gameplay/enemies/Doll.h"
#include "game/gameplay/enemies/Enemy_Police.h"
#include "game/gameplay/enemies/ItemSquidGlass.h"
#include "game/gameplay/enemies/SquidHuman.h"
#include "game/gameplay/lessons/Lesson_SquidGame.h"
#include "game/ui/hud/UI_BeforeFinish.h"
#include "game/ui/hud/UI_Gold.h"
#include "game/ui/hud/UI_Hud.h"
#include "game/ui/popups/PopupDied.h"
#include "game/services/ads/AdsCapping.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace play {
namespace {

struct Level {
    int lesson;
    int monster;
    int view = 0;  // the saved camera view: third (0) or first person (1)
    std::string Name() const { return "Lesson_" + std::to_string(lesson) + "_" + std::to_string(monster); }
    bool IsDoll() const { return lesson == 2 && monster % 2 == 0; }
    bool IsBridge() const { return lesson == 2 && monster % 2 == 1; }
};
void PrintTo(const Level& l, std::ostream* out) { *out << l.Name() << (l.view ? " in first person" : ""); }

// The guards' waiting spots lie this far before their lines (tools/levels/watch.py).
constexpr float kWaitBeforeLine = 5.0f;

class WatchLevel : public AvatarPlay {
protected:
    ~WatchLevel() override { engine::Random::Install(nullptr); }

    void EnterLevel(Level l) {
        level = l;
        engine::Random::Install(random);
        Enter({.lesson = l.lesson, .monster = l.monster, .view = l.view});
        PlayerCallback::Instance()->PlayerDeathCallback.Add([this] { ++deaths; });
        Seconds(0.5);  // placed on the start point
    }

    bool Won() const { return UI_BeforeFinish::Instance()->IsShown(); }

    // What a player sees and hears of the doll: it has turned (or is turning) to face the
    // field, or its song has stopped.
    bool DollWatches() const {
        const Doll* doll = world->FindFirst<Doll>();
        if (!doll) return false;
        const float yaw = doll->transform().localEulerAngles().y;
        const engine::AudioSource* song = doll->Source.Get();
        return std::min(yaw, 360.0f - yaw) > 0.5f || !song || !song->isPlaying();
    }

    // The guards by their lines, nearest the start first.
    std::vector<Enemy_Police*> Guards() const {
        std::vector<Enemy_Police*> guards = world->FindAll<Enemy_Police>();
        std::sort(guards.begin(), guards.end(),
                  [](auto* a, auto* b) { return a->transform().position().z < b->transform().position().z; });
        return guards;
    }
    // A guard has just passed the middle of its line walking away from it, so a pupil in the
    // middle has its walk to the far end to get over the line.
    static bool WalkedAway(const Enemy_Police& guard) {
        const float x = guard.transform().position().x;
        return std::abs(x) < 0.8f && x * guard.transform().forward().x > 0.0f;
    }

    // Walks the route; past the guards, it stands on each waiting spot until that guard has
    // walked away, as a player would.
    RoutePlayer::Outcome Play(const Route& route, double limitSeconds) {
        RoutePlayer player(*world, [this] { Frame(); });
        const std::vector<Enemy_Police*> guards = Guards();
        std::size_t from = 0, line = 0;
        RoutePlayer::Outcome total;
        for (;;) {
            const auto atWaitingSpot = [&] {
                return line < guards.size() &&
                       player.Position().z >= guards[line]->transform().position().z - kWaitBeforeLine - 0.3f;
            };
            const RoutePlayer::Outcome out = player.Walk(
                route, limitSeconds - total.seconds, [this] { return level.IsDoll() && DollWatches(); },
                [&] { return Won() || atWaitingSpot(); }, from);
            total.seconds += out.seconds;
            total.reached = out.reached;
            total.died = out.died;
            total.arrived = out.arrived;
            total.stopped = out.stopped;
            if (!out.stopped || Won()) return total;
            while (!WalkedAway(*guards[line]) && total.seconds < limitSeconds) {
                Frame();
                total.seconds += 1.0 / 60.0;
            }
            from = out.reached;
            ++line;
        }
    }

    Level level{};
    int deaths = 0;
    // The runners' speeds, goals and rolls, the doll's pitches: one draw per run.
    std::shared_ptr<engine::Random> random = std::make_shared<engine::Random>(14);
};

class EveryWatchLevel : public WatchLevel, public ::testing::WithParamInterface<Level> {};

std::vector<Level> WatchLevels() {
    std::vector<Level> all;
    for (int view : {0, 1})
        for (int lesson : {2, 3})
            for (int monster = 0; monster < 8; ++monster) all.push_back({lesson, monster, view});
    return all;
}

TEST_P(EveryWatchLevel, IsWonByTheScriptedPlayerWithoutALostHeart) {
    EnterLevel(GetParam());
    for (const auto& line : log.Texts(engine::LogLevel::Error)) ADD_FAILURE() << line;
    EXPECT_EQ(Lessons(), Lines{GetParam().Name()});
    const RoutePlayer::Outcome out = Play(LoadRoute(GetParam().Name()), 240.0);
    EXPECT_TRUE(Won()) << out.ToString() << ", the pupil at z " << BodyAt().z;
    EXPECT_EQ(deaths, 0);
    EXPECT_GT(UI_Gold::Instance()->TotalGoldClaim(), 0) << "the route takes the coins on its way";
    if (GetParam().IsDoll()) {
        EXPECT_TRUE(world->FindFirst<Doll>()->Source->mute) << "the won level silences the doll";
    }
    for (const auto& line : log.Texts(engine::LogLevel::Error)) ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(Resources, EveryWatchLevel, ::testing::ValuesIn(WatchLevels()),
                         [](const auto& info) { return info.param.Name() + (info.param.view ? "_FirstPerson" : ""); });

// The died popup's respawn: what its button does (the popup's buttons are authored with the
// heads-up display), with the interstitial capped so that the revival comes at once and game
// time runs on.
void Respawn() {
    AdsCapping::IsCanShowInter = false;
    PopupDied::Instance()->OnClickReSpawn();
}

TEST_F(WatchLevel, MovingWhileTheDollWatchesKillsThePupilAndTheCaughtRunnersBurst) {
    EnterLevel({2, 0});
    RoutePlayer player(*world, [this] { Frame(); });
    const RoutePlayer::Outcome out = player.Walk(LoadRoute("Lesson_2_0_Lose"), 60.0, {}, [this] { return Won(); });
    ASSERT_TRUE(out.died) << out.ToString();
    EXPECT_EQ(deaths, 1);
    const Doll* doll = world->FindFirst<Doll>();
    EXPECT_TRUE(doll->IsCheckKill()) << "killed by the doll's watch";
    EXPECT_LT(out.seconds, doll->TimeRotate + Doll::TurnTime + 0.5) << "in the first watch";
    Seconds(Doll::WatchTime);
    int caught = 0, frozen = 0;
    for (const SquidHuman* runner : world->FindAll<SquidHuman>()) {
        caught += runner->IsDeath() && !runner->gameObject().GetComponent<engine::BoxCollider>()->enabled();
        frozen += runner->IsFrozen();
    }
    EXPECT_GT(caught, 0);
    EXPECT_GT(frozen, caught) << "seven in ten of those seen freeze";
    int bursts = 0;
    for (const engine::GameObject* o : Quillon::SpawnPool::Find("Pools")->gameObject().children())
        bursts += o->name() == "pool_explosion_squid";
    EXPECT_EQ(bursts, caught) << "each caught runner leaves its pooled burst";
}

TEST_F(WatchLevel, AWrongPaneDropsThePupilIntoTheChasmAndItRevivesAtTheCheckpoint) {
    EnterLevel({2, 1});
    RoutePlayer player(*world, [this] { Frame(); });
    std::vector<const ItemSquidGlass*> broken;
    const RoutePlayer::Outcome out = player.Walk(LoadRoute("Lesson_2_1_Lose"), 60.0, {}, [&] {
        for (const ItemSquidGlass* pane : world->FindAll<ItemSquidGlass>())
            if (!pane->gameObject().GetComponent<engine::Rigidbody>()->isKinematic &&
                std::find(broken.begin(), broken.end(), pane) == broken.end())
                broken.push_back(pane);
        return false;
    });
    ASSERT_TRUE(out.died) << out.ToString();
    ASSERT_EQ(broken.size(), 1u) << "only the wrong pane breaks; the right ones walked over hold";
    EXPECT_TRUE(broken[0]->IsDrop);
    EXPECT_EQ(broken[0]->gameObject().name(), "Pane.2.Left") << "the third row's wrong pane";
    EXPECT_LT(BodyAt().y, -10.0f) << "it fell into the chasm's kill zone";

    const engine::Transform* checkpoint = Steve().CurrentCheckPoint();
    ASSERT_NE(checkpoint, nullptr);
    EXPECT_EQ(checkpoint->gameObject().parent()->name(), "CheckPoint.0");
    Respawn();
    Frames(2);
    EXPECT_FALSE(Steve().IsDeath());
    EXPECT_LT(glm::distance(BodyAt(), checkpoint->position()), 0.1f) << "revived on the checkpoint past two rows";
    Seconds(ItemSquidGlass::HideDelay);
    EXPECT_FALSE(broken[0]->gameObject().activeSelf()) << "the broken pane is gone";
    EXPECT_EQ(deaths, 1);
}

TEST_F(WatchLevel, WalkingIntoAGuardsSightHidesTheControlsKillsAndThePatrolResumesAfterTheRevival) {
    EnterLevel({3, 0});
    const std::vector<Enemy_Police*> guards = Guards();
    Enemy_Police& guard = *guards.front();
    // Every on-screen control the heads-up display lists, shown or not.
    const auto controlsShown = [] {
        int shown = 0;
        for (const auto& control : UI_Hud::Instance()->ControlList) shown += control.Get() && control->activeSelf();
        return shown;
    };
    const int controls = controlsShown();
    RoutePlayer player(*world, [this] { Frame(); });
    double seenAt = -1.0;
    bool controlsHidden = false;
    const RoutePlayer::Outcome out = player.Walk(LoadRoute("Lesson_3_0_Lose"), 60.0, {}, [&] {
        if (seenAt < 0 && guard.IsWaitReborn()) {
            seenAt = Now();
            controlsHidden = controlsShown() == 0;
        }
        return false;
    });
    ASSERT_TRUE(out.died) << out.ToString();
    ASSERT_GE(seenAt, 0.0);
    EXPECT_TRUE(controlsHidden) << "the controls go as the guard raises the alarm";
    EXPECT_TRUE(guard.Eye->activeSelf());
    EXPECT_FALSE(guard.Follow->follow) << "the guard stops on its path";
    EXPECT_NEAR(Now() - seenAt, Enemy_Police::DeathDelay, 1.5 / 60.0);
    EXPECT_EQ(deaths, 1);

    Respawn();
    EXPECT_TRUE(Steve().IsImmortal()) << "four seconds of protection in this lesson";
    Seconds(Enemy_Police::RebornDelay - 2.0 / 60.0);
    EXPECT_TRUE(guard.IsWaitReborn());
    Frames(3);
    EXPECT_FALSE(guard.IsWaitReborn());
    EXPECT_TRUE(guard.Follow->follow);
    EXPECT_FALSE(guard.Eye->activeSelf());
    EXPECT_EQ(controlsShown(), controls) << "the controls come back with the patrol";
    Seconds(3.0);
    EXPECT_FALSE(Steve().IsImmortal());
}

TEST_F(WatchLevel, SirenHeadSoundsAsTheLevelStartsAndThenEveryTwentyToTwentyFourSeconds) {
    EnterLevel({3, 5});
    Seconds(80.0);
    std::vector<double> at;
    for (const engine::VoiceStart& v : Voices("sfx_siren_head")) at.push_back(v.time);
    ASSERT_GE(at.size(), 4u);
    EXPECT_LT(at[0], 1.5) << "a second after the start";
    for (std::size_t i = 1; i < at.size(); ++i) {
        const double gap = at[i] - at[i - 1];
        EXPECT_NEAR(gap, std::round(gap), 1.5 / 60.0) << "whole seconds";
        EXPECT_GE(gap, 20.0 - 1.0 / 60.0);
        EXPECT_LE(gap, 24.0 + 1.0 / 60.0);
    }
}

} // namespace
} // namespace play
