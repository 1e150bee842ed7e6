/*
 * Checks how the remote-configuration component starts, fetches and applies the "ad_config" text,
 * with the simulated analytics SDK answering. A test scripts the SDK or stores a server value
 * before the fetch it is meant to affect, creates the component and steps a few frames for the
 * answers. It then compares the static RemoteData, and often the fields of the two receiving ad
 * components, with what is expected. A text that is refused must leave the settings already in
 * force untouched.
 */
#include "ServicesFixture.h"

#include "game/services/ads/AdsAppOpenAds.h"

#include <optional>

namespace {

using namespace services_test;
using engine::sdk::SimulatedAnalytics;

// The remote-configuration component with the two components it pushes "ad_config" to.
class Remote : public ServicesTest {
protected:
    // Both receivers exist before a remote component is made, so the first fetch already has
    // somewhere to push to. The end card is linked through the manager's nativeAdHandler.
    Remote() {
        appOpen = &Make<AdsAppOpenAds>("app-open");
        engine::GameObject& native = world.CreateObject("native");
        endCard = &world.CreateObject("end card").AddComponent<NativeAdFullHandler>();
        native.AddComponent<NativeAdFullManager>().nativeAdHandler = endCard;
    }

    // For tests that only look at the outcome. Those that check the state before the answers
    // arrive create the component and step the frames themselves.
    RemoteServicesExecute& Start() {
        RemoteServicesExecute& remote = Make<RemoteServicesExecute>("remote");
        Frames(3);  // the dependency check, then the fetch, answer
        return remote;
    }
    // 3 and 10 are what the receivers hold before a push, so a push is seen only when it changes
    // one of them. Pushing the built-in capping of 10 and skip of 3 would go unnoticed, which is
    // why cases that expect a push compare the fields directly.
    bool Pushed() const { return endCard->closeButtonDelay != 3.0f || appOpen->cappingTime != 10.0f; }
    std::size_t Calls(const std::string& name) const { return sdks.analytics.log().CountCalls(name); }

    AdsAppOpenAds* appOpen = nullptr;
    NativeAdFullHandler* endCard = nullptr;
};

TEST_F(Remote, StartUpPutsTheBuiltInSettingsInForceAndStartsTheServices) {
    // Values unlike the built-in ones, so the next check proves that creating the component resets
    // the static and does not just find the fixture's own reset.
    RemoteServicesExecute::RemoteData = RemoteData{1, 2, 3, 4};
    RemoteServicesExecute& remote = Make<RemoteServicesExecute>("remote");
    // The order is aoa_capping, show_app_open_ad, show_on_close_inter, time_skip_native. No frame
    // has run yet, so the reset happens on creation and not with the fetch.
    EXPECT_EQ(RemoteServicesExecute::RemoteData, (RemoteData{10, 1, 1, 3}));
    EXPECT_FALSE(RemoteServicesExecute::isRemoteServicesInitialized);
    Frames(3);
    EXPECT_EQ(remote.dependencyStatus, engine::sdk::DependencyStatus::Available);
    EXPECT_TRUE(RemoteServicesExecute::isRemoteServicesInitialized);
    EXPECT_TRUE(sdks.analytics.collectionEnabled());
    EXPECT_EQ(Calls("FetchAndActivate"), 1u);
    EXPECT_TRUE(log.Contains("Enabling data collection."));
    EXPECT_TRUE(log.Contains("Fetching and Activating Remote Config data..."));
    EXPECT_TRUE(log.Contains("Fetch and Activate completed! Last Status: Success"));
}

TEST_F(Remote, TheFlagIsSetBeforeTheFetchAnswers) {
    // Ten seconds is far longer than the two frames stepped below, so the flag cannot have waited
    // for the answer.
    sdks.analytics.script().fetchDelay = TicksFromSeconds(10);
    Make<RemoteServicesExecute>("remote");
    Frames(2);
    EXPECT_TRUE(RemoteServicesExecute::isRemoteServicesInitialized);
}

TEST_F(Remote, MissingDependenciesStartNothing) {
    sdks.analytics.script().dependencies = engine::sdk::DependencyStatus::UnavailableMissing;
    // Turned off by hand first, so a true reading later could only come from the component.
    sdks.analytics.SetAnalyticsCollectionEnabled(false);
    RemoteServicesExecute& remote = Start();
    EXPECT_EQ(remote.dependencyStatus, engine::sdk::DependencyStatus::UnavailableMissing);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UnavailableMissing"));
    EXPECT_FALSE(sdks.analytics.collectionEnabled());
    EXPECT_FALSE(RemoteServicesExecute::isRemoteServicesInitialized);
    EXPECT_EQ(Calls("FetchAndActivate"), 0u);
    EXPECT_EQ(RemoteServicesExecute::RemoteData, RemoteData::BuiltIn());
}

TEST_F(Remote, AFailedStartUpStepStopsTheStepsAfterIt) {
    // The throw hits a step that comes before the fetch, so neither the fetch call nor the
    // initialized flag may follow, and the exception's text must end up in the error log.
    sdks.analytics.ThrowOn("SetRemoteConfigSettings", "settings refused");
    Start();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "settings refused"));
    EXPECT_EQ(Calls("FetchAndActivate"), 0u);
    EXPECT_FALSE(RemoteServicesExecute::isRemoteServicesInitialized);
}

