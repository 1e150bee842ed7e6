/*
 * Drives tweens by stepping a world and checks what they write, when they complete and what stops
 * them. Each test creates objects through the fixture, starts tweens on them, and steps a counted
 * number of 1/60 s frames, so a duration in seconds becomes a frame number that can be checked
 * exactly. Completions are counted in one shared counter. The default ease is shared by the whole
 * process, so tests that work out a value part of the way through name their ease or set the
 * default first.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

namespace {

using engine::Ease;
using engine::GameObject;
using engine::Tween;
using engine::Tweens;
using engine::World;

// A colour and a value behind setters, as an image's colour would be.
class Swatch : public engine::Component {
public:
    glm::vec4 colour{1.0f};
    float value = 0.0f;
    // Each value written by the tweens of ValueTo, in order, so a test can tell which of two
    // tweens wrote first.
    std::vector<float> writes;

    // The component passes itself as the target, which is how Kill finds this tween by the swatch
    // and not by its transform. The lambdas capture this, so they must not run once the swatch is
    // gone.
    Tween FadeTo(float a, float seconds) {
        return Tweens::Fade(
            *this, [this] { return colour; }, [this](glm::vec4 c) { colour = c; }, a, seconds);
    }
    Tween ValueTo(float v, float seconds) {
        return Tweens::Float(
            *this, [this] { return value; },
            [this](float x) {
                value = x;
                writes.push_back(x);
            },
            v, seconds);
    }
};

class Tweening : public ::testing::Test {
protected:
    Tweening() {
        engine::Log::SetConsoleEnabled(false);
        Tweens::SetDefaultEase(Ease::OutQuad);
    }
    // Puts the ease back for whichever test runs next, since the settings test leaves it at
    // Linear.
    ~Tweening() override { Tweens::SetDefaultEase(Ease::OutQuad); }

    engine::Transform& Object(const char* name = "o") { return world.CreateObject(name).transform(); }

    World world;
    int completions = 0;
    // Gives a new callback on the shared counter; tweens that use it add to the same number.
    std::function<void()> Count() {
        return [this] { ++completions; };
    }
};

TEST_F(Tweening, TheLastStepWritesTheEndExactlyAndCompletesOnce) {
    // Awkward fractions on purpose: start + (end - start) x 1 can miss them by a rounding error,
    // and the check below is exact.
    const glm::vec3 to(0.1f, 1.0f / 3.0f, -7.77f);
    for (Ease ease : {Ease::Linear, Ease::OutElastic, Ease::InOutBack, Ease::OutBounce, Ease::InExpo}) {
        auto& t = Object();
        // The loop reuses the counter, so it is cleared for each ease.
        completions = 0;
        Tweens::LocalMove(t, to, 0.7f).SetEase(ease).OnComplete(Count());
        world.StepFrames(41);
        // At frame 41 of 42 the tween must not be at its end yet, even with curves that overshoot.
        EXPECT_NE(t.localPosition(), to);
        EXPECT_EQ(completions, 0);
        world.StepFrames(1);  // 42 frames = 0.7 s
        EXPECT_EQ(t.localPosition(), to);
        EXPECT_EQ(completions, 1);
        world.StepFrames(30);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(Tweening, ZeroDurationCompletesAtItsFirstStepOnce) {
    auto& s = world.CreateObject("s").AddComponent<Swatch>();
    s.FadeTo(0.0f, 0.0f).OnComplete(Count());
    EXPECT_EQ(s.colour.a, 1.0f) << "nothing happens before the tween phase";
    world.StepFrames(1);
    EXPECT_EQ(s.colour.a, 0.0f);
    world.StepFrames(3);
    EXPECT_EQ(completions, 1);
    // Endless loops of no length would never get anywhere; the tween is expected to write its end
    // value and complete once instead.
    Tweens::LocalScale(s.transform(), 2.0f, 0.0f).SetLoops(-1, engine::LoopType::Yoyo).OnComplete(Count());
    world.StepFrames(2);
    EXPECT_EQ(s.transform().localScale(), glm::vec3(2.0f)) << "no time to loop in";
    EXPECT_EQ(completions, 2);
}

// Starts a 0.2 s turn in its update at a chosen frame, as game code does.
class Starter : public engine::Component {
public:
    std::int64_t startAt = 5;
    std::int64_t doneAt = -1;
    void OnUpdate() override {
        if (world().time().frameCount == startAt)
            Tweens::LocalRotate(transform(), {0, 180, 0}, 0.2f).OnComplete([this] { doneAt = world().time().frameCount; });
    }
};

TEST_F(Tweening, ATweenMadeInAFrameTakesItsDurationFromThatFrame) {
    auto& starter = world.CreateObject("doll").AddComponent<Starter>();
    world.StepFrames(30);
    // 0.2 s is 12 frames, counted from frame 5 in which the tween was made, so it is done at frame
    // 17. Waiting for the next frame to start the count would give 18.
    EXPECT_EQ(starter.doneAt, 5 + 12);
    EXPECT_NEAR(starter.transform().localEulerAngles().y, 180.0f, 1e-3f);
}

TEST_F(Tweening, TheStartValueIsReadWhenTheDelayEnds) {
    auto& t = Object();
    Tweens::LocalMoveAxis(t, engine::Axis::Y, 10.0f, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear).OnComplete(Count());
    world.StepFrames(15);
    EXPECT_EQ(t.localPosition().y, 0.0f) << "waiting out the delay";
    t.SetLocalPosition({3, 4, 0});  // moved by other code during the delay
    world.StepFrames(30);           // 0.25 s into the tween
    // 45 frames have passed, 30 of them delay. The start is the 4 set during the delay, so
    // half-way is 4 + (10 - 4) x 0.5 = 7; a start read at creation would give 5.
    EXPECT_NEAR(t.localPosition().y, 7.0f, 1e-4f);
    EXPECT_EQ(t.localPosition().x, 3.0f) << "one axis only";
    // Frame 59 of 60: 30 of delay and 30 of tween, one short of the end.
    world.StepFrames(14);
    EXPECT_EQ(completions, 0);
    world.StepFrames(1);
    EXPECT_EQ(t.localPosition().y, 10.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, YoyoComesBackExactlyAndRestartJumpsBack) {
    auto& yoyo = Object("yoyo");
    auto& restart = Object("restart");
    // A yoyo leg counts as one loop, so two loops are one trip out and one back: 30 frames to 3
    // and 30 more to 1. The other tween sets no loop type and jumps back to its start after each
    // loop.
    Tweens::LocalScale(yoyo, 3.0f, 0.5f).SetEase(Ease::Linear).SetLoops(2, engine::LoopType::Yoyo).OnComplete(Count());
    Tweens::LocalMoveAxis(restart, engine::Axis::X, 4.0f, 0.5f).SetEase(Ease::Linear).SetLoops(3);
    world.StepFrames(30);
    EXPECT_EQ(yoyo.localScale(), glm::vec3(3.0f)) << "the turning point";
    world.StepFrames(15);
    EXPECT_NEAR(yoyo.localScale().x, 2.0f, 1e-5f) << "half-way back";
    EXPECT_NEAR(restart.localPosition().x, 2.0f, 1e-5f) << "half-way through the second loop";
    world.StepFrames(15);
    EXPECT_EQ(yoyo.localScale(), glm::vec3(1.0f));
    EXPECT_EQ(completions, 1);
    world.StepFrames(30);
    EXPECT_EQ(restart.localPosition().x, 4.0f);
}

TEST_F(Tweening, EndlessLoopsNeverComplete) {
    auto& t = Object();
    Tween pulse = Tweens::LocalScale(t, 1.1f, 0.3f).SetEase(Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo).OnComplete(Count());
    // A leg of 0.3 s is 18 frames, and 3600 / 18 = 200. An even number of legs ends at the start,
    // and rounding over that many legs must not build up.
    world.StepFrames(60 * 60);  // a minute: exactly 200 legs, back at the start
    EXPECT_TRUE(pulse.IsActive());
    EXPECT_EQ(completions, 0);
    EXPECT_NEAR(t.localScale().x, 1.0f, 1e-5f);
    // Half a leg further: 1 + 0.1 x 0.5.
    world.StepFrames(9);
    EXPECT_NEAR(t.localScale().x, 1.05f, 1e-5f);
}

TEST_F(Tweening, ScaledTweensStandStillAtTimeScaleZeroRealTimeOnesRun) {
    auto& scaled = Object("scaled");
    auto& real = Object("real");
    auto& delayed = Object("delayed");
    Tweens::LocalMoveAxis(scaled, engine::Axis::X, 1.0f, 1.0f);
    // SetUpdate(true) puts this tween on real time, so it finishes while the world's time stands
    // still.
    Tweens::LocalMoveAxis(real, engine::Axis::X, 1.0f, 1.0f).SetUpdate(true).OnComplete(Count());
    // The delay is measured in scaled time too, so at time scale zero it does not run out.
    Tweens::LocalMoveAxis(delayed, engine::Axis::X, 1.0f, 0.1f).SetDelay(0.1f);
    world.SetTimeScale(0.0f);
    world.StepFrames(120);
    EXPECT_EQ(scaled.localPosition().x, 0.0f);
    EXPECT_EQ(delayed.localPosition().x, 0.0f);
    EXPECT_EQ(real.localPosition().x, 1.0f);
    EXPECT_EQ(completions, 1);
    world.SetTimeScale(1.0f);
    world.StepFrames(60);
    EXPECT_EQ(scaled.localPosition().x, 1.0f);
    EXPECT_EQ(delayed.localPosition().x, 1.0f);
}

TEST_F(Tweening, KillStopsWithoutCompletingAndKillByTargetHitsOnlyItsOwn) {
    auto& a = Object("a");
    auto& b = Object("b");
    auto& s = world.CreateObject("panel").AddComponent<Swatch>();
    Tween one = Tweens::LocalMoveAxis(a, engine::Axis::X, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete(Count());
    Tweens::LocalScale(b, 2.0f, 1.0f).OnComplete(Count());
    Tweens::LocalMoveAxis(b, engine::Axis::Y, 2.0f, 1.0f).OnComplete(Count());
    s.FadeTo(0.0f, 1.0f).OnComplete(Count());
    Tweens::LocalScale(s.transform(), 0.0f, 1.0f).OnComplete(Count());
    world.StepFrames(30);
    one.Kill();
    EXPECT_FALSE(one.IsActive());
    EXPECT_EQ(Tweens::Kill(b), 2) << "both tweens of the transform";
    // The cast makes the call about this one component. Passing the game object, as at the end of
    // the test, reaches the tweens of its transform as well.
    EXPECT_EQ(Tweens::Kill(static_cast<engine::Component&>(s)), 1) << "the swatch's fade, not its transform's scale";
    float x = a.localPosition().x;
    world.StepFrames(60);
    EXPECT_EQ(a.localPosition().x, x) << "a killed tween stays where it was";
    EXPECT_EQ(completions, 1) << "only the panel's scale completed";
    EXPECT_EQ(s.transform().localScale(), glm::vec3(0.0f));
    // These two are started only to be counted: one belongs to the transform and one to the
    // swatch.
    Tweens::LocalScale(s.transform(), 1.0f, 1.0f);
    s.FadeTo(1.0f, 1.0f);
    EXPECT_EQ(Tweens::Kill(s.gameObject()), 2) << "by object: every component's tweens";
}

TEST_F(Tweening, ATweenRunsWhileItsTargetIsInactiveAndDiesWithIt) {
    auto& t = Object();
    Tweens::LocalMoveAxis(t, engine::Axis::Z, 5.0f, 0.5f).OnComplete(Count());
    t.gameObject().SetActive(false);
    world.StepFrames(30);
    EXPECT_EQ(t.localPosition().z, 5.0f);
    EXPECT_EQ(completions, 1);

    auto& doomed = Object("doomed");
    Tween tween = Tweens::LocalMoveAxis(doomed, engine::Axis::Z, 5.0f, 0.5f).OnComplete(Count());
    world.StepFrames(10);
    world.Destroy(&doomed.gameObject());
    // The handle has to report this before another frame is stepped, so code holding it can check
    // right after the destroy.
    EXPECT_FALSE(tween.IsActive()) << "absent at once";
    world.StepFrames(60);
    EXPECT_EQ(completions, 1);
    // The dead tween must also leave the service, not just go quiet.
    EXPECT_EQ(engine::TweenService::Of(world).activeCount(), 0u);
}

TEST_F(Tweening, TweensOfOnePropertyWriteInCreationOrder) {
    auto& s = world.CreateObject("s").AddComponent<Swatch>();
    s.ValueTo(10.0f, 1.0f).SetEase(Ease::Linear);
    s.ValueTo(20.0f, 1.0f).SetEase(Ease::Linear);
    world.StepFrames(30);
    // Two writes a frame for 30 frames, the first tween's at even positions and the second's at
    // odd ones.
    ASSERT_EQ(s.writes.size(), 60u);
    EXPECT_NEAR(s.writes[58], 5.0f, 1e-4f);
    const float secondStart = 10.0f / 60.0f;  // the first tween's first write, made before the second started
    // The second starts at 10/60 = 0.1667, so half-way it writes about 10.083. A start of 0 would
    // give 10, which the tolerance tells apart.
    EXPECT_NEAR(s.writes[59], secondStart + (20.0f - secondStart) * 0.5f, 1e-4f) << "the later tween writes last";

    // Set at once, then fade in: the second reads the first's value as its start.
    s.colour.a = 0.6f;
    s.FadeTo(0.0f, 0.0f);
    s.FadeTo(0.8f, 1.0f).SetEase(Ease::Linear);
    world.StepFrames(30);
    // Half-way from 0 to 0.8. Had the second fade started from 0.6, this would be 0.7.
    EXPECT_NEAR(s.colour.a, 0.4f, 1e-5f);
}

TEST_F(Tweening, ACompletionMayStartTheNextTweenWhichStartsAtOnce) {
    auto& t = Object();
    std::int64_t doneAt = -1;
    Tweens::LocalMoveAxis(t, engine::Axis::X, 1.0f, 0.5f).OnComplete([&] {
        // The callback runs when the first tween has written its end, so this one reads 1 as its
        // start and takes its time from frame 30: half-way at frame 45, done at frame 60.
        Tweens::LocalMoveAxis(t, engine::Axis::X, 3.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
            doneAt = world.time().frameCount;
        });
    });
    world.StepFrames(45);
    EXPECT_NEAR(t.localPosition().x, 2.0f, 1e-5f) << "the second started from the first's end";
    world.StepFrames(30);
    EXPECT_EQ(doneAt, 60);
}

TEST_F(Tweening, PauseHoldsAndAPausedTweenStartsWhenPlayed) {
    auto& t = Object();
    Tween bob = Tweens::LocalMove(t, {0, 1, 0}, 0.2f).SetEase(Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
    // Paused before its first step, so the start value has not been read yet and the move below
    // still counts.
    bob.Pause();
    world.StepFrames(10);
    t.SetLocalPosition({0, 0.5f, 0});
    world.StepFrames(10);
    EXPECT_EQ(t.localPosition(), glm::vec3(0, 0.5f, 0));
    EXPECT_FALSE(bob.IsPlaying());
    bob.Play();
    world.StepFrames(6);
    // A leg is 12 frames: 6 of them go half-way from 0.5 to 1.
    EXPECT_NEAR(t.localPosition().y, 0.75f, 1e-5f) << "started from where it stood when played";
    bob.Pause();
    world.StepFrames(100);
    EXPECT_NEAR(t.localPosition().y, 0.75f, 1e-5f);
    bob.Play();
    world.StepFrames(6);
    // The 100 paused frames add nothing: the leg's remaining 6 frames take it to its end.
    EXPECT_NEAR(t.localPosition().y, 1.0f, 1e-5f);
}

TEST_F(Tweening, TheDefaultEaseComesFromSettings) {
    std::string error;
    // Settings without the key are accepted and leave the ease as it was.
    EXPECT_TRUE(Tweens::ApplySettings(nlohmann::json{{"startScene", "X"}}, error)) << "optional";
    EXPECT_EQ(Tweens::defaultEase(), Ease::OutQuad);
    EXPECT_TRUE(Tweens::ApplySettings(nlohmann::json{{"tweenDefaultEase", "Linear"}}, error));
    auto& t = Object();
    Tweens::LocalMoveAxis(t, engine::Axis::X, 1.0f, 1.0f);
    world.StepFrames(30);
    // Linear gives 0.5 at half time where OutQuad would give 0.75, so the tween did take the new
    // default.
    EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-5f);
    EXPECT_FALSE(Tweens::ApplySettings(nlohmann::json{{"tweenDefaultEase", "Wobbly"}}, error));
    EXPECT_NE(error.find("tweenDefaultEase"), std::string::npos);
    EXPECT_EQ(Tweens::defaultEase(), Ease::Linear) << "a bad value changes nothing";
}

TEST_F(Tweening, RotationTakesTheShorterWayAndWorldMovesKeepOtherAxes) {
    auto& t = Object();
    t.SetLocalEulerAngles({0, 350, 0});
    Tweens::LocalRotate(t, {0, 10, 0}, 1.0f).SetEase(Ease::Linear);
    world.StepFrames(30);
    // From 350 to 10 the short way passes 0 half-way, the long way 180. The remainder lets
    // 359.9999 count as 0.
    EXPECT_NEAR(std::remainder(t.localEulerAngles().y, 360.0f), 0.0f, 1e-3f);
    world.StepFrames(30);
    EXPECT_NEAR(t.localEulerAngles().y, 10.0f, 1e-4f);

    GameObject& parent = world.CreateObject("parent");
    parent.transform().SetPosition({0, 10, 0});
    auto& coin = world.CreateObject("coin", &parent).transform();
    Tweens::MoveAxis(coin, engine::Axis::Y, 13.0f, 1.0f);
    // A delayed move of no length: it waits 120 frames, then jumps. It must not touch the coin
    // while the axis tween runs.
    Tweens::Move(coin, {0, 0, 0}, 0.0f).SetDelay(2.0f);
    world.StepFrames(10);
    // Moves x in the middle of a tween on y. World y keeps what the tween has written, and x must
    // stay 5 to the end.
    coin.SetPosition({5, coin.position().y, 0});
    world.StepFrames(50);
    EXPECT_EQ(coin.position().x, 5.0f);
    EXPECT_NEAR(coin.position().y, 13.0f, 1e-5f);
    // The target 13 is in world space; under a parent at height 10 that is 3 locally.
    EXPECT_NEAR(coin.localPosition().y, 3.0f, 1e-5f);
    world.StepFrames(60);
    EXPECT_EQ(coin.position(), glm::vec3(0, 0, 0));
}

TEST_F(Tweening, FadeChangesOnlyAlpha) {
    auto& s = world.CreateObject("s").AddComponent<Swatch>();
    s.FadeTo(0.0f, 1.0f);
    world.StepFrames(10);
    s.colour.r = 0.25f;  // another setter changes the colour meanwhile
    world.StepFrames(50);
    // The fade has to take the current colour at each step and replace its alpha. Writing back the
    // colour read at the start would undo the red.
    EXPECT_EQ(s.colour, glm::vec4(0.25f, 1, 1, 0));
}

} // namespace
