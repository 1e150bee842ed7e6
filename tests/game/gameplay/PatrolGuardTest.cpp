/*
 * Puts patrolling guards in front of a pupil and follows the cycle of alarm, kill, revival and
 * return to patrol. A guard that sees the pupil stops, shows its eye, hides the on-screen controls
 * and kills after DeathDelay; the revival releases it after RebornDelay. Tests move the pupil in
 * and out of sight, find the frame of the alarm by stepping one frame at a time, and measure the
 * delays from there. The siren tests at the end compare the times of its sounds with a second
 * generator on the same seed.
 */
#include "WatchScene.h"

#include "engine/spline/SplineFollower.h"
#include "game/data/GameModels.h"
#include "game/gameplay/enemies/SirenHead.h"

namespace {

// One step of the world. Waits stop a few frames before or after a deadline, and tolerances are
// given in frames too.
constexpr double kFrame = 1.0 / 60.0;

// Guards on the z = 0 line patrolling along x, looking along +z (10 units, 45 degrees either
// side); the pupil stands in their sight at z = 5, or out of it behind them at z = -5. The
// pupil revives at the point behind them.
class PatrolGuard : public test::WatchScene {
protected:
    PatrolGuard() {
        SwitchOn();
        GameModels::CurrentLessonId = 0;  // no protection after a revival
        behind = &world.CreateObject("Behind");
        behind->transform().SetPosition({0.0f, 1.0f, -5.0f});
    }

    // Pointers to parts the world owns; copying a Guard copies no object.
    struct Guard {
        Enemy_Police* police;
        engine::SplineFollower* follow;
        engine::GameObject* eye;
        engine::Animator* anim;
    };
    // The path runs from x - 2 to x + 2 at 1 unit per second, so one way takes 4 s. The detector
    // hangs on the guard and moves along with it.
    Guard MakeGuard(float x = 0.0f) {
        engine::GameObject& o = world.CreateObject("Guard");
        o.transform().SetPosition({x - 2.0f, 0.0f, 0.0f});
        auto& follow = o.AddComponent<engine::SplineFollower>();
        follow.points = {{x - 2.0f, 0.0f, 0.0f}, {x + 2.0f, 0.0f, 0.0f}};
        follow.speed = 1.0f;
        follow.loopMode = engine::SplineLoopMode::PingPong;
        // Keeps the guard looking along +z. Turned along its path, it would look sideways past the
        // pupil.
        follow.faceDirection = false;
        auto& anim = o.AddComponent<engine::Animator>();
        anim.controller = Poses();
        auto& sight = Eye("Sight", &o, {0.0f, 1.0f, 0.0f}, 10.0f, 45.0f);
        engine::GameObject& eye = world.CreateObject("Eye", &o);
        eye.SetActive(false);
        auto& police = o.AddComponent<Enemy_Police>();
        police.Follow = &follow;
        police.Sight = &sight;
        police.Eye = &eye;
        return {&police, &follow, &eye, &anim};
    }
    // In view from the whole path of a guard at x = 0: at most 2 units aside at a depth of 5 is
    // about 22 degrees, within the 45 allowed.
    void InSight() { PupilAt({0.0f, 1.0f, 5.0f}); }
    void PupilAt(glm::vec3 at) {
        engine::GameObject& p = world.CreateObject("Place");
        p.transform().SetPosition(at);
        steve->SetBeginPosition(&p.transform());
        // Comes after the placing, so that a later revival leads behind the guards and not back to
        // the new place.
        steve->SetCheckPoint(&behind->transform());
    }
    // All four signs must agree, so a guard that changed only some of them is neither alarmed nor
    // patrolling.
    static bool Alarmed(const Guard& g) {
        return g.police->IsWaitReborn() && g.eye->activeSelf() && !g.follow->follow && g.anim->currentState() == "Attack";
    }
    static bool Patrolling(const Guard& g) {
        return !g.police->IsWaitReborn() && !g.eye->activeSelf() && g.follow->follow && g.anim->currentState() == "Run";
    }
    // Steps until the guard raises the alarm (at most `limit` seconds); the time it did.
    double UntilAlarm(const Guard& g, double limit = 5.0) {
        // Gives up silently at the limit and still returns the time, so callers check afterwards
        // that the alarm was raised.
        for (int i = 0; i < static_cast<int>(limit * 60) && !g.police->IsWaitReborn(); ++i) Frames(1);
        return Now();
    }
    int Deaths() const { return deaths; }
    // Each call adds another handler, so a second call in one test would count deaths double.
    void CountDeaths() {
        PlayerCallback::Instance()->PlayerDeathCallback.Add([this] { ++deaths; });
    }

