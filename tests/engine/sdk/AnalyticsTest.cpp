/*
 * Exercises the simulated analytics SDK: the dependency check, event logging, remote configuration
 * and push messages. The fixture sets the scripted delays to zero, so an answer needs only a frame
 * or two to arrive. Remote values pass through two stages, from the service to a fetched copy and
 * from there to the active values that GetValue() reads, and much of the suite checks when that
 * passage does or does not happen. Fetch() runs a whole round trip, while Wait() moves only the
 * SDK's clock.
 */
#include "SdkFixture.h"

namespace {

using namespace engine::sdk;
using test::Lines;
using test::TicksFromSeconds;

const std::string kKey = "ad_config";
// 6 hours × 3,600 seconds × 1,000 = 21,600,000 milliseconds.
constexpr std::uint64_t kSixHoursMs = 21'600'000;

class Analytics : public test::SdkTest {
protected:
    Analytics() {
        analytics.script().dependencyDelay = 0;
        analytics.script().fetchDelay = 0;
        analytics.script().tokenDelay = 0;
    }

    // Fetches and activates, and returns the answer.
    FetchResult Fetch() {
        std::optional<FetchResult> answer;
        // The subscription has to be held until the frame below has run, since resetting it
        // earlier drops the answer. It is declared after `answer`, so it is gone before the
        // variable its handler writes to.
        Subscription s = Ask([&] {
            return analytics.FetchAndActivate([&](const FetchResult& r) {
                Hear("fetched");
                answer = r;
            });
        });
        Frame();
        EXPECT_TRUE(answer) << "no answer";
        // Throws away the "fetched" line, and anything else heard by then, so callers start with
        // an empty list.
        Take();
        // A missing answer has already failed the test above. The default result lets the caller
        // go on without reading an empty optional.
        return answer.value_or(FetchResult{});
    }
    // Moves the SDK clock far on without stepping the world frame by frame.
    void Wait(double seconds) { sdks.Advance(TicksFromSeconds(seconds)); }

