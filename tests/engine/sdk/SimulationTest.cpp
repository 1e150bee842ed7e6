/*
 * Checks the machinery beneath the simulated SDKs: the clock that fires timers, the signals and
 * replies that carry reports, and the subscriptions that withdraw handlers. The first tests use
 * these pieces alone. The last two put them in a world, where advancing the SDKs posts a report
 * and stepping the world delivers it, to see who hears it when a scene or a simulation goes away
 * in between.
 */
#include "SdkFixture.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace {

using namespace engine::sdk;
using test::Lines;
using test::TicksFromSeconds;

// ---------------------------------------------------------------- clock

TEST(SimulationClock, TimersFireInDueOrderTiesInOrderOfCreationAndOnlyInsideAdvance) {
    SimulationContext context(SdkHost{});
    Lines fired;
    context.After(TicksFromSeconds(2), [&] { fired.push_back("b"); });
    context.After(TicksFromSeconds(1), [&] {
        fired.push_back("a");
        // Scheduled while firing and already due: fires in the same advance, after its elders.
        context.After(0, [&] { fired.push_back("a+0"); });
    });
    context.After(TicksFromSeconds(1), [&] { fired.push_back("a2"); });
    auto cancelled = context.After(TicksFromSeconds(1), [&] { fired.push_back("cancelled"); });
    context.Cancel(cancelled);
    EXPECT_TRUE(fired.empty());
    context.Advance(TicksFromSeconds(1));
    // "a+0" is due at the same tick as "a2" but was created later, so it comes last. "b" is due at
    // two seconds and has to wait.
    EXPECT_EQ(fired, (Lines{"a", "a2", "a+0"}));
    EXPECT_EQ(context.now(), TicksFromSeconds(1));
    // Takes the clock from one second to six, past the remaining timer at two.
    context.Advance(TicksFromSeconds(5));
    EXPECT_EQ(fired, (Lines{"a", "a2", "a+0", "b"}));
    EXPECT_EQ(context.pendingTimers(), 0u);
}

// ---------------------------------------------------------------- subscriptions

TEST(SdkSignal, AWithdrawnHandlerHearsNothingMoreEvenDuringARaise) {
    Signal<int> signal("test.signal");
    Lines heard;
    Subscription second;
    Subscription first = signal.Subscribe([&](int v) {
        heard.push_back("first " + std::to_string(v));
        // The first handler withdraws the second while the signal is being raised. The second's
        // turn has not come yet, so it hears neither 1 nor 2.
        second.Reset();
    });
    second = signal.Subscribe([&](int v) { heard.push_back("second " + std::to_string(v)); });
    {
        // Withdrawn by its destructor at the end of the block, which brings the count from 3 to 2.
        // The raise below then leaves 1.
        Subscription scoped = signal.Subscribe([&](int) { heard.push_back("scoped"); });
        EXPECT_EQ(signal.Count(), 3u);
    }
    signal.Raise(1);
    signal.Raise(2);
    EXPECT_EQ(heard, (Lines{"first 1", "first 2"}));
    EXPECT_EQ(signal.Count(), 1u);
}

TEST(SdkSignal, AThrowingHandlerIsLoggedWithTheReportAndTheOthersStillHear) {
    engine::Log::SetConsoleEnabled(false);
    engine::LogCapture capture;
    Signal<> signal("interstitial.hidden");
    int heard = 0;
    Subscription a = signal.Subscribe([] { throw std::runtime_error("popup gone"); });
    Subscription b = signal.Subscribe([&] { ++heard; });
    // The exception from `a` must not leave `Raise`, or `b` would never be called and the test
    // would end here.
    signal.Raise();
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(capture.Contains("interstitial.hidden handler failed: popup gone"));
}

TEST(SdkSignal, SubscriptionsOutliveTheirSignalHarmlessly) {
    Subscription kept;
    {
        Signal<> signal;
        kept = signal.Subscribe([] {});
    }
    // A subscription does not notice that its signal is gone: it stays active until `Reset`, which
    // must not touch the dead signal.
    EXPECT_TRUE(kept.active());
    kept.Reset();
    EXPECT_FALSE(kept.active());
}

TEST(SdkReply, ACallbackRunsOnceAndNotAtAllOnceWithdrawn) {
    int runs = 0;
    // `Bind` gives the callable that answers and the subscription that can withdraw it. The second
    // answer is ignored, so the sum stays 2 and does not become 7.
    auto [reply, subscription] = Reply<int>::Bind([&](int v) { runs += v; });
    reply("test", 2);
    reply("test", 5);
    EXPECT_EQ(runs, 2);

    auto [withdrawn, gone] = Reply<int>::Bind([&](int v) { runs += v; });
    gone.Reset();
    EXPECT_FALSE(withdrawn.pending());
    withdrawn("test", 100);
    EXPECT_EQ(runs, 2);
}

// ---------------------------------------------------------------- per-scene listeners

// A scene's listener: subscribes while enabled, as the game's facades do.
class Listener : public engine::Component {
public:
    Listener(std::string name, Lines* heard) : name_(std::move(name)), heard_(heard) {}
    void OnEnable() override {
        auto* ads = world().Service<SdkServices>().mediation;
        subscription_ = ads->initialized.Subscribe([this] { heard_->push_back(name_); });
    }
    // Without this a disabled listener would go on hearing reports, and one from an earlier scene
    // would add its name to the list.
    void OnDisable() override { subscription_.Reset(); }

private:
    std::string name_;
    Lines* heard_;
    Subscription subscription_;
};

class SceneLifetime : public test::SdkTest {};

TEST_F(SceneLifetime, ReportsReachOnlyTheListenersOfTheCurrentScene) {
    world.SetSceneLoader([this](engine::World& w, engine::Scene& scene, const std::string& name, std::string&) {
        // Each scene gets one listener that writes the scene's own name, so `heard` shows which
        // scene received a report.
        w.CreateDetached("listener", nullptr, &scene).AddComponent<Listener>(name, &heard);
        return true;
    });
    ASSERT_TRUE(world.LoadSceneNow("MenuScene"));
    sdks.mediation.script().initDelay = TicksFromSeconds(1);
    sdks.mediation.Initialize();  // asked by the menu, answered in the level
    // The change takes effect during the next frame, when the menu's request is still waiting for
    // its answer.
    world.LoadScene("LevelScene");
    Frame();
    ASSERT_EQ(world.activeSceneName(), "LevelScene");
    sdks.mediation.Initialize();
    Seconds(1);
    // Both requests are answered in the level, so its listener hears two reports and the menu's
    // hears none.
    EXPECT_EQ(heard, (Lines{"LevelScene", "LevelScene"}));
    EXPECT_EQ(sdks.mediation.initialized.Count(), 1u);
}

TEST_F(SceneLifetime, ReportsOfADestroyedSimulationAreDropped) {
    auto ads = std::make_unique<SimulatedAdMediation>(sdks.context);
    subscriptions.push_back(ads->initialized.Subscribe([this] { Hear("initialized"); }));
    ads->script().initDelay = 0;
    ads->Initialize();
    sdks.Advance(test::kStep);  // posted
    // The report is posted but not yet delivered, so the world step below finds it without its
    // sender and must drop it.
    ads.reset();
    world.Step(test::kStep);
    EXPECT_TRUE(heard.empty());
}

} // namespace