TEST_F(Remote, ARefusedDependencyRequestIsLogged) {
    // Here the request itself throws instead of answering with a bad status. The exception must
    // become a log line and not escape into the frame loop.
    sdks.analytics.ThrowOn("CheckAndFixDependencies", "no services");
    Start();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no services"));
    EXPECT_FALSE(RemoteServicesExecute::isRemoteServicesInitialized);
}

// ---------------------------------------------------------------- the "ad_config" value

struct AdConfigCase {
    const char* name;
    std::optional<std::string> text;      // none: the key was never sent
    std::optional<RemoteData> applied;    // none: the built-in settings stay and nothing is pushed
    const char* line;                     // a status line that must be written
};

class AdConfig : public Remote, public ::testing::WithParamInterface<AdConfigCase> {};

TEST_P(AdConfig, IsAppliedOnlyWhenItIsAnObjectOfIntegers) {
    const AdConfigCase& c = GetParam();
    // The absent case stores nothing and the empty case stores an empty text. Both must log the
    // bare prefix and then the line saying the built-in values are kept.
    if (c.text) sdks.analytics.SetServerValue("ad_config", *c.text);
    Start();
    EXPECT_TRUE(HasDebugLine("Remote Data String: " + c.text.value_or(""))) << "the text as fetched";
    bool written = false;
    // rfind from position 0 matches only at the start of a line, so a case can expect a parsing
    // error without fixing the parser's own words after the prefix.
    for (const auto& text : DebugTexts()) written = written || text.rfind(c.line, 0) == 0;
    EXPECT_TRUE(written) << c.line;
    if (!c.applied) {
        EXPECT_EQ(RemoteServicesExecute::RemoteData, RemoteData::BuiltIn());
        EXPECT_FALSE(Pushed());
        // A refused text must also leave the app-open component active.
        EXPECT_EQ(world.CountActive<AdsAppOpenAds>(), 1);
        return;
    }
    EXPECT_EQ(RemoteServicesExecute::RemoteData, *c.applied);
    // The text has no member for these two; they must be zero after every applied value.
    EXPECT_EQ(endCard->showAdCappingTime, 0.0f);
    EXPECT_EQ(endCard->showAdCappingTimeAoA, 0.0f);
    EXPECT_EQ(endCard->closeButtonDelay, static_cast<float>(c.applied->time_skip_native));
    EXPECT_EQ(appOpen->cappingTime, static_cast<float>(c.applied->aoa_capping));
}

// Matched against the start of the component's status lines, so a change of wording there has to
// be made here too.
constexpr const char* kKept = "ad_config lấy về bị rỗng hoặc null, giữ nguyên giá trị mặc định nội bộ.";
constexpr const char* kParseError = "DisplayData Parsing Error: ";