    SimulatedAnalytics& analytics = sdks.analytics;
};

TEST_F(Analytics, TheDependencyAnswerIsScriptedAndOnlyAGoodOneStartsMessaging) {
    // The failing status goes first because both rounds share one SDK: messaging has not been
    // started yet when the missing token is checked.
    for (DependencyStatus status : {DependencyStatus::UnavailableMissing, DependencyStatus::Available}) {
        SCOPED_TRACE(std::string(ToString(status)));
        analytics.script().dependencies = status;
        subscriptions.push_back(analytics.tokenReceived.Subscribe([this](const std::string&) { Hear("token"); }));
        subscriptions.push_back(Ask([&] {
            return analytics.CheckAndFixDependencies(
                [this](DependencyStatus s) { Hear("dependencies " + std::string(ToString(s))); });
        }));
        Frame();
        // The second frame gives the token time to follow the dependency answer, and in the
        // failing round shows that none does.
        Frame();
        EXPECT_EQ(Take(), status == DependencyStatus::Available
                              ? (Lines{"dependencies Available", "token"})
                              : (Lines{"dependencies UnavailableMissing"}));
        // Without this the first round's token handler would still be subscribed, and the second
        // round would hear "token" twice.
        subscriptions.clear();
    }
}

TEST_F(Analytics, EventsAreKeptWithTheirParametersAndWhetherCollectionWasOn) {
    analytics.SetAnalyticsCollectionEnabled(false);
    // An event logged while collection is off is still recorded, only marked as not collected.
    analytics.LogEvent("i_reward");
    analytics.SetAnalyticsCollectionEnabled(true);
    analytics.LogEvent("WatchAds", "AdsSuccess", std::int64_t{3});
    analytics.LogEvent("ad_impression", {{"ad_format", std::string("REWARDED")}, {"value", 0.0025}});
    const auto& events = analytics.events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_FALSE(events[0].collected);
    EXPECT_TRUE(events[1].collected);
    EXPECT_EQ(events[1].parameters, (std::vector<EventParameter>{{"AdsSuccess", std::int64_t{3}}}));
    EXPECT_EQ(events[2].parameters[1].value, ParameterValue{0.0025});
    // The event record keeps typed values, while the call log holds the same parameters as
    // name=value text.
    EXPECT_EQ(analytics.log().Calls("LogEvent")[2].args, (Lines{"ad_impression", "ad_format=REWARDED", "value=0.0025"}));

    analytics.ThrowOn("LogEvent", "analytics down");
    EXPECT_THROW(analytics.LogEvent("i_inter"), SdkError);
    // The throwing call adds no event, so the count stays at three.
    EXPECT_EQ(analytics.events().size(), 3u);
}

TEST_F(Analytics, AFetchCopiesTheServiceValuesAndActivationMakesThemActive) {
    analytics.SetServerValue(kKey, R"({"aoa_capping":10})");
    EXPECT_EQ(analytics.GetValue(kKey).text, "");
    // Setting a value on the service changes nothing on the client until a fetch, so the source is
    // still Static here.
    EXPECT_EQ(analytics.GetValue(kKey).source, ValueSource::Static);
    EXPECT_EQ(analytics.fetchInfo().lastFetchStatus, LastFetchStatus::NoFetchYet);

    Wait(10);
    FetchResult result = Fetch();
    EXPECT_EQ(result.state, FetchTaskState::Completed);
    EXPECT_TRUE(result.activated);
    EXPECT_EQ(analytics.GetValue(kKey).text, R"({"aoa_capping":10})");
    EXPECT_EQ(analytics.GetValue(kKey).source, ValueSource::Remote);
    EXPECT_EQ(analytics.fetchInfo().lastFetchStatus, LastFetchStatus::Success);
    // The clock was moved 10 seconds before the fetch and a frame ran during it, hence a lower
    // bound and not an exact time.
    EXPECT_GE(analytics.fetchInfo().fetchTime, TicksFromSeconds(10));

    EXPECT_FALSE(Fetch().activated) << "nothing newer to activate";
}

TEST_F(Analytics, FetchesWithinTheMinimumIntervalAreThrottledAndKeepTheActiveValues) {
    analytics.SetRemoteConfigSettings({kSixHoursMs, 0});
    analytics.SetServerValue(kKey, "first");
    Fetch();
    analytics.SetServerValue(kKey, "second");

    Wait(5 * 3600);
    // Five hours is inside the six-hour interval. The task still ends as Completed, so throttling
    // shows only in fetchInfo() and in the unchanged count of service fetches.
    FetchResult throttled = Fetch();
    EXPECT_EQ(throttled.state, FetchTaskState::Completed);
    EXPECT_FALSE(throttled.activated);
    EXPECT_EQ(analytics.fetchInfo().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(analytics.fetchInfo().lastFailureReason, FetchFailureReason::Throttled);
    EXPECT_EQ(analytics.GetValue(kKey).text, "first");
    EXPECT_EQ(analytics.serverFetches(), 1);

    // 5 hours plus this one makes 21,600 seconds, the full interval, so the next fetch reaches the
    // service and brings "second".
    Wait(3600);
    Fetch();
    EXPECT_EQ(analytics.GetValue(kKey).text, "second");
    EXPECT_EQ(analytics.serverFetches(), 2);

    analytics.SetRemoteConfigSettings({0, 0});
    Fetch();
    Fetch();
    EXPECT_EQ(analytics.serverFetches(), 4) << "no interval, no throttling";
}

TEST_F(Analytics, FetchOutcomes) {
    analytics.SetServerValue(kKey, "kept");
    Fetch();
    // This newer value would show up in GetValue() if one of the unsuccessful fetches activated
    // anything.
    analytics.SetServerValue(kKey, "never fetched");
    struct Case {
        SimulatedAnalytics::FetchOutcome outcome;
        FetchTaskState state;
        const char* error;
    };
    for (const Case& c : {Case{SimulatedAnalytics::FetchOutcome::Fail, FetchTaskState::Completed, ""},
                          Case{SimulatedAnalytics::FetchOutcome::Cancel, FetchTaskState::Cancelled, ""},
                          Case{SimulatedAnalytics::FetchOutcome::Fault, FetchTaskState::Faulted, "socket closed"}}) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        analytics.script().fetch = c.outcome;
        // The error text is scripted for all three outcomes, but only Fault passes it on in the
        // result.
        analytics.script().fetchError = "socket closed";
        FetchResult result = Fetch();
        EXPECT_EQ(result.state, c.state);
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(analytics.fetchInfo().lastFetchStatus, LastFetchStatus::Failure);
        EXPECT_EQ(analytics.fetchInfo().lastFailureReason, FetchFailureReason::Error);
        EXPECT_EQ(analytics.GetValue(kKey).text, "kept") << "the active value stays";
    }
}

TEST_F(Analytics, AWithdrawnFetchAnswerIsDropped) {
    Subscription s = analytics.FetchAndActivate([this](const FetchResult&) { Hear("fetched"); });
    // Withdrawing before the frame silences the handler only: the SDK still finishes the fetch and
    // logs its report.
    s.Reset();
    Frame();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(analytics.log().CountReports("remoteConfig.fetchAndActivate"), 1u) << "delivered to nobody";
}

TEST_F(Analytics, MessagesReachTheMessagingSubscribers) {
    PushMessage received;
    subscriptions.push_back(analytics.messageReceived.Subscribe([&](const PushMessage& m) {
        received = m;
        Hear("message");
    }));
    Ask([&] { analytics.DeliverMessage({"m-1", "sender", "Come back", "Your monsters miss you", {{"lesson", "2"}}}); });
    Frame();
    EXPECT_EQ(Take(), (Lines{"message"}));
    EXPECT_EQ(received.title, "Come back");
    EXPECT_EQ(received.data.at(0).second, "2");
}

} // namespace
