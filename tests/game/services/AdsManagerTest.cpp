/*
 * Drives the ad facade against a simulated mediation SDK and checks what a request's callbacks
 * hear, when loads are asked for, and what reaches analytics and attribution. A test scripts an ad
 * unit, makes a request and steps frames: the SDK posts its reports as it advances, and the
 * facade's callbacks hear them in the world's next frame. The first status of a request comes
 * inside the call itself, and later ones need a frame. The capping gate, the showing flag and the
 * remote-services flag are static, so a test that depends on an open gate or on started services
 * sets them itself.
 */
#include "ServicesFixture.h"

#include "game/services/ads/AdsEndCardFlow.h"

#include <algorithm>
#include <thread>

namespace {

using namespace services_test;
using engine::sdk::AdFormat;
using engine::sdk::RewardGrant;

// A facade started on the simulated mediation SDK with both full-screen ads loaded.
class Facade : public ServicesTest {
protected:
    Facade() { sdks.context.settings().cardCountdown = TicksFromSeconds(1); }

    // Returns with ads ready. Tests that need the first loads still in flight, or failing, call
    // Make directly and step one frame themselves.
    AdsManager& StartFacade() {
        AdsManager& facade = Make<AdsManager>("ads");
        Frames(2);  // the SDK reports initialised, then the first loads answer
        return facade;
    }
    // A facade built inactive, so fields can be set before it is enabled.
    AdsManager& FacadeBeforeEnable(engine::GameObject*& object) {
        // The object is inactive before the component is added, so enabling waits until the caller
        // activates it through the object handed back.
        object = &world.CreateObject("ads");
        object->SetActive(false);
        return object->AddComponent<AdsManager>();
    }
    // The unit is found by the facade's own id, so the facade must exist first. A script that has
    // to cover the very first load goes into the units' defaults before the facade is made.
    engine::sdk::AdUnitScript& InterUnit(AdsManager& facade) { return sdks.mediation.unit(facade.AdInterId); }
    engine::sdk::AdUnitScript& RewardUnit(AdsManager& facade) { return sdks.mediation.unit(facade.AdRewardId); }
    // Times are raw SDK clock ticks; callers subtract a start tick of their own to get intervals.
    std::vector<Ticks> CallTimes(const std::string& name) const {
        std::vector<Ticks> times;
        for (const auto& call : sdks.mediation.log().Calls(name)) times.push_back(call.at);
        return times;
    }
    // Counts run from the start of the test unless the log is cleared, so callers compare with an
    // earlier count or clear first.
    std::size_t Calls(const std::string& name) const { return sdks.mediation.log().CountCalls(name); }
    std::size_t Count(const std::vector<std::string>& names, const std::string& name) const {
        return static_cast<std::size_t>(std::count(names.begin(), names.end(), name));
    }