    engine::GameObject* behind = nullptr;
    int deaths = 0;
};

TEST_F(PatrolGuard, SeeingThePupilRaisesTheAlarmKillsItAfterOneAndAHalfSecondsAndResumesOneSecondAfterTheRevival) {
    Guard g = MakeGuard();
    Pupil({0.0f, 1.0f, -5.0f});
    Frames(1);
    CountDeaths();
    // A full second with the pupil behind the guard must not raise the alarm.
    Seconds(1.0);
    ASSERT_TRUE(Patrolling(g));
    InSight();
    const double seenAt = UntilAlarm(g);
    EXPECT_TRUE(Alarmed(g));
    EXPECT_EQ(controls, std::vector<bool>{false});
    EXPECT_EQ(HeardAt("sfx_famous_5").size(), 1u);
    const glm::vec3 stoodAt = g.police->transform().position();

    // Ends two frames before the kill is due; the three frames below end one frame after it.
    Seconds(Enemy_Police::DeathDelay - 2 * kFrame);
    EXPECT_FALSE(steve->IsDeath());
    EXPECT_EQ(g.police->transform().position(), stoodAt) << "the guard stands";
    Seconds(3 * kFrame);
    EXPECT_TRUE(steve->IsDeath());
    EXPECT_NEAR(Now() - seenAt, Enemy_Police::DeathDelay, 2 * kFrame);
    EXPECT_EQ(Deaths(), 1);

    Seconds(2.0);  // the lose popups; nothing changes meanwhile
    EXPECT_TRUE(Alarmed(g));
    steve->Reborn();  // back behind the guard
    // The same bracket around the release: still alarmed two frames before it, on patrol one frame
    // after.
    Seconds(Enemy_Police::RebornDelay - 2 * kFrame);
    EXPECT_TRUE(Alarmed(g));
    EXPECT_EQ(controls, std::vector<bool>{false});
    Seconds(3 * kFrame);
    EXPECT_TRUE(Patrolling(g));
    EXPECT_EQ(controls, (std::vector<bool>{false, true}));
    Seconds(1.0);
    EXPECT_NE(g.police->transform().position(), stoodAt) << "on patrol again";
    EXPECT_EQ(Deaths(), 1);
}

TEST_F(PatrolGuard, TwoGuardsSeeingAtOnceCauseOneDeath) {
    Guard a = MakeGuard(-1.0f);
    Guard b = MakeGuard(1.0f);
    Pupil({0.0f, 1.0f, -5.0f});
    Frames(1);
    CountDeaths();
    // The guards range over x from -3 to 1 and from -1 to 3. At a depth of 5 the pupil is at most
    // 3 units aside, about 31 degrees, so both see it wherever they are.
    InSight();
    UntilAlarm(a);
    ASSERT_TRUE(Alarmed(a));
    ASSERT_TRUE(Alarmed(b)) << "in the same step";
    // Past DeathDelay for both guards, so both kills have come due when the single death is
    // counted.
    Seconds(2.0);
    EXPECT_TRUE(steve->IsDeath());
    EXPECT_EQ(Deaths(), 1);
    steve->Reborn();
    Seconds(Enemy_Police::RebornDelay + 2 * kFrame);
    EXPECT_TRUE(Patrolling(a));
    EXPECT_TRUE(Patrolling(b));
}

// A guard that sees the pupil within the second after a revival is released with every
// guard when that second ends; the kill it started still comes 1.5 s after it saw.
TEST_F(PatrolGuard, ASightingJustAfterARevivalIsReleasedWithTheRevivalButStillKills) {
    Guard g = MakeGuard();
    Pupil({0.0f, 1.0f, -5.0f});
    Frames(1);
    steve->SetCheckPoint(&behind->transform());
    steve->DeathDirect();
    steve->Reborn();
    // Halfway through the second that follows a revival, so the alarm is raised while the release
    // is still pending.
    Seconds(0.5);
    InSight();
    const double seenAt = UntilAlarm(g);
    ASSERT_TRUE(Alarmed(g));
    PupilAt({0.0f, 1.0f, -5.0f});  // out of sight again, or the guard would see it at once
    Seconds(0.5 + 2 * kFrame);
    EXPECT_TRUE(Patrolling(g)) << "the revival's second is over";
    // One hide from the sighting and one show from the revival's release; the kill is still to
    // come.
    EXPECT_EQ(controls, (std::vector<bool>{false, true}));
    for (int i = 0; i < 2 * 60 && !steve->IsDeath(); ++i) Frames(1);
    EXPECT_TRUE(steve->IsDeath());
    EXPECT_NEAR(Now() - seenAt, Enemy_Police::DeathDelay, 2 * kFrame);
}

TEST_F(PatrolGuard, ADeadPupilInSightIsNotSeen) {
    Guard g = MakeGuard();
    Pupil({0.0f, 1.0f, 5.0f});
    // Before the first step, so the guard has no frame in which it could see a living pupil.
    steve->DeathDirect();
    Seconds(3.0);
    EXPECT_TRUE(Patrolling(g));
    EXPECT_TRUE(controls.empty());
}

TEST_F(PatrolGuard, AnImmunePupilMakesTheGuardResumeAtOnceWhenTheKillIsRefused) {
    Guard g = MakeGuard();
    Pupil({0.0f, 1.0f, -5.0f});
    Frames(1);
    // Ten seconds of immunity outlast the 1.5 s to the kill, so the kill is refused.
    steve->Immortal(10.0f);
    InSight();
    const double seenAt = UntilAlarm(g);
    double resumedAt = -1.0;
    for (int i = 0; i < 3 * 60 && resumedAt < 0; ++i) {
        Frames(1);
        if (!g.police->IsWaitReborn()) resumedAt = Now();
    }
    ASSERT_GE(resumedAt, 0.0) << "no revival comes to release the guard";
    // The guard resumes in the moment the kill falls due, without RebornDelay on top.
    EXPECT_NEAR(resumedAt - seenAt, Enemy_Police::DeathDelay, 2 * kFrame);
    EXPECT_FALSE(steve->IsDeath());
    EXPECT_FALSE(g.eye->activeSelf());
    EXPECT_TRUE(g.follow->follow);
    EXPECT_EQ(controls, (std::vector<bool>{false, true}));
}

TEST_F(PatrolGuard, AGuardWithoutItsSightIsAContentErrorAndNeverLooksOut) {
    Guard g = MakeGuard();
    // Cleared before the first step, so start-up already finds the reference empty.
    g.police->Sight.Reset();
    Pupil({0.0f, 1.0f, 5.0f});
    Seconds(3.0);
    EXPECT_TRUE(logged.Contains(engine::LogLevel::Error, "content error: Enemy_Police on \"Guard\": no sight detector (Sight)"));
    EXPECT_FALSE(g.police->IsWaitReborn());
    EXPECT_FALSE(steve->IsDeath());
}

class Siren : public test::WatchScene {
protected:
    Siren() { SwitchOn(); }
};

TEST_F(Siren, SoundsAtTheStartAndThenAfterWholeGapsOfTwentyToTwentyFourSeconds) {
    world.CreateObject("SirenHead").AddComponent<SirenHead>();
    Seconds(150.0);
    const std::vector<double> at = HeardAt("sfx_siren_head");
    // Even if all gaps were 24 s, the sixth sound would start at 1 + 5 * 24 = 121 s, well within
    // the 150.
    ASSERT_GE(at.size(), 6u);
    EXPECT_NEAR(at[0], 1.0, 2 * kFrame) << "the cue's own second";
    // Yields the same numbers as the shared generator as long as the siren alone draws from that
    // one. The first sound uses no draw, so the replay begins with the second.
    engine::Random replay(kSeed);
    for (std::size_t k = 1; k < at.size(); ++k) {
        SCOPED_TRACE("gap " + std::to_string(k));
        // The upper bound is exclusive, and the checks below hold the whole-second gaps to 20
        // through 24.
        const int gap = replay.Range(SirenHead::GapMin, SirenHead::GapMaxExclusive);
        EXPECT_GE(gap, 20);
        EXPECT_LE(gap, 24);
        EXPECT_NEAR(at[k] - at[k - 1], gap, 2 * kFrame);
    }
}

} // namespace
