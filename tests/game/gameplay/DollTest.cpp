/*
 * Plays the doll's cycle of song, turn, watch and turn back in a small scene with a pupil and
 * runners, and checks its timing, its sound and who is frozen or killed. Build wires the doll, its
 * sight and the lesson without stepping a frame, so a test can add runners or spoil a field before
 * anything starts. From then on tests step frames and watch the cycle counter, which goes up as
 * each song begins. Random outcomes are checked by replaying a second generator with the same
 * seed, which works only while nothing else draws from the shared one.
 */
#include "WatchScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "game/ui/hud/UI_BeforeFinish.h"
#include "game/gameplay/enemies/Doll.h"
#include "game/gameplay/enemies/SquidHuman.h"
#include "game/gameplay/lessons/Lesson_SquidGame.h"

namespace {

using Zorvath::Framework::SightDetectSystem;

// A clip with just a name and a length: the length sets the doll's timing, and the name is how
// tests find the song among the sounds heard.
engine::AudioClip Song(double seconds) {
    return engine::AudioClip(std::make_shared<engine::AudioClipData>(engine::AudioClipData{"song", seconds, ""}));
}

// The squid-game lesson around its doll at the origin, back turned towards +z: once turned it
// looks along -z, 20 units and 60 degrees either side. The pupil stands where the lesson puts
// it; runners run to a finish point further down -z.
class DollScene : public test::WatchScene {
protected:
    // Equal bounds in `pitchs` make the growth a fixed 0.1 a cycle, so tests that leave them alone
    // can work out every song's length without replaying a draw.
    struct Setup {
        std::vector<float> pitchs{0.1f, 0.1f};
        float startPitch = 1.0f;
        double song = 5.0;
        glm::vec3 pupilAt{0.0f, 1.0f, -5.0f};  // the body's centre, standing on the floor
        glm::vec3 finishAt{0.0f, 0.0f, -12.0f};
    };

    void Build(Setup s) {
        engine::GameObject& start = world.CreateObject("MonsterPosition");
        start.transform().SetPosition(s.pupilAt);
        engine::GameObject& finish = world.CreateObject("FinishPoint");
        finish.transform().SetPosition(s.finishAt);
        Pupil(s.pupilAt);

        engine::GameObject& d = world.CreateObject("Doll");
        source = &d.AddComponent<engine::AudioSource>();
        // The doll starts the song itself; a source that played on awake would add one more to the
        // sounds counted.
        source->playOnAwake = false;
        source->pitch = s.startPitch;
        // The sight is a child, so it turns with the doll, and an object of its own, so it can be
        // switched off without switching off the doll. It starts off because the cycle begins with
        // a song.
        sign = &Eye("Sign", &d, {0.0f, 1.0f, 0.0f});
        sign->gameObject().SetActive(false);
        doll = &d.AddComponent<Doll>();
        doll->Pitchs = s.pitchs;
        doll->Sign = sign;
        doll->Source = source;
        doll->Clip = Song(s.song);
        // Called as each song starts, the first time in the first frame, so `cycles` is the number
        // of songs begun so far.
        doll->HideCallback.Add([this] { ++cycles; });

        lesson = &world.CreateObject("Lesson_SquidGame").AddComponent<Lesson_SquidGame>();
        lesson->Doll = doll;
        lesson->MonsterPosition = &start.transform();
        lesson->FinishPointList = {&finish.transform()};
    }

    // Makes a complete runner. Its position is at its feet, so the 2 unit high box is centred 1
    // above that. The lesson must have been built first if the runner is to have a finish point.
    SquidHuman& Runner(glm::vec3 at, float speed = 1.0f) {
        engine::GameObject& o = world.CreateObject("Runner");
        o.transform().SetPosition(at);
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.size = {0.6f, 2.0f, 0.6f};
        box.center = {0.0f, 1.0f, 0.0f};
        o.AddComponent<engine::Animator>().controller = Poses();
        o.AddComponent<engine::NavAgent>();
        auto& runner = o.AddComponent<SquidHuman>();
        runner.Speed = speed;
        runner.Box = &box;
        return runner;
    }