    // Take() hands over the lines heard and leaves the log empty, while reading heard leaves them
    // in place. A check after Take() therefore sees only newer reports.
    StatusLog status;
};

// ---------------------------------------------------------------- what a request reports

TEST_F(Facade, AShownInterstitialReportsShowShowCloseToOneCallback) {
    // The i_inter event is dropped until this flag is set, so without it the count below would be
    // 0, not 2.
    RemoteServicesExecute::isRemoteServicesInitialized = true;
    AdsCapping::IsCanShowInter = true;
    AdsManager& facade = StartFacade();
    ASSERT_TRUE(facade.IsInterAvailable());
    sdks.attribution.Start();

    facade.ShowInter(status.Callback());
    EXPECT_EQ(status.heard, (Lines{"Show"})) << "the first Show comes with the request";
    // The flag follows the SDK's display report, which has not been handled until a frame runs.
    EXPECT_FALSE(AdsManager::IsAdShowing);
    Frame();
    EXPECT_EQ(status.heard, (Lines{"Show", "Show"}));
    EXPECT_TRUE(AdsManager::IsAdShowing);
    ASSERT_TRUE(CloseCard());
    Frame();
    EXPECT_EQ(status.Take(), (Lines{"Show", "Show", "Close"}));

    EXPECT_EQ(Count(AnalyticsEvents(), "i_inter"), 2u) << "once displayed and once hidden";
    Lines attribution = AttributionEvents();
    // Names containing api_called are left out, so the comparison covers just the eligible and
    // displayed events and their order.
    std::erase_if(attribution, [](const std::string& name) { return name.find("api_called") != std::string::npos; });
    EXPECT_EQ(attribution, (Lines{"af_inters_ad_eligible", "af_inters_displayed"}));
}

// One row: when the simulated SDK grants the reward, and the merged order of statuses and rewards
// that must follow.
struct RewardOrderCase {
    const char* name;
    RewardGrant grant;
    Lines expected;
};

class RewardOrder : public Facade, public ::testing::WithParamInterface<RewardOrderCase> {};

TEST_P(RewardOrder, AShownRewardedAdReportsShowShowCloseAndGrantsOnceInTheSdksOrder) {
    AdsManager& facade = StartFacade();
    // Set after the ad has loaded and before it is shown, which is early enough because the grant
    // timing acts during the show.
    RewardUnit(facade).reward = GetParam().grant;
    Lines heard;
    // Both callbacks write to one list. Two separate logs could not tell a reward before Close
    // from one after it.
    facade.ShowRewardVideo(
        AdsRewardID::PassLevel, [&](int id) { heard.push_back("reward " + std::to_string(id)); },
        [&](AdsStatusShowType s) { heard.push_back(s == AdsStatusShowType::Show ? "Show" : s == AdsStatusShowType::Close ? "Close" : "Failed"); });
    Frame();
    ASSERT_TRUE(CloseCard());
    // The second frame leaves room for a grant that the SDK reports after the close.
    Frames(2);
    EXPECT_EQ(heard, GetParam().expected);
    EXPECT_TRUE(AdsManager::IsAdShowing);
}

// PassLevel has id 4, hence "reward 4". In the first row the request gives Show, the display gives
// the second Show, the countdown's end gives the reward and hiding gives Close. The Never row
// shows that a close by itself grants nothing.
INSTANTIATE_TEST_SUITE_P(Grants, RewardOrder,
                         ::testing::Values(RewardOrderCase{"BeforeTheClose", RewardGrant::AtCountdownEnd,
                                                           {"Show", "Show", "reward 4", "Close"}},
                                           RewardOrderCase{"AfterTheClose", RewardGrant::AfterClose,
                                                           {"Show", "Show", "Close", "reward 4"}},
                                           RewardOrderCase{"Never", RewardGrant::Never, {"Show", "Show", "Close"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Facade, ADisplayFailureAfterTheRequestReportsShowThenFailed) {
    AdsManager& facade = StartFacade();
    // The ads are already loaded, so both requests pass the availability check and fail only when
    // the SDK tries to display them.
    RewardUnit(facade).displays = false;
    InterUnit(facade).displays = false;
    AdsCapping::IsCanShowInter = true;
    int failedId = 0;
    // The status callback carries no id; this separate callback is the one that tells which reward
    // was lost.
    facade.RewardFailedCallback = [&](int id) { failedId = id; };
    StatusLog inter;

    facade.ShowRewardVideo(AdsRewardID::Reborn, nullptr, status.Callback());
    Frame();
    // The leading Show sets this apart from a refusal, which reports Failed alone.
    EXPECT_EQ(status.Take(), (Lines{"Show", "Failed"}));
    EXPECT_EQ(failedId, AdsRewardID::Reborn);
    // One load at start-up plus one after the failed display makes 2.
    EXPECT_EQ(Calls("LoadRewarded"), 2u) << "a display failure asks for a new rewarded ad";

    facade.ShowInter(inter.Callback());
    Frame();
    EXPECT_EQ(inter.Take(), (Lines{"Show", "Failed"}));
}

TEST_F(Facade, TheKeptSuccessCallbackHearsALaterRequestsIdAndTheIdGuardIgnoresIt) {
    AdsManager& facade = StartFacade();
    std::vector<int> keptHeard;
    int tripleGold = 0;
    // RewardFor wraps the grant in a check of the id. When the Radar id arrives later, the wrapper
    // ignores it and tripleGold stays at 1.
    auto guarded = AdsEndCardFlow::RewardFor(AdsRewardID::X3Gold, [&] { ++tripleGold; });

    facade.ShowRewardVideo(AdsRewardID::X3Gold, [&](int id) { keptHeard.push_back(id); guarded(id); }, nullptr);
    Frame();
    ASSERT_TRUE(CloseCard());
    Frames(2);  // hidden, then the reload answers
    ASSERT_TRUE(facade.IsVideoAvailable());

    // A null success callback does not replace the kept one, so the X3Gold callback is called
    // again with Radar's id. A null status callback behaves differently and does replace the
    // earlier one.
    facade.ShowRewardVideo(AdsRewardID::Radar, nullptr, nullptr);  // no success callback of its own
    Frame();
    ASSERT_TRUE(CloseCard());
    Frame();
    EXPECT_EQ(keptHeard, (std::vector<int>{AdsRewardID::X3Gold, AdsRewardID::Radar}));
    EXPECT_EQ(tripleGold, 1) << "the guard grants only for the id it asked for";
}

TEST_F(Facade, TheKeptStatusCallbackHearsLaterLoadFailuresUntilTheNextRequestReplacesIt) {
    AdsManager& facade = StartFacade();
    StatusLog first, second;
    facade.ShowRewardVideo(AdsRewardID::Skin, nullptr, first.Callback());
    Frame();
    ASSERT_TRUE(CloseCard());
    // Fill is switched off between the close and the next frame, because handling the hidden
    // report is what asks for the reload.
    RewardUnit(facade).fill = false;
    Frames(2);  // hidden asks for a load, which fails
    // Request, display, hide and the failed reload each add one line, in that order.
    EXPECT_EQ(first.Take(), (Lines{"Show", "Show", "Close", "Failed"}));

    facade.ShowRewardVideo(AdsRewardID::Skin, nullptr, second.Callback());
    // Even a refused request installs its callback: second hears the refusal now and the polling
    // failures later, and first hears neither.
    EXPECT_EQ(second.Take(), (Lines{"Failed"}));
    Seconds(7);  // the 6-s check loads again and fails again
    EXPECT_TRUE(first.heard.empty());
    EXPECT_FALSE(second.heard.empty());
}

TEST_F(Facade, ARewardedRequestWithoutAStatusCallbackReportsToNobody) {
    AdsManager& facade = StartFacade();
    StatusLog earlier;
    // The ad loaded at start-up is still there to show; only loads asked for from now on fail.
    RewardUnit(facade).fill = false;
    facade.ShowRewardVideo(AdsRewardID::Animal, nullptr, earlier.Callback());
    EXPECT_EQ(earlier.Take(), (Lines{"Show"}));
    // No frame has run since the first request, so its display report is still pending when the
    // null callback takes over. That is why the earlier log never gets its second Show.
    facade.ShowRewardVideo(AdsRewardID::SkinClaim, nullptr, nullptr);  // the skin offer passes none
    Frame();
    ASSERT_TRUE(CloseCard());
    Seconds(8);  // the reload after the close fails, and so does the 6-s check
    // Proves that failures did occur, so the silence checked next is not just the lack of anything
    // to report.
    EXPECT_GT(sdks.mediation.log().CountReports("rewarded.loadFailed"), 0u);
    EXPECT_TRUE(earlier.heard.empty()) << "a replaced callback hears nothing more";
}

// ---------------------------------------------------------------- refusals

TEST_F(Facade, AnInterstitialDuringCappingFailsAtOnceWithoutTouchingTheSdk) {
    // The capping component exists before the request, so its Time of 30 is the period used and
    // none has to be made on demand.
    AdsCapping& capping = Make<AdsCapping>("capping");
    capping.Time = 30;
    AdsManager& facade = StartFacade();
    facade.ShowInter(nullptr);
    // The request closes the gate at once, without waiting for the display report.
    ASSERT_FALSE(AdsCapping::IsCanShowInter);
    Frame();
    ASSERT_TRUE(CloseCard());
    Seconds(10);
    // Both counts are taken right before the refused request, so the start-up loads and the reload
    // after the close do not disturb the comparison.
    const std::size_t shows = Calls("ShowInterstitial"), loads = Calls("LoadInterstitial");

    facade.ShowInter(status.Callback());
    EXPECT_EQ(status.Take(), (Lines{"Failed"}));
    EXPECT_EQ(Calls("ShowInterstitial"), shows);
    EXPECT_EQ(Calls("LoadInterstitial"), loads) << "no load is asked for";
    // The sum is 10 + 19 = 29 s since the close, so the gate is still shut. Another 1.5 s makes
    // 30.5 s and opens it. Had the refusal restarted the period, only 20.5 s would have passed by
    // then.
    Seconds(19);
    EXPECT_FALSE(AdsCapping::IsCanShowInter) << "30 s of game time; none passed while the ad paused the game";
    Seconds(1.5);
    EXPECT_TRUE(AdsCapping::IsCanShowInter) << "the refused request did not restart the period";
}

TEST_F(Facade, InASceneWithNoCappingComponentTheOneMadeOnDemandHoldsTheGateForTheSettingsTime) {
    AdsCapping::IsCanShowInter = true;  // opened by the capping of an earlier scene
    AdsManager& facade = StartFacade();
    // Starting the facade must not create the capping component; it is the shown interstitial that
    // does.
    ASSERT_EQ(world.FindFirst<AdsCapping>(), nullptr);
    facade.ShowInter(nullptr);
    AdsCapping* made = world.FindFirst<AdsCapping>();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Time, 30) << "from the settings";
    Frame();  // the made component's first frame
    EXPECT_FALSE(AdsCapping::IsCanShowInter) << "its start must not reopen the gate it just closed";
    ASSERT_TRUE(CloseCard());
    // 29.5 s leaves the gate shut and the later second brings it to 30.5 s. The refused request in
    // between does not extend the wait.
    Seconds(29.5);
    EXPECT_FALSE(AdsCapping::IsCanShowInter);
    facade.ShowInter(status.Callback());
    EXPECT_EQ(status.Take(), (Lines{"Failed"}));
    Seconds(1);
    EXPECT_TRUE(AdsCapping::IsCanShowInter);
}

TEST_F(Facade, AnInterstitialWithNoAdReadyFailsLoadsAndRestartsTheCheckAtSixSeconds) {
    AdsCapping::IsCanShowInter = true;
    AdsManager& facade = StartFacade();
    // The start-up load has already answered, so the long delay hits only the reload. That reload
    // stays in flight for the whole test, giving neither an ad nor a failure report.
    InterUnit(facade).loadDelay = TicksFromSeconds(100);
    facade.ShowInter(nullptr);  // takes the loaded ad
    Frame();
    ASSERT_TRUE(CloseCard());
    Frame();
    ASSERT_FALSE(facade.IsInterAvailable());
    const Ticks asked = sdks.context.now();
    // With the log cleared, the loads counted below are those of the refused request and of the
    // check that follows it.
    sdks.mediation.log().Clear();

    // Showing the first ad shut the gate. Left shut, the next request would be refused for
    // capping, and that path asks for no load.
    AdsCapping::IsCanShowInter = true;
    facade.ShowInter(status.Callback());
    EXPECT_EQ(status.Take(), (Lines{"Failed"}));
    EXPECT_EQ(Calls("LoadInterstitial"), 1u);
    Seconds(6.5);
    std::vector<Ticks> loads = CallTimes("LoadInterstitial");
    ASSERT_EQ(loads.size(), 2u);
    // Measured from the refused request and not from start-up, which shows that the 6-s wait began
    // again. The tolerance absorbs the frame step.
    EXPECT_NEAR(engine::SecondsFromTicks(loads[1] - asked), 6.0, 0.05);
}

TEST_F(Facade, ARewardedRequestWithNoAdReadyFailsAtOnceAndAsksForNoLoad) {
    AdsManager& facade = StartFacade();
    RewardUnit(facade).fill = false;
    facade.ShowRewardVideo(AdsRewardID::Speed, nullptr, nullptr);
    Frame();
    ASSERT_TRUE(CloseCard());
    // Long enough for the reload to fail, and shorter than the 6-s check.
    Seconds(3);
    ASSERT_FALSE(facade.IsVideoAvailable());
    const std::size_t loads = Calls("LoadRewarded");
    facade.ShowRewardVideo(AdsRewardID::Speed, nullptr, status.Callback());
    EXPECT_EQ(status.Take(), (Lines{"Failed"}));
    // Unlike the interstitial, a refused rewarded request leaves loading to the check that a load
    // failure starts.
    EXPECT_EQ(Calls("LoadRewarded"), loads);
}

TEST_F(Facade, AFacadeThatIsOffNeverStartsTheSdkAndFailsEveryRequest) {
    engine::GameObject* object = nullptr;
    AdsManager& facade = FacadeBeforeEnable(object);
    // Must be set before the object is activated, since enabling is what would otherwise start the
    // SDK.
    facade.IsOff = true;
    object->SetActive(true);
    // The gate is open, so the interstitial's Failed can come only from the facade being off.
    AdsCapping::IsCanShowInter = true;
    Seconds(2);
    EXPECT_EQ(Calls("Initialize"), 0u);
    EXPECT_EQ(Calls("SetSdkKey"), 0u);
    EXPECT_FALSE(facade.IsVideoAvailable());
    EXPECT_FALSE(facade.IsInterAvailable());
    facade.ShowInter(status.Callback());
    facade.ShowRewardVideo(AdsRewardID::Skin, nullptr, status.Callback());
    EXPECT_EQ(status.Take(), (Lines{"Failed", "Failed"}));
}

// ---------------------------------------------------------------- loading and polling

TEST_F(Facade, TheInterstitialCheckRunsAtStartAndThenEverySixSecondsWhileNoAdIsReady) {
    sdks.mediation.units().defaults().loadDelay = TicksFromSeconds(100);  // loads stay in flight
    Make<AdsManager>("ads");
    Frame();
    // Taken after the first frame, in which the SDK reports initialised and the first loads are
    // asked for, so those loads round to 0.
    const Ticks started = sdks.context.now();
    Seconds(20);
    std::vector<double> seconds;
    // Rounding to whole seconds hides the frame step. The next check, at 24, falls outside the
    // 20-s window.
    for (Ticks at : CallTimes("LoadInterstitial")) seconds.push_back(std::round(engine::SecondsFromTicks(at - started)));
    EXPECT_EQ(seconds, (std::vector<double>{0, 6, 12, 18}));
}

TEST_F(Facade, TheRewardedCheckStartsOnlyAfterTheFirstLoadFailure) {
    sdks.mediation.units().defaults().loadDelay = TicksFromSeconds(30);
    AdsManager& facade = Make<AdsManager>("ads");
    RewardUnit(facade).fill = false;
    Frame();
    const Ticks started = sdks.context.now();
    // The first load answers at 30 s, so this stops just before its failure.
    Seconds(29);
    EXPECT_EQ(Calls("LoadRewarded"), 1u) << "one load at start-up and no polling before a failure";
    // The run reaches 43 s. The failure at 30 brings a new load, and the check adds 36 and 42. The
    // load asked at 30 cannot fail before 60, so the last two loads come from the check and not
    // from further failures.
    Seconds(14);
    std::vector<double> seconds;
    for (Ticks at : CallTimes("LoadRewarded")) seconds.push_back(std::round(engine::SecondsFromTicks(at - started)));
    EXPECT_EQ(seconds, (std::vector<double>{0, 30, 36, 42}));
}

TEST_F(Facade, NoFillIsAnsweredWithOneLoadPerFailureAndNeverInsideTheCall) {
    AdsManager& facade = Make<AdsManager>("ads");
    InterUnit(facade).fill = false;
    AdsCapping::IsCanShowInter = true;
    Frame();
    facade.ShowInter(status.Callback());
    // Throws away the refusal's own Failed, so the loop starts with an empty log.
    status.Take();
    for (int frame = 0; frame < 20; ++frame) {
        const std::size_t loads = Calls("LoadInterstitial");
        // The SDK and the world are stepped separately, so a report delivered inside the SDK's
        // step can be told from one delivered in the world's frame.
        sdks.Advance(kStep);
        EXPECT_TRUE(status.heard.empty()) << "a failure never arrives inside the SDK's own step";
        world.Step(kStep);
        EXPECT_LE(Calls("LoadInterstitial"), loads + 1) << "frame " << frame;
        status.Take();
    }
    // The start-up check and the refused request each asked once more while a load was in flight.
    EXPECT_LE(Calls("LoadInterstitial"), sdks.mediation.log().CountReports("interstitial.loadFailed") + 2);
}

TEST_F(Facade, PollingCountsGameTimeAndStopsWhileTimeIsStopped) {
    sdks.mediation.units().defaults().loadDelay = TicksFromSeconds(100);
    Make<AdsManager>("ads");
    Frame();
    // The SDK's clock still advances, so 30 s would be time for five checks if they counted real
    // time.
    world.SetTimeScale(0.0);
    const std::size_t loads = Calls("LoadInterstitial");
    Seconds(30);
    EXPECT_EQ(Calls("LoadInterstitial"), loads);
    world.SetTimeScale(1.0);
    // One check fits into 6.5 s, so the count of one also shows that the checks missed during the
    // stop are not made up.
    Seconds(6.5);
    EXPECT_EQ(Calls("LoadInterstitial"), loads + 1);
}

// ---------------------------------------------------------------- analytics, banner, revenue

TEST_F(Facade, ARewardedAdBeforeTheRemoteServicesStartSendsWatchAdsButNoRewardEvent) {
    // This test never sets the remote-services flag; WatchAds does not depend on it, while
    // i_reward does.
    AdsManager& facade = StartFacade();
    facade.ShowRewardVideo(AdsRewardID::Skin, nullptr, nullptr);
    Frame();
    ASSERT_TRUE(CloseCard());
    Frame();
    const Lines events = AnalyticsEvents();
    EXPECT_EQ(Count(events, "WatchAds"), 1u);
    EXPECT_EQ(Count(events, "i_reward"), 0u);
    const auto& watch = sdks.analytics.events();
    auto it = std::find_if(watch.begin(), watch.end(), [](const auto& e) { return e.name == "WatchAds"; });
    ASSERT_NE(it, watch.end());
    // The reward id travels as a 64-bit integer parameter, so the expected value must have that
    // type to compare equal.
    EXPECT_EQ(it->parameters, (std::vector<engine::sdk::EventParameter>{{"AdsSuccess", std::int64_t{AdsRewardID::Skin}}}));
}

TEST_F(Facade, TheBannerGoesWhileTheMediumRectangleShowsAndComesBackAfterIt) {
    AdsManager& facade = StartFacade();
    auto bannerVisible = [&] { return sdks.mediation.IsViewVisible(AdFormat::Banner, facade.AdBannerId); };
    auto mrecVisible = [&] { return sdks.mediation.IsViewVisible(AdFormat::MediumRectangle, facade.AdMRecId); };
    EXPECT_TRUE(bannerVisible()) << "shown at start-up";

    facade.ShowMRect();
    EXPECT_FALSE(bannerVisible());
    EXPECT_TRUE(mrecVisible());
    // Hiding and destroying the rectangle differ: only HideMRect brings the banner back.
    facade.DestroyMRect();
    EXPECT_FALSE(bannerVisible()) << "destroying the rectangle leaves the banner hidden";
    EXPECT_FALSE(mrecVisible());

    // Puts the banner out of view first, so the hide below is shown to turn it on and not merely
    // to restore an earlier state.
    facade.DestroyBanner();
    facade.ShowMRect();
    facade.HideMRect();
    EXPECT_TRUE(bannerVisible()) << "shown again even where it was hidden before";
    EXPECT_FALSE(mrecVisible());
}

TEST_F(Facade, OnePaidRewardedImpressionSendsTwoAnalyticsEventsAndOneRevenueRecord) {
    AdsManager& facade = StartFacade();
    facade.ShowRewardVideo(AdsRewardID::Skin, nullptr, nullptr);
    Frame();
    // These point into the SDK's own log, so no frame runs between collecting and checking them.
    std::vector<const engine::sdk::SimulatedAnalytics::LoggedEvent*> impressions;
    const engine::sdk::ParameterValue rewarded = std::string("REWARDED");
    // The prefix matches both event names. Parameter 3 is ad_format, and testing it leaves out
    // impressions of other formats, such as the banner shown at start-up.
    for (const auto& event : sdks.analytics.events())
        if (event.name.rfind("ad_impression", 0) == 0 && event.parameters.at(3).value == rewarded) impressions.push_back(&event);
    ASSERT_EQ(impressions.size(), 2u);
    EXPECT_EQ(impressions[0]->name, "ad_impression_abi");
    EXPECT_EQ(impressions[1]->name, "ad_impression");
    std::vector<std::string> names;
    for (const auto& p : impressions[0]->parameters) names.push_back(p.name);
    EXPECT_EQ(names, (Lines{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "value", "currency"}));
    EXPECT_EQ(impressions[0]->parameters, impressions[1]->parameters);

    std::vector<const engine::sdk::SimulatedAttribution::SentRevenue*> records;
    // In a revenue record the format is the third pair, index 2, and is filtered in the same way.
    for (const auto& sent : sdks.attribution.revenues())
        if (sent.parameters.at(2).second == "REWARDED") records.push_back(&sent);
    ASSERT_EQ(records.size(), 1u);
    const auto& revenue = *records.front();
    EXPECT_EQ(revenue.record.currency, "USD");
    EXPECT_EQ(revenue.parameters.front(), (std::pair<std::string, std::string>{"country", "USA"}));
}

TEST_F(Facade, AFailingRevenueRecordIsLoggedAndTheAdGoesOn) {
    AdsManager& facade = StartFacade();
    // With -1 the call keeps throwing, so the record of any ad in this test fails, whichever comes
    // first.
    sdks.attribution.ThrowOn("LogAdRevenue", "attribution is down", -1);
    facade.ShowRewardVideo(AdsRewardID::Skin, nullptr, status.Callback());
    Frame();
    ASSERT_TRUE(CloseCard());
    Frame();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "attribution is down"));
    EXPECT_EQ(status.Take(), (Lines{"Show", "Show", "Close"}));
}

// ---------------------------------------------------------------- the facade's lifetime

TEST_F(Facade, EnablingTwiceSubscribesOnceSoOneRewardGivesOneGrant) {
    AdsManager& facade = StartFacade();
    facade.SetEnabled(false);
    facade.SetEnabled(true);
    // Enabling starts the facade again, and these frames let the SDK and the loads answer before
    // the request.
    Frames(2);
    int grants = 0;
    facade.ShowRewardVideo(AdsRewardID::Skin, AdsEndCardFlow::RewardFor(AdsRewardID::Skin, [&] { ++grants; }), nullptr);
    Frame();
    ASSERT_TRUE(CloseCard());
    Frame();
    // A second subscription left over from the first enabling would give 2 grants and 2 WatchAds
    // events.
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(Count(AnalyticsEvents(), "WatchAds"), 1u);
}

TEST_F(Facade, AReportAfterASceneChangeReachesOnlyTheNewScenesFacade) {
    StatusLog oldScene, newScene;
    auto oldMarker = std::make_shared<int>(0);
    // The marker is moved into the callback, so the callback holds the only owning pointer. The
    // weak pointer expires exactly when the facade lets the callback go; a copy kept by the test
    // would hide a leak.
    std::weak_ptr<int> oldKept = oldMarker;
    AdsManager& first = StartFacade();
    RewardUnit(first).fill = false;
    first.ShowRewardVideo(AdsRewardID::Skin, nullptr, [marker = std::move(oldMarker), &oldScene](AdsStatusShowType s) {
        oldScene.Callback()(s);
    });
    Frame();
    ASSERT_TRUE(CloseCard());
    Frame();
    EXPECT_EQ(oldScene.Take(), (Lines{"Show", "Show", "Close"}));

    DefineScene("Next", [](engine::GameObject& root) { root.AddComponent<AdsManager>(); });
    ChangeScene("Next");  // a reload failure may still reach the old scene in the frame that leaves it
    oldScene.Take();
    EXPECT_TRUE(oldKept.expired()) << "the old scene's kept callback went with its facade";
    // The reference first belongs to the scene that is gone and must not be used from here on, so
    // the facade is fetched again.
    AdsManager* second = AdsManager::Instance();
    second->ShowRewardVideo(AdsRewardID::Skin, nullptr, newScene.Callback());
    // Longer than the 6-s check, so a report still tied to the old scene would have had time to
    // arrive.
    Seconds(8);  // the hidden report, the reloads and their failures
    EXPECT_TRUE(oldScene.heard.empty());
    EXPECT_FALSE(newScene.heard.empty());
}

TEST_F(Facade, AnAdLoadedInAnEarlierSceneAndShownBeforeTheSdkRestartsStillGrantsItsReward) {
    StartFacade();
    DefineScene("Next", [](engine::GameObject& root) { root.AddComponent<AdsManager>(); });
    // Set after the first facade has started, so only the restart made by the next scene's facade
    // is slow.
    sdks.mediation.script().initDelay = TicksFromSeconds(3);
    ChangeScene("Next");
    AdsManager* facade = AdsManager::Instance();
    ASSERT_TRUE(facade->IsVideoAvailable()) << "loaded by the first scene's facade";
    int grants = 0;
    facade->ShowRewardVideo(AdsRewardID::Skin, AdsEndCardFlow::RewardFor(AdsRewardID::Skin, [&] { ++grants; }),
                            status.Callback());
    Frame();
    ASSERT_TRUE(CloseCard());
    Frame();
    // The single report is the first scene's; an answered restart would make 2. The display,
    // reward and hidden reports were thus handled before the new facade's SDK start had answered,
    // so its subscriptions cannot wait for that answer.
    EXPECT_EQ(sdks.mediation.log().CountReports("mediation.initialized"), 1u) << "the restart has not answered yet";
    EXPECT_EQ(status.Take(), (Lines{"Show", "Show", "Close"}));
    EXPECT_EQ(grants, 1);
}

TEST_F(Facade, AWorkerThreadReportRunsAtTheNextFrameOnTheMainThread) {
    // The SDK-wide reports and the units' reports are scripted apart, and both must be set before
    // the facade is made to cover its start and first loads.
    sdks.mediation.script().reportsFromWorker = true;
    sdks.mediation.units().defaults().reportsFromWorker = true;
    AdsManager& facade = StartFacade();
    ASSERT_TRUE(facade.IsVideoAvailable());
    const std::thread::id mainThread = std::this_thread::get_id();
    // Pairs the thread a status ran on with the frame it ran in; the first entry comes straight
    // from the request.
    std::vector<std::pair<std::thread::id, std::int64_t>> heard;
    facade.ShowRewardVideo(AdsRewardID::Skin, nullptr, [&](AdsStatusShowType) {
        heard.emplace_back(std::this_thread::get_id(), world.time().frameCount);
    });
    ASSERT_EQ(heard.size(), 1u);
    sdks.Advance(kStep);  // the display is posted from a worker
    EXPECT_EQ(heard.size(), 1u) << "nothing runs before the world's next frame";
    const std::int64_t frame = world.time().frameCount;
    world.Step(kStep);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].first, mainThread);
    EXPECT_EQ(heard[1].second, frame + 1) << "taken from the queue at the start of the next frame";
    // Confirms that the display really was reported from a worker, without which the thread check
    // above would prove nothing.
    EXPECT_TRUE(sdks.mediation.log().Reports("rewarded.displayed").front().fromWorker);
}

} // namespace
