/*
 * Checks the names and parameters of the game's analytics events, the ad events held back until
 * the remote services start, and the handling of failed sends. A table drives the events: a row is
 * sent before and after the remote-services flag is set, and the simulated collector's log shows
 * what got through. Separate tests make the simulated SDKs throw and require an error in the log
 * with no exception reaching the caller. The lesson and monster numbers are static game state that
 * the event names are built from.
 */
#include "ServicesFixture.h"

#include "game/data/GameModels.h"
#include "game/services/analytics/AttributionManager.h"
#include "game/services/analytics/GameAnalytic.h"

namespace {

using namespace services_test;
using engine::sdk::EventParameter;
using engine::sdk::ParameterValue;

class Analytics : public ServicesTest {
protected:
    Analytics() {
        // Two different non-zero numbers, so a swapped or missing index shows up in names such as
        // PlayLesson_2_5.
        GameModels::CurrentLessonId = 2;
        GameModels::CurrentMonsterIndex = 5;
    }
    // The indices are static and outlive the fixture, so they are put back to 0 for the tests that
    // follow.
    ~Analytics() override {
        GameModels::CurrentLessonId = 0;
        GameModels::CurrentMonsterIndex = 0;
    }
};

struct EventCase {
    const char* operation;
    // A plain function pointer: it takes a static function directly or a lambda without captures,
    // so an operation with an argument is wrapped in such a lambda.
    void (*send)();
    // True for events that are dropped, and not kept for later, while the remote services have not
    // started.
    bool gated;
    const char* name;
    std::vector<EventParameter> parameters;
};

class Events : public Analytics, public ::testing::WithParamInterface<EventCase> {};

TEST_P(Events, SendTheirNameAndParameterAndTheAdEventsWaitForTheRemoteServices) {
    const EventCase& c = GetParam();
    c.send();
    // A gated event leaves 0 entries here and 1 after the second send; any other leaves 1 and then
    // 2. The newest entry is the one to compare in both cases.
    EXPECT_EQ(sdks.analytics.events().size(), c.gated ? 0u : 1u) << "before the remote services start";
    RemoteServicesExecute::isRemoteServicesInitialized = true;
    c.send();
    ASSERT_FALSE(sdks.analytics.events().empty());
    EXPECT_EQ(sdks.analytics.events().back().name, c.name);
    EXPECT_EQ(sdks.analytics.events().back().parameters, c.parameters);
}

// Rows using this require that the event carries no parameters at all.
const std::vector<EventParameter> kNone;

// Reborn has id 3, so WatchAds must send the integer 3 under AdsSuccess. The funnel events put the
// lesson pair in the event name, while PlayLevel, PlayLevelLose and NumberDie keep a fixed name
// and send the pair as a text parameter.
INSTANTIATE_TEST_SUITE_P(
    GameAnalytic, Events,
    ::testing::Values(
        EventCase{"RewardAds", &GameAnalytic::RewardAds, true, "i_reward", kNone},
        EventCase{"WatchAds", [] { GameAnalytic::WatchAds(AdsRewardID::Reborn); }, false, "WatchAds",
                  {{"AdsSuccess", ParameterValue(std::int64_t{3})}}},
        EventCase{"InterLoadError", &GameAnalytic::InterLoadError, true, "i_inter_load_error", kNone},
        EventCase{"InterAds", &GameAnalytic::InterAds, true, "i_inter", kNone},
        EventCase{"InterShowError", &GameAnalytic::InterShowError, true, "i_inter_error", kNone},
        EventCase{"InterRewardAds", &GameAnalytic::InterRewardAds, true, "i_inter_reward", kNone},
        EventCase{"PlayLevelFunnel", &GameAnalytic::PlayLevelFunnel, false, "PlayLesson_2_5", kNone},
        EventCase{"PlayLevel", &GameAnalytic::PlayLevel, false, "PlayLesson",
                  {{"Play", ParameterValue(std::string("Lesson_2_5"))}}},
        EventCase{"PlayLoseLevelFunnel", &GameAnalytic::PlayLoseLevelFunnel, false, "LoseLesson_2_5", kNone},
        EventCase{"PlayLevelLose", &GameAnalytic::PlayLevelLose, false, "PlayLose",
                  {{"PlayLose", ParameterValue(std::string("Lesson_2_5"))}}},
        EventCase{"Rate5", &GameAnalytic::Rate5, false, "rate_5", kNone},
        EventCase{"RateSmall", &GameAnalytic::RateSmall, false, "rate_small", kNone},
        EventCase{"NumberDie", &GameAnalytic::NumberDie, false, "NumberDie",
                  {{"LevelNumberDie", ParameterValue(std::string("Lesson_2_5"))}}},
        EventCase{"NumberDieLesson", &GameAnalytic::NumberDieLesson, false, "DiedLesson_2_5", kNone},
        EventCase{"SkinClaim", &GameAnalytic::SkinClaim, false, "SkinClaim", kNone},
        EventCase{"OpenAds", &GameAnalytic::OpenAds, true, "i_open_ads", kNone},
        EventCase{"AdsBackFillInter", &GameAnalytic::AdsBackFillInter, true, "i_back_fill", kNone},
        EventCase{"AdsBackFillInter_Medium", &GameAnalytic::AdsBackFillInter_Medium, true, "i_back_fill_m", kNone},
        EventCase{"AdsBackFillInter_AllPrice", &GameAnalytic::AdsBackFillInter_AllPrice, true, "i_back_fill_ap", kNone}),
    [](const auto& info) { return std::string(info.param.operation); });

// Lesson 0 is an ordinary value and not a sign of a missing level: 0 and 3 must give
// PlayLesson_0_3.
TEST_F(Analytics, LevelStartWithLessonZeroAndMonsterThreeNamesThePair) {
    GameModels::CurrentLessonId = 0;
    GameModels::CurrentMonsterIndex = 3;
    GameAnalytic::PlayLevelFunnel();
    GameAnalytic::PlayLevel();
    ASSERT_EQ(sdks.analytics.events().size(), 2u);
    EXPECT_EQ(sdks.analytics.events()[0].name, "PlayLesson_0_3");
    EXPECT_EQ(sdks.analytics.events()[1].parameters,
              (std::vector<EventParameter>{{"Play", ParameterValue(std::string("Lesson_0_3"))}}));
}

// PlayLevel, PlayLevelLose and NumberDie are caught too: their callers make the send their last
// step, and a failure there must not reach the level manager or the reborn popup.
TEST_F(Analytics, AFailedSendOfAnyEventIsLoggedAndTheCallerGoesOn) {
    // With -1 the call goes on throwing, so all five sends in the loop fail.
    sdks.analytics.ThrowOn("LogEvent", "collector unreachable", -1);
    // InterAds is gated; without the flag it would return before sending, and no error would be
    // logged for it.
    RemoteServicesExecute::isRemoteServicesInitialized = true;
    for (void (*send)() : {&GameAnalytic::PlayLevel, &GameAnalytic::PlayLevelLose, &GameAnalytic::NumberDie,
                           &GameAnalytic::InterAds, &GameAnalytic::Rate5}) {
        // Cleared for each send, so an error logged by an earlier one cannot satisfy the check.
        log.Clear();
        EXPECT_NO_THROW(send());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "collector unreachable"));
    }
}