// A readable object is applied whole: missing members become 0, unknown ones are ignored and
// numbers out of range are clamped, so -50 gives 0, 2147483647 gives 3600 and a skip of 2000000000
// gives 30. A member of the wrong kind is refused instead. 12.0 counts as an integer but 2.5 does
// not, and 99999999999 does not fit in 32 bits, so it is a parsing error and never reaches the
// clamp.
INSTANTIATE_TEST_SUITE_P(
    Values, AdConfig,
    ::testing::Values(
        AdConfigCase{"Absent", std::nullopt, std::nullopt, kKept},
        AdConfigCase{"Empty", "", std::nullopt, kKept},
        AdConfigCase{"Whole", R"({"aoa_capping":20,"show_app_open_ad":1,"show_on_close_inter":0,"time_skip_native":5})",
                     RemoteData{20, 1, 0, 5}, "Remote Data String: "},
        AdConfigCase{"PartialReadsMissingMembersAsZero", R"({"show_app_open_ad":0})", RemoteData{0, 0, 0, 0},
                     "Remote Data String: "},
        AdConfigCase{"ExtraMemberIgnored", R"({"aoa_capping":5,"time_skip_native":2,"new_member":"x"})",
                     RemoteData{5, 0, 0, 2}, "Remote Data String: "},
        AdConfigCase{"WholeNumberWrittenAsFloat", R"({"aoa_capping":12.0})", RemoteData{12, 0, 0, 0}, "Remote Data String: "},
        AdConfigCase{"NotJson", R"({"aoa_capping":)", std::nullopt, kParseError},
        AdConfigCase{"Null", "null", std::nullopt, kParseError},
        AdConfigCase{"NotAnObject", "[10,1,1,3]", std::nullopt, kParseError},
        AdConfigCase{"TextForANumber", R"({"aoa_capping":"10"})", std::nullopt, kParseError},
        AdConfigCase{"Fraction", R"({"time_skip_native":2.5})", std::nullopt, kParseError},
        AdConfigCase{"Boolean", R"({"show_app_open_ad":true})", std::nullopt, kParseError},
        AdConfigCase{"NullMember", R"({"show_on_close_inter":null})", std::nullopt, kParseError},
        AdConfigCase{"BeyondThirtyTwoBits", R"({"aoa_capping":99999999999})", std::nullopt, kParseError},
        AdConfigCase{"HugeSkipClampedToTheSettingsBound", R"({"time_skip_native":2000000000,"show_on_close_inter":1})",
                     RemoteData{0, 0, 1, 30}, "Remote Data String: "},
        AdConfigCase{"NegativeCappingClampedToZero", R"({"aoa_capping":-50})", RemoteData{0, 0, 0, 0},
                     "Remote Data String: "},
        AdConfigCase{"HugeCappingClampedToTheSettingsBound", R"({"aoa_capping":2147483647})", RemoteData{3600, 0, 0, 0},
                     "Remote Data String: "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Remote, AMalformedValueLeavesTheLastGoodSettingsInForce) {
    sdks.analytics.SetServerValue("ad_config", R"({"aoa_capping":7,"show_app_open_ad":1,"show_on_close_inter":1,"time_skip_native":1})");
    RemoteServicesExecute& remote = Start();
    sdks.analytics.SetServerValue("ad_config", "{broken");
    // The same component fetches again. A new one would put the built-in settings back in force
    // first and hide what is tested here.
    remote.FetchDataAsync();
    Frames(2);
    // The capping of 7 and the skip of 1 differ from the built-in 10 and 3, so this tells keeping
    // the last good values from falling back to the defaults.
    EXPECT_EQ(RemoteServicesExecute::RemoteData, (RemoteData{7, 1, 1, 1}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "DisplayData Parsing Error: "));
}

// ---------------------------------------------------------------- fetch outcomes

TEST_F(Remote, AFetchThatFailsStillAppliesTheValueTheSdkHoldsAsActive) {
    sdks.analytics.SetServerValue("ad_config", R"({"aoa_capping":8,"show_app_open_ad":1,"show_on_close_inter":1,"time_skip_native":2})");
    Start();
    // The first fetch has already made the text above active in the SDK; only fetches from here on
    // fail.
    sdks.analytics.script().fetch = SimulatedAnalytics::FetchOutcome::Fail;
    Make<RemoteServicesExecute>("second remote");  // puts the built-in settings back in force
    EXPECT_EQ(RemoteServicesExecute::RemoteData, RemoteData::BuiltIn());
    Frames(3);
    EXPECT_TRUE(HasDebugLine("Fetch thất bại, lý do: Error"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Fetch thất bại, lý do: Error"));
    // The failure is reported, yet the held text is still read and applied, so 8 and 2 replace the
    // 10 and 3 that the second component had just restored.
    EXPECT_EQ(RemoteServicesExecute::RemoteData, (RemoteData{8, 1, 1, 2}));
}

struct BrokenFetchCase {
    const char* name;
    SimulatedAnalytics::FetchOutcome outcome;
    // Kept apart from logLine because the faulted case words them differently: the status line
    // joins the reason with a full stop, the log line with a colon and a space.
    const char* debugLine;
    engine::LogLevel level;
    const char* logLine;
};

class BrokenFetch : public Remote, public ::testing::WithParamInterface<BrokenFetchCase> {};

TEST_P(BrokenFetch, AppliesNothing) {
    // A good text waits on the server, so the built-in capping of 10 at the end shows that it was
    // not applied. Unlike a plain failed fetch, a cancelled or faulted one must not go on to read
    // a value.
    sdks.analytics.SetServerValue("ad_config", R"({"aoa_capping":8})");
    sdks.analytics.script().fetch = GetParam().outcome;
    Start();
    EXPECT_TRUE(HasDebugLine(GetParam().debugLine));
    EXPECT_TRUE(log.Contains(GetParam().level, GetParam().logLine));
    EXPECT_EQ(RemoteServicesExecute::RemoteData, RemoteData::BuiltIn());
    EXPECT_FALSE(Pushed());
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, BrokenFetch,
    ::testing::Values(BrokenFetchCase{"Cancelled", SimulatedAnalytics::FetchOutcome::Cancel, "Fetch và Activate dữ liệu bị hủy bỏ.",
                                      engine::LogLevel::Warning, "Fetch và Activate dữ liệu bị hủy bỏ."},
                      BrokenFetchCase{"Faulted", SimulatedAnalytics::FetchOutcome::Fault,
                                      "Fetch và Activate dữ liệu gặp lỗi.The remote configuration service could not be reached",
                                      engine::LogLevel::Error,
                                      "Fetch và Activate dữ liệu gặp lỗi: The remote configuration service could not be reached"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Remote, TestAndDebugBuildsFetchWithoutACacheAndReleaseBuildsAtMostEverySixHours) {
    struct Case {
        bool testOnMobile;
        bool debugBuild;
        std::uint64_t interval;
    };
    // Either flag alone brings the interval down to zero. Only with both off is it six hours: 6 *
    // 3600 * 1000 = 21600000 milliseconds.
    for (const Case& c : {Case{true, false, 0}, Case{false, true, 0}, Case{false, false, 21600000}}) {
        RemoteServicesExecute::IsDebugBuild = c.debugBuild;
        engine::GameObject& object = world.CreateObject("remote");
        // Inactive while the field is set, so the component starts with the case's value and not
        // the default.
        object.SetActive(false);
        object.AddComponent<RemoteServicesExecute>().isTestOnMobile = c.testOnMobile;
        object.SetActive(true);
        Frames(3);
        EXPECT_EQ(sdks.analytics.remoteConfigSettings().minimumFetchIntervalMs, c.interval);
        EXPECT_EQ(sdks.analytics.remoteConfigSettings().fetchTimeoutMs, 0u);
        world.Destroy(&object);
    }
    // The release case ran last, so IsDebugBuild is still false and its fetch is already counted.
    // Sixty seconds is far short of six hours, so the new component's fetch must not raise the
    // count.
    const int fetches = sdks.analytics.serverFetches();
    Make<RemoteServicesExecute>("again");  // release settings still in force
    Seconds(60);
    EXPECT_EQ(sdks.analytics.serverFetches(), fetches) << "throttled within six hours";
}

TEST_F(Remote, TheShippedSettingsDoNotFetchInTestMode) {
    // A freshly added component must have the flag off, since with it on the fetch interval drops
    // to zero even in a release build.
    EXPECT_FALSE(Make<RemoteServicesExecute>("remote").isTestOnMobile);
}

} // namespace