    // 0 while the doll's back is turned, 180 while it watches.
    float Yaw() const { return doll->transform().localEulerAngles().y; }
    bool Watching() const { return doll->IsCheckKill(); }
    bool SightOn() const { return sign->gameObject().activeSelf(); }
    // Steps until the doll watches (at most `limit` seconds); the time it began.
    double UntilWatch(double limit = 30.0) {
        // The limit stops the loop if the watch does not come, so a broken cycle shows up as a
        // failed check and not as a test that hangs.
        for (int i = 0; i < static_cast<int>(limit * 60) && !Watching(); ++i) Frames(1);
        return Now();
    }
    // The counterpart for the end of a watch. It returns at once if no watch is on, so call it
    // after UntilWatch.
    double UntilWatchEnds(double limit = 30.0) {
        for (int i = 0; i < static_cast<int>(limit * 60) && Watching(); ++i) Frames(1);
        return Now();
    }

    engine::AudioSource* source = nullptr;
    SightDetectSystem* sign = nullptr;
    Doll* doll = nullptr;
    Lesson_SquidGame* lesson = nullptr;
    int cycles = 0;
};

constexpr double kFrame = 1.0 / 60.0;

TEST_F(DollScene, TheSongShortensWithItsPitchUpToTheCap) {
    Build({});
    struct Cycle {
        double start;
        float pitch;
        float timeRotate;
    };
    std::vector<Cycle> seen;
    // Long enough for the ten cycles compared: nine songs of 4.55 s falling to 2.78 s come to
    // about 31 s, and nine times 2.7 s of turning and watching to 24 s, so the tenth starts near
    // 55 s.
    for (int i = 0; i < 62 * 60; ++i) {
        // The count is compared around a single frame, so the time noted is that of the frame in
        // which the song began.
        const int before = cycles;
        Frames(1);
        if (cycles != before) seen.push_back({Now(), source->pitch, doll->TimeRotate});
    }
    // A still pupil in view: each watch ends 2 s after the turn.
    const float pitches[] = {1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f, 1.7f, 1.8f, 1.8f, 1.8f};
    ASSERT_GE(seen.size(), std::size(pitches));
    for (std::size_t k = 0; k < std::size(pitches); ++k) {
        SCOPED_TRACE("cycle " + std::to_string(k));
        EXPECT_NEAR(seen[k].pitch, pitches[k], 1e-4f);
        // The song lasts its length divided by its pitch: 5 / 1.1 = 4.55 s in the first cycle.
        EXPECT_NEAR(seen[k].timeRotate, 5.0f / pitches[k], 1e-3f);
        if (k == 0) continue;
        // The gap between two starts is made of the earlier cycle's parts, hence k - 1. Each of
        // its four phases ends on a frame boundary and may run up to a frame over, so the gap can
        // be up to four frames long but not short.
        const double gap = seen[k].start - seen[k - 1].start;
        const double expected = seen[k - 1].timeRotate + Doll::TurnTime + Doll::WatchTime + Doll::TurnBackTime;
        EXPECT_GE(gap, expected - kFrame);
        EXPECT_LE(gap, expected + 4 * kFrame);
    }
    EXPECT_NEAR(seen.back().timeRotate, 5.0f / 1.8f, 1e-3f);  // about 2.78 s
    EXPECT_FALSE(steve->IsDeath());
}

TEST_F(DollScene, ThePitchGrowsByASeededDrawWithinItsBounds) {
    Build({.pitchs = {0.05f, 0.3f}, .startPitch = 0.5f, .song = 2.0});
    // The same seed gives the same sequence, so this generator foretells each of the doll's draws.
    // It stays in step only if the doll draws exactly once a cycle and nothing else in the scene
    // draws at all.
    engine::Random replay(kSeed);
    float expected = 0.5f;
    std::vector<float> pitches;
    for (int i = 0; i < 60 * 60 && pitches.size() < 8; ++i) {
        const int before = cycles;
        Frames(1);
        if (cycles != before) pitches.push_back(source->pitch);
    }
    ASSERT_EQ(pitches.size(), 8u);
    float previous = 0.5f;
    for (std::size_t k = 0; k < pitches.size(); ++k) {
        SCOPED_TRACE("cycle " + std::to_string(k));
        // The cap is applied to the running sum, not to the draw, and the capped value is what the
        // next cycle adds to.
        expected = std::min(expected + replay.Range(0.05f, 0.3f), Doll::MaxPitch);
        EXPECT_FLOAT_EQ(pitches[k], expected);
        if (previous < Doll::MaxPitch) {
            EXPECT_GE(pitches[k] - previous, 0.05f - 1e-5f);
        }
        EXPECT_LE(pitches[k] - previous, 0.3f + 1e-5f);
        previous = pitches[k];
    }
    EXPECT_FLOAT_EQ(pitches.back(), Doll::MaxPitch);
}

TEST_F(DollScene, TheDollTurnsWatchesAndTurnsBackTwoSecondsAfterItFirstSeesSomething) {
    Build({.pupilAt = {0.0f, 1.0f, 5.0f}});  // behind the turned doll: out of view
    Frames(1);
    ASSERT_EQ(cycles, 1);
    const double songEnd = Now() + doll->TimeRotate;  // 5 / 1.1 s
    // Stops two frames before the song should end: the doll must not have begun to turn, nor its
    // sight be on.
    Seconds(doll->TimeRotate - 2 * kFrame);
    EXPECT_NEAR(Yaw(), 0.0f, 1e-3f);
    EXPECT_FALSE(SightOn());
    // A tenth of a second into the turn the yaw is between its ends, which shows a gradual turn
    // and not a jump. No one is judged until the turn is complete.
    Seconds(0.1 + 2 * kFrame);
    EXPECT_GT(Yaw(), 1.0f);
    EXPECT_LT(Yaw(), 179.0f);
    EXPECT_FALSE(Watching());
    const double watchFrom = UntilWatch();
    EXPECT_NEAR(watchFrom, songEnd + Doll::TurnTime, 3 * kFrame);
    EXPECT_NEAR(Yaw(), 180.0f, 1e-3f);
    EXPECT_TRUE(SightOn());

    // The watch has no time limit of its own. Its 2 s countdown starts with the first thing seen,
    // so with an empty view it neither ends nor begins a new cycle.
    Seconds(30);  // nothing in view: the watch goes on
    EXPECT_TRUE(Watching());
    EXPECT_FALSE(doll->IsRemainCheck());
    EXPECT_EQ(cycles, 1);

    engine::GameObject& inView = world.CreateObject("InView");
    inView.transform().SetPosition({0.0f, 1.0f, -5.0f});
    // Puts the pupil down in view without walking it there. It is seen, which starts the
    // countdown, but it is not moving and so it lives.
    steve->SetBeginPosition(&inView.transform());  // into view, standing still
    Frames(2);
    EXPECT_TRUE(doll->IsRemainCheck());
    const double firstSeen = Now();
    const double watchEnd = UntilWatchEnds();
    EXPECT_NEAR(watchEnd - firstSeen, Doll::WatchTime, 3 * kFrame);
    // The sight stays on after the watch is over and goes off only once the doll has turned back;
    // the next song starts at that same point.
    EXPECT_TRUE(SightOn());
    Seconds(Doll::TurnBackTime + 2 * kFrame);
    EXPECT_NEAR(Yaw(), 0.0f, 1e-3f);
    EXPECT_FALSE(SightOn());
    EXPECT_EQ(cycles, 2);
    EXPECT_FALSE(steve->IsDeath());
}

TEST_F(DollScene, AStillPupilSurvivesTheWatchAndAMovingOneDiesInItsFirstStep) {
    // A whole watch with the pupil standing in view comes first, to show that being seen is not
    // enough to die.
    Build({});
    UntilWatch();
    UntilWatchEnds();
    EXPECT_FALSE(steve->IsDeath());

    Walk({1.0f, 0.0f, 0.0f});  // across the view
    // Walking starts well before the next watch, so the pupil is known to be moving while the doll
    // is not yet watching.
    Frames(5);
    ASSERT_TRUE(steve->IsMoving());
    EXPECT_FALSE(steve->IsDeath()) << "the song protects";
    const double watchFrom = UntilWatch();
    Frames(1);
    EXPECT_TRUE(steve->IsDeath());
    EXPECT_LE(Now() - watchFrom, 2 * kFrame);
}

TEST_F(DollScene, SeenRunnersFreezeSevenTimesInTenAndTheRestDieAndFrozenOnesRunAgainAtTheNextSong) {
    // A crowd of 100 in view, running on down -z; none leaves the view before the watch.
    Build({.song = 1.0, .pupilAt = {0.0f, 1.0f, 8.0f}, .finishAt = {0.0f, 0.0f, -60.0f}});
    // Ten columns from x = -4.5 to 4.5 and ten rows from z = -5 to -14. The finish point at -60 is
    // too far to be reached before the watch, and the pupil stands behind the turned doll.
    std::vector<SquidHuman*> runners;
    for (int i = 0; i < 100; ++i)
        runners.push_back(&Runner({-4.5f + static_cast<float>(i % 10), 0.0f, -5.0f - static_cast<float>(i / 10)}));
    UntilWatch();
    Frames(2);
    int frozen = 0;
    int dead = 0;
    for (SquidHuman* r : runners) {
        // A roll has two outcomes that exclude each other, and the caught mark is gone again once
        // the kill has been carried out.
        EXPECT_FALSE(r->IsFrozen() && r->IsDeath());
        EXPECT_FALSE(r->IsDetect());
        frozen += r->IsFrozen() ? 1 : 0;
        dead += r->IsDeath() ? 1 : 0;
    }
    EXPECT_EQ(frozen + dead, 100) << "every runner in view is rolled";
    // Seventy is the expected number; the band of ten either side allows for chance in a crowd of
    // this size.
    EXPECT_GE(frozen, 60);
    EXPECT_LE(frozen, 80);
    // Death has to stop the agent and switch off the box besides playing the pose; otherwise the
    // body would go on travelling or still be there to collide with.
    for (SquidHuman* r : runners) {
        if (!r->IsDeath()) continue;
        EXPECT_EQ(r->gameObject().GetComponent<engine::Animator>()->currentState(), "Die");
        EXPECT_FALSE(r->gameObject().GetComponent<engine::NavAgent>()->enabled());
        EXPECT_FALSE(r->Box->enabled());
    }

    UntilWatchEnds();
    int deadAfter = 0;
    for (SquidHuman* r : runners) deadAfter += r->IsDeath() ? 1 : 0;
    EXPECT_EQ(deadAfter, dead) << "a frozen runner is neither rolled again nor killed in that watch";

    // Waits until the doll has turned back. The new song must release the frozen runners and give
    // back both the agent's speed and the animator's rate, since either one left at zero would
    // show a runner sliding or standing.
    Seconds(Doll::TurnBackTime + 2 * kFrame);  // the next song
    for (SquidHuman* r : runners) {
        if (r->IsDeath()) continue;
        EXPECT_FALSE(r->IsFrozen());
        EXPECT_EQ(r->gameObject().GetComponent<engine::NavAgent>()->speed, r->Speed);
        EXPECT_EQ(r->gameObject().GetComponent<engine::Animator>()->speed, 1.0f);
    }
}

// The song plays once a cycle on the doll's own source at the cycle's pitch, only while the
// sound switch is on; the cycle keeps its durations either way.
class DollSound : public DollScene, public ::testing::WithParamInterface<bool> {};

TEST_P(DollSound, TheSongFollowsTheSwitchAndTheCycleKeepsItsLength) {
    // Switched on before the scene is built, so that the very first song is heard as well.
    if (GetParam()) SwitchOn();
    Build({});
    std::vector<double> starts;
    // Twenty seconds hold exactly three starts: about 0 s, then 4.55 + 2.7 = 7.2 s, then 4.17 +
    // 2.7 later at 14.1 s. A fourth would come near 20.7 s.
    for (int i = 0; i < 20 * 60; ++i) {
        const int before = cycles;
        Frames(1);
        if (cycles != before) starts.push_back(Now());
    }
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_NEAR(starts[1] - starts[0], 5.0 / 1.1 + 2.7, 4 * kFrame);
    // Other sounds may have been heard too, so they are filtered by the clip's name.
    std::vector<float> pitches;
    for (const engine::VoiceStart& v : Backend().heard())
        if (v.clip.name() == "song") pitches.push_back(v.pitch);
    if (GetParam()) {
        ASSERT_EQ(pitches.size(), 3u);
        EXPECT_NEAR(pitches[0], 1.1f, 1e-4f);
        EXPECT_NEAR(pitches[2], 1.3f, 1e-4f);
    } else {
        EXPECT_TRUE(pitches.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Switch, DollSound, ::testing::Bool(),
                         [](const auto& info) { return info.param ? std::string("SoundOn") : std::string("SoundOff"); });

TEST_F(DollScene, AKilledRunnerCriesOnceAndItsFallIsHeard) {
    SwitchOn();
    Build({.pupilAt = {0.0f, 1.0f, 8.0f}});
    // Placed at z = 30, beyond the sight's reach of 20, so the only deaths are the two calls
    // below.
    SquidHuman& r = Runner({0.0f, 0.0f, 30.0f});
    r.Clip = Song(1.0);
    r.Source = &r.gameObject().AddComponent<engine::AudioSource>();
    r.Source->playOnAwake = false;
    Frames(1);
    r.Death();
    // The second call must do nothing: both counts below would rise if a dead runner could die
    // again.
    r.Death();
    EXPECT_EQ(HeardAt("song").size(), 2u) << "the doll's first song and the runner's cry";
    int deathCues = 0;
    // rfind from position 0 tests for a prefix, so any cue whose name starts this way counts.
    for (const engine::VoiceStart& v : Backend().heard())
        if (v.clip.name().rfind("sfx_man_death_", 0) == 0) ++deathCues;
    EXPECT_EQ(deathCues, 1);
}

// One roll per runner, seeded: below 70 freezes, the rest are caught; once frozen, a runner
// draws nothing more.
TEST_F(DollScene, ARunnersRollFollowsTheSeededDrawAndAFrozenRunnerIsNotRolledAgain) {
    Build({});
    std::vector<SquidHuman*> runners;
    // All stand out of the doll's reach, so it does not roll them itself and each Check below is
    // the test's own.
    for (int i = 0; i < 16; ++i) runners.push_back(&Runner({static_cast<float>(i), 0.0f, 30.0f}));
    Frames(1);
    int frozenSeen = 0;
    for (std::uint64_t seed = 1; seed <= runners.size(); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        SquidHuman& r = *runners[seed - 1];
        // One generator is installed for the runner to draw from and a twin is kept aside. Both
        // start from the same seed, so the twin's first draw tells what the runner must do.
        auto shared = std::make_shared<engine::Random>(seed);
        engine::Random::Install(shared);
        engine::Random replay(seed);
        r.Check();
        const bool freezes = replay.Range(0, 100) < SquidHuman::FreezeBelow;
        EXPECT_EQ(r.IsFrozen(), freezes);
        EXPECT_EQ(r.IsDetect(), !freezes);
        if (!freezes) continue;
        ++frozenSeen;
        r.Check();
        r.Check();
        EXPECT_TRUE(r.IsFrozen());
        EXPECT_FALSE(r.IsDetect());
        // Each generator has given one number by now. If the further checks had drawn, the shared
        // one would be ahead and the next bits would differ.
        EXPECT_EQ(shared->NextBits(), replay.NextBits()) << "no second draw";
    }
    // Makes sure the seeds produced both outcomes; with one alone, half of the rule would go
    // untested.
    EXPECT_GT(frozenSeen, 0);
    EXPECT_LT(frozenSeen, static_cast<int>(runners.size()));
}

TEST_F(DollScene, AnArrivedRunnerIsNeverFrozenRolledOrKilled) {
    Build({});
    // The volume is laid over the runner's own place, so it arrives within a few frames without
    // having to walk.
    engine::GameObject& volume = test::BoxAt(world, "FinishVolume", {10.0f, 1.0f, 30.0f}, {2.0f, 2.0f, 2.0f}, true);
    volume.SetTag("Finish");
    SquidHuman& r = Runner({10.0f, 0.0f, 30.0f});
    Frames(3);
    // Arriving also sets the death flag, though the runner idles and keeps its agent. The flag
    // alone therefore does not tell a killed runner from one that got home; the animator state
    // does.
    ASSERT_TRUE(r.IsDeath());
    EXPECT_EQ(r.gameObject().GetComponent<engine::Animator>()->currentState(), "Idle");
    // Installed after the arrival, so the comparison at the end covers just the five checks and
    // the death call.
    auto shared = std::make_shared<engine::Random>(1);
    engine::Random::Install(shared);
    engine::Random replay(1);
    for (int i = 0; i < 5; ++i) r.Check();
    r.Death();
    EXPECT_FALSE(r.IsFrozen());
    EXPECT_FALSE(r.IsDetect());
    EXPECT_EQ(r.gameObject().GetComponent<engine::Animator>()->currentState(), "Idle");
    EXPECT_TRUE(r.gameObject().GetComponent<engine::NavAgent>()->enabled());
    EXPECT_EQ(shared->NextBits(), replay.NextBits());
}

TEST_F(DollScene, TheLessonPlacesThePupilAndFinishMutesTheDoll) {
    Build({.pupilAt = {2.0f, 1.0f, -6.0f}});
    // Moves the body away from where Build put it; otherwise the check below would pass even if
    // the lesson placed no one.
    steve->ThirdPersonBody->SetPosition({0.0f, 1.0f, 0.0f});
    Seconds(0.1);
    EXPECT_NEAR(glm::distance(PupilBody().position(), glm::vec3(2.0f, 1.0f, -6.0f)), 0.0f, 0.05f);
    EXPECT_EQ(steve->CurrentCheckPoint(), lesson->MonsterPosition.Get());
    // The interlude tells its subscribers the level is over; the lesson subscribed the doll.
    UI_BeforeFinish::Instance()->Show();
    EXPECT_TRUE(source->mute);
}

// One way to spoil a correct scene and the text the log must then contain. `spoil` is a plain
// function pointer, so the lambdas given for it cannot capture anything.
struct BadContent {
    const char* name;
    void (*spoil)(Doll&, Lesson_SquidGame&);
    const char* logged;
};

class DollContent : public DollScene, public ::testing::WithParamInterface<BadContent> {};

TEST_P(DollContent, IsReportedAtTheStartNamingTheObject) {
    Build({});
    // Done after Build but before the first frame, so the checks made at the start meet the
    // spoiled field. The ten seconds that follow also take the scene through the time in which it
    // would have sung and turned.
    GetParam().spoil(*doll, *lesson);
    Seconds(10);
    EXPECT_TRUE(logged.Contains(engine::LogLevel::Error, GetParam().logged)) << GetParam().logged;
}

// A pitch of 0 is refused because the song's time is its length divided by the pitch. A sight on
// the doll's own object is refused because switching the sight off between watches would switch
// off the doll with it. Some texts begin in the middle of the message, which is enough for a
// search by part.
INSTANTIATE_TEST_SUITE_P(
    Checks, DollContent,
    ::testing::Values(
        BadContent{"NoFinishPoint", [](Doll&, Lesson_SquidGame& l) { l.FinishPointList.clear(); },
                   "content error: Lesson_SquidGame on \"Lesson_SquidGame\": FinishPointList is empty"},
        BadContent{"NoDoll", [](Doll&, Lesson_SquidGame& l) { l.Doll.Reset(); }, "Lesson_SquidGame\": no doll"},
        BadContent{"OnePitch", [](Doll& d, Lesson_SquidGame&) { d.Pitchs = {0.1f}; },
                   "content error: Doll on \"Doll\": Pitchs needs a lower and an upper bound"},
        BadContent{"FallingPitch", [](Doll& d, Lesson_SquidGame&) { d.Pitchs = {-0.5f, 0.1f}; },
                   "Doll\": the pitch steps in Pitchs must not be negative"},
        BadContent{"ZeroPitch", [](Doll& d, Lesson_SquidGame&) { d.Source->pitch = 0.0f; },
                   "Doll\": the start pitch of Source must be above 0"},
        BadContent{"NoSight", [](Doll& d, Lesson_SquidGame&) { d.Sign.Reset(); }, "Doll\": no sight detector"},
        BadContent{"SightOnTheDoll",
                   [](Doll& d, Lesson_SquidGame&) { d.Sign = &d.gameObject().AddComponent<SightDetectSystem>(); },
                   "Doll\": the sight detector (Sign) must be on an object of its own"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DollScene, ARunnerWithoutItsAgentAnimatorOrBoxIsAContentErrorAndStillDiesOnce) {
    Build({});
    engine::GameObject& bare = world.CreateObject("Runner.Bare");
    SquidHuman& r = bare.AddComponent<SquidHuman>();
    Frames(1);
    // All three gaps must be reported in one go, not only the first one met.
    for (const char* what : {"no navigation agent on the runner", "no animator on the runner", "no collider (Box)"})
        EXPECT_TRUE(logged.Contains(engine::LogLevel::Error, std::string("SquidHuman on \"Runner.Bare\": ") + what)) << what;
    // With no agent, animator or box to switch off, death must still set its flag, and a second
    // call must be harmless.
    r.Death();
    r.Death();
    EXPECT_TRUE(r.IsDeath());
}

TEST_F(DollScene, ADollWithBadContentStaysStillAndARunnerWithoutFinishPointsStands) {
    Build({});
    // Both lists are emptied before the first frame, so neither the doll nor the lesson has used
    // them yet.
    doll->Pitchs.clear();
    lesson->FinishPointList.clear();
    SquidHuman& r = Runner({0.0f, 0.0f, -4.0f});
    Seconds(10);
    // Not one song begins, so the refused doll does not enter its cycle at all and cannot reach a
    // watch.
    EXPECT_EQ(cycles, 0);
    EXPECT_FALSE(Watching());
    // Without finish points the runner is given none and has to stay where it stands, not head for
    // some default place.
    EXPECT_EQ(r.PointFinish(), nullptr);
    EXPECT_NEAR(glm::distance(r.transform().position(), glm::vec3(0.0f, 0.0f, -4.0f)), 0.0f, 0.01f);
}

} // namespace