TEST_F(Analytics, TheAttributionComponentStartsItsSdkBeforeItsFirstFrameWithTheKeyFromTheSettings) {
    AttributionManager& attribution = Make<AttributionManager>("attribution");
    // Creating the component is not enough to start the SDK; that happens once the frame runs.
    EXPECT_FALSE(sdks.attribution.started());
    Frame();
    EXPECT_TRUE(sdks.attribution.started());
    EXPECT_EQ(sdks.attribution.key(), attribution.Key);
    EXPECT_FALSE(attribution.Key.empty());
    EXPECT_FALSE(log.Contains(attribution.Key)) << "keys are never logged";
}

TEST_F(Analytics, AFailedAttributionSendIsLoggedAndDropped) {
    // Given no count, the throw hits only the first send, so the second one below can succeed.
    sdks.attribution.ThrowOn("SendEvent", "attribution offline");
    EXPECT_NO_THROW(AdsManager::AfInterEligible());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "attribution offline"));
    AdsManager::AfInterDisplayed();
    // Exactly one event is recorded, which also shows that the failed send was not queued and sent
    // again.
    ASSERT_EQ(sdks.attribution.events().size(), 1u) << "the next send still goes";
    EXPECT_EQ(sdks.attribution.events().back().values,
              (engine::sdk::AttributionValues{{"af_currency", "USD"}}));
}

} // namespace
