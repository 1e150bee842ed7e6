/*
 * Drives the simulated ad mediation through loading, showing, paying and closing, and checks which
 * reports come back and in what order. The fixture turns the events it subscribes to into lines of
 * text in `heard`, and Take() hands over the lines gathered so far and empties the list, so an
 * expected list covers exactly what came since the last Take(). Tests script an ad unit, make the
 * request, then let Frame() or Seconds() move time on until the reports arrive. Those that need a
 * working SDK call Start() first.
 */
#include "SdkFixture.h"

namespace {

using namespace engine::sdk;
using test::Lines;
using test::TicksFromSeconds;

const std::string kInter = "inter-unit";
const std::string kReward = "reward-unit";
const std::string kBanner = "banner-unit";
const std::string kMRec = "mrec-unit";

// The constructor does not subscribe to `initialized`, so Start() leaves no line in `heard` and a
// test's first expected list begins with its own reports.
class Mediation : public test::SdkTest {
protected:
    Mediation() {
        Listen(ads.interstitialEvents, "interstitial");
        Listen(ads.rewardedEvents, "rewarded");
        // The reward event is subscribed here because Listen() takes the FullScreenAdEvents that
        // both full-screen formats share, and interstitials pay no reward.
        subscriptions.push_back(ads.rewardedEvents.rewardReceived.Subscribe(
            [this](const std::string&, const Reward& reward, const AdInfo&) {
                lastReward = reward;
                Hear("rewarded.rewardReceived");
            }));
        // The event groups are passed as pointers so that the handlers are attached to the
        // mediation's own events and not to copies of them.
        for (auto [events, prefix] : {std::pair{&ads.bannerEvents, "banner"}, std::pair{&ads.mrecEvents, "mrec"}}) {
            // The prefix arrives as a plain character pointer, and two of those cannot be joined
            // with +, so it becomes a string first.
            std::string p = prefix;
            subscriptions.push_back(events->loaded.Subscribe(Note<const std::string&, const AdInfo&>(p + ".loaded")));
            subscriptions.push_back(events->loadFailed.Subscribe(Note<const std::string&, const AdError&>(p + ".loadFailed")));
            subscriptions.push_back(events->revenuePaid.Subscribe(Note<const std::string&, const AdInfo&>(p + ".revenuePaid")));
        }
    }

    void Listen(FullScreenAdEvents& events, const std::string& prefix) {
        subscriptions.push_back(events.loaded.Subscribe(Note<const std::string&, const AdInfo&>(prefix + ".loaded")));
        // The prefix is captured by value because the handler runs long after Listen() has
        // returned, when the string behind the reference may be gone.
        subscriptions.push_back(events.loadFailed.Subscribe([this, prefix](const std::string&, const AdError& e) {
            lastError = e;
            Hear(prefix + ".loadFailed");
        }));
        subscriptions.push_back(events.displayed.Subscribe(Note<const std::string&, const AdInfo&>(prefix + ".displayed")));
        subscriptions.push_back(events.hidden.Subscribe(Note<const std::string&, const AdInfo&>(prefix + ".hidden")));
        subscriptions.push_back(events.displayFailed.Subscribe(
            [this, prefix](const std::string&, const AdError& e, const AdInfo&) {
                lastError = e;
                Hear(prefix + ".displayFailed");
            }));
        subscriptions.push_back(events.revenuePaid.Subscribe([this, prefix](const std::string&, const AdInfo& info) {
            lastRevenue = info;
            Hear(prefix + ".revenuePaid");
        }));
    }

    // With no delay a single frame is enough to finish initialising. A failed ASSERT here leaves
    // only this helper, so the calling test would still run on. ShowFailures calls this once per
    // case on the same fixture.
    void Start() {
        ads.script().initDelay = 0;
        ads.Initialize();
        Frame();
        ASSERT_TRUE(ads.isInitialized());
    }

    // Loads a full-screen ad and runs frames until it is ready.
    void LoadReady(AdFormat format, const std::string& unit) {
        // The result of Take() must match one line alone, so `heard` has to be empty when this is
        // called. Any format other than Rewarded is loaded as an interstitial.
        ads.unit(unit).loadDelay = 0;
        Ask([&] { format == AdFormat::Rewarded ? ads.LoadRewarded(unit) : ads.LoadInterstitial(unit); });
        Frame();
        ASSERT_EQ(Take(), (Lines{format == AdFormat::Rewarded ? "rewarded.loaded" : "interstitial.loaded"}));
    }

    SimulatedAdMediation& ads = sdks.mediation;
    SimulationSettings& settings = sdks.context.settings();
    // Failed loads and failed displays of both full-screen formats write here, so it holds only
    // the latest error and must be read before another failure replaces it.
    AdError lastError;
    AdInfo lastRevenue;
    Reward lastReward;
};

TEST_F(Mediation, InitialisesAfterItsDelayAndLoadsWaitForIt) {
    subscriptions.push_back(ads.initialized.Subscribe([this] { Hear("initialized"); }));
    ads.script().initDelay = TicksFromSeconds(0.5);
    // A load requested before the SDK is up is answered with an error at the next frame. It is not
    // kept for later: once initialisation completes, the only new line is "initialized".
    Ask([&] { ads.LoadInterstitial(kInter); });
    Ask([&] { ads.Initialize(); });
    Frame();
    EXPECT_EQ(Take(), (Lines{"interstitial.loadFailed"}));
    EXPECT_EQ(lastError.code, AdError::kNotInitialized);
    // One frame has already run, so these 28 bring the total to 29, one short of the 30 that make
    // up the half second.
    Frames(28);
    EXPECT_TRUE(heard.empty());
    Frame();  // the 30th frame ends half a second in
    EXPECT_EQ(Take(), (Lines{"initialized"}));
}

TEST_F(Mediation, InterstitialLoadsShowsPausesTheApplicationAndResumesOnClose) {
    Start();
    ads.unit(kInter).loadDelay = TicksFromSeconds(0.5);
    Ask([&] { ads.LoadInterstitial(kInter); });
    // Half a second is 30 frames, so the ad must still be missing after 29 and arrive with the
    // next one.
    Frames(29);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(ads.IsInterstitialReady(kInter));
    Frame();
    EXPECT_EQ(Take(), (Lines{"interstitial.loaded"}));
    EXPECT_TRUE(ads.IsInterstitialReady(kInter));

    Ask([&] { ads.ShowInterstitial(kInter, "level_end"); });
    EXPECT_FALSE(ads.IsInterstitialReady(kInter)) << "showing takes the ad at once";
    Frame();
    EXPECT_EQ(Take(), (Lines{"interstitial.displayed", "interstitial.revenuePaid"}));
    EXPECT_EQ(lastRevenue.placement, "level_end");
    EXPECT_EQ(lastRevenue.format, AdFormat::Interstitial);
    EXPECT_TRUE(world.applicationPaused());

    auto card = sdks.screen().card();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->kind, CardKind::Interstitial);
    EXPECT_FALSE(card->closeEnabled);
    // The frame that reports the display also takes one step off the countdown.
    EXPECT_EQ(card->countdownLeft, settings.cardCountdown - test::kStep);
    EXPECT_FALSE(sdks.screen().PressClose()) << "the close button waits for its countdown";

    const auto framesBefore = world.time().frameCount;
    // Time still reaches the SDK while the game is paused: the countdown runs out and the close
    // button becomes usable, although the world's frame count stands still.
    test::SdkTest::Seconds(5);
    EXPECT_EQ(world.time().frameCount, framesBefore) << "no frames run while the ad is on screen";
    EXPECT_TRUE(sdks.screen().card()->closeEnabled);
    // Pressing close removes the card at once, but the hidden report and the end of the pause come
    // only with the next frame.
    EXPECT_TRUE(Ask([&] { return sdks.screen().PressClose(); }));
    EXPECT_FALSE(sdks.screen().card());
    Frame();
    EXPECT_EQ(Take(), (Lines{"interstitial.hidden"})) << "the close report gets through while paused";
    EXPECT_FALSE(world.applicationPaused());

    // Calls are logged by name and reports with a leading "> ". The initialized report appears
    // although this test has no subscriber for it, so the log shows what was sent, not what was
    // heard.
    EXPECT_EQ(ads.log().Sequence(),
              (Lines{"Initialize", "> mediation.initialized", "LoadInterstitial", "> interstitial.loaded", "ShowInterstitial",
                     "> interstitial.displayed", "> interstitial.revenuePaid", "> interstitial.hidden"}));
}

TEST_F(Mediation, NoFillReportsTheScriptedErrorAndALaterLoadCanFill) {
    Start();
    ads.unit(kInter).fill = false;
    ads.unit(kInter).noFillError = {AdError::kNoFill, "nothing to show"};
    ads.unit(kInter).loadDelay = 0;
    ads.LoadInterstitial(kInter);
    Frame();
    EXPECT_EQ(Take(), (Lines{"interstitial.loadFailed"}));
    EXPECT_EQ(lastError.message, "nothing to show");
    EXPECT_FALSE(ads.IsInterstitialReady(kInter));

    // The failed load leaves the unit free to load again, and the changed script applies to the
    // next request without a new Start().
    ads.unit(kInter).fill = true;
    ads.LoadInterstitial(kInter);
    Frame();
    EXPECT_EQ(Take(), (Lines{"interstitial.loaded"}));
}

TEST_F(Mediation, LoadsWhileOneIsInFlightOrReadyAreIgnored) {
    Start();
    ads.unit(kInter).loadDelay = TicksFromSeconds(1);
    ads.LoadInterstitial(kInter);
    // This call comes while the first load is in flight, and the third one when its ad is ready.
    // Neither starts another load, yet both are logged, which gives three calls and one report.
    ads.LoadInterstitial(kInter);
    Seconds(1);
    ads.LoadInterstitial(kInter);
    // Waits out another full load delay, so that a load wrongly started by the third call would
    // have time to report and spoil the list.
    Seconds(1);
    EXPECT_EQ(Take(), (Lines{"interstitial.loaded"}));
    EXPECT_EQ(ads.log().CountCalls("LoadInterstitial"), 3u);
}

TEST_F(Mediation, ShowFailuresReportDisplayFailedAndLeaveTheApplicationRunning) {
    struct Case {
        const char* what;
        bool load;
        bool displays;
        int code;
    };
    // Each case breaks one thing only: the first would display but has nothing loaded, the second
    // is loaded but scripted to fail at display.
    for (const Case& c : {Case{"no ad ready", false, true, AdError::kNotReady},
                          Case{"the display fails", true, false, AdError::kDisplayFailed}}) {
        SCOPED_TRACE(c.what);
        Start();
        ads.unit(kInter).displays = c.displays;
        if (c.load) LoadReady(AdFormat::Interstitial, kInter);
        Ask([&] { ads.ShowInterstitial(kInter); });
        Frame();
        EXPECT_EQ(Take(), (Lines{"interstitial.displayFailed"}));
        EXPECT_EQ(lastError.code, c.code);
        EXPECT_FALSE(world.applicationPaused());
        EXPECT_FALSE(sdks.screen().card());
        // In the second case an ad was ready before the call, so this shows that a failed display
        // uses up the ad as well.
        EXPECT_FALSE(ads.IsInterstitialReady(kInter));
    }
}

TEST_F(Mediation, ASecondFullScreenAdCannotShowOverTheFirst) {
    Start();
    LoadReady(AdFormat::Interstitial, kInter);
    LoadReady(AdFormat::Rewarded, kReward);
    ads.ShowInterstitial(kInter);
    // The second show comes before any frame has reported the first as displayed, and is still
    // refused, so the screen counts as taken from the first call on.
    ads.ShowRewarded(kReward);
    Frame();
    EXPECT_EQ(Take(), (Lines{"interstitial.displayed", "interstitial.revenuePaid", "rewarded.displayFailed"}));
    EXPECT_EQ(lastError.code, AdError::kAlreadyShowing);
    EXPECT_EQ(sdks.screen().card()->kind, CardKind::Interstitial);
}

TEST_F(Mediation, RewardComesAtTheCountdownEndAfterTheCloseOrNever) {
    struct Case {
        RewardGrant grant;
        Lines reports;
    };
    const Case cases[] = {
        {RewardGrant::AtCountdownEnd, {"rewarded.displayed", "rewarded.revenuePaid", "rewarded.rewardReceived", "rewarded.hidden"}},
        {RewardGrant::AfterClose, {"rewarded.displayed", "rewarded.revenuePaid", "rewarded.hidden", "rewarded.rewardReceived"}},
        {RewardGrant::Never, {"rewarded.displayed", "rewarded.revenuePaid", "rewarded.hidden"}},
    };
    // The card can be closed after 2 seconds and closes itself after 3, so the checks at 2 and 3
    // seconds fall on either side of the close.
    settings.cardCountdown = TicksFromSeconds(2);
    settings.autoCloseCardsAfter = TicksFromSeconds(3);  // as headless runs close them
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.grant));
        ads.unit(kReward).reward = c.grant;
        ads.unit(kReward).rewardItem = {"coins", 7};
        LoadReady(AdFormat::Rewarded, kReward);
        ads.ShowRewarded(kReward);
        Seconds(2);
        // The lines are counted without Take() so that the full list is still there for the check
        // after the close. At 2 seconds it holds displayed and revenuePaid, plus rewardReceived
        // when the grant comes at the countdown end.
        EXPECT_EQ(heard.size(), c.grant == RewardGrant::AtCountdownEnd ? 3u : 2u) << "countdown over, card still up";
        EXPECT_TRUE(sdks.screen().card());
        Seconds(1);
        EXPECT_EQ(Take(), c.reports);
        EXPECT_FALSE(sdks.screen().card());
        EXPECT_FALSE(world.applicationPaused());
        // The cases share one fixture, so in the Never round `lastReward` still holds the reward
        // of an earlier round and would prove nothing.
        if (c.grant != RewardGrant::Never) {
            EXPECT_EQ(lastReward.amount, 7);
        }
    }
}

TEST_F(Mediation, AnAdScriptedNotToPauseLeavesTheGameRunningUnderTheCard) {
    Start();
    ads.unit(kInter).pausesApplication = false;
    LoadReady(AdFormat::Interstitial, kInter);
    ads.ShowInterstitial(kInter);
    Frame();
    EXPECT_TRUE(sdks.screen().card());
    EXPECT_FALSE(world.applicationPaused());
    const auto framesBefore = world.time().frameCount;
    Frames(3);
    EXPECT_EQ(world.time().frameCount, framesBefore + 3);
}

TEST_F(Mediation, WorkerThreadReportsArriveAtTheNextFrameOnTheMainThread) {
    Start();
    ads.unit(kInter).reportsFromWorker = true;
    ads.unit(kInter).loadDelay = 0;
    ads.LoadInterstitial(kInter);
    // Advancing the SDK and stepping the world are done separately here to look between them: the
    // worker's report sits in the queue until the world's step handles it.
    sdks.Advance(test::kStep);
    EXPECT_TRUE(heard.empty()) << "posted, not yet handled";
    EXPECT_EQ(world.queue().Pending(), 1u);
    world.Step(test::kStep);
    EXPECT_EQ(Take(), (Lines{"interstitial.loaded"}));
    auto reports = ads.log().Reports("interstitial.loaded");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].fromWorker);
}

TEST_F(Mediation, AScriptedExceptionFailsTheChosenCallOnlyAndChangesNothing) {
    Start();
    LoadReady(AdFormat::Interstitial, kInter);
    ads.ThrowOn("ShowInterstitial", "show broke");
    // A plain try block is used because the message is checked as well as the exception type.
    try {
        ads.ShowInterstitial(kInter);
        ADD_FAILURE() << "no exception";
    } catch (const SdkError& e) {
        EXPECT_STREQ(e.what(), "show broke");
    }
    // The exception comes before the ad is taken, so the same ad can still be shown below. The
    // failed call is logged all the same, marked as thrown.
    EXPECT_TRUE(ads.IsInterstitialReady(kInter));
    auto calls = ads.log().Calls("ShowInterstitial");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].threw);
    EXPECT_NO_THROW(ads.LoadRewarded(kReward)) << "other calls go on";
    EXPECT_NO_THROW(ads.ShowInterstitial(kInter)) << "one failure was scripted";
    Frame();
    // The rewarded load requested above is not in this list, so its delay, which this test leaves
    // unset, must be longer than one frame.
    EXPECT_EQ(Take(), (Lines{"interstitial.displayed", "interstitial.revenuePaid"}));
}

TEST_F(Mediation, BannerAndMediumRectangleAreBoxesThatPayOncePerLoad) {
    Start();
    ads.unit(kBanner).loadDelay = 0;
    ads.unit(kMRec).loadDelay = 0;
    ads.CreateBanner(kBanner, AdViewPosition::TopRight);
    ads.SetBannerBackgroundColor(kBanner, glm::vec4(0.0f));
    EXPECT_TRUE(sdks.screen().boxes().empty()) << "created, not shown";
    // Showing adds the box at once, still unloaded. The load and its payment are reported with the
    // next frame.
    ads.ShowBanner(kBanner);
    ASSERT_EQ(sdks.screen().boxes().size(), 1u);
    EXPECT_FALSE(sdks.screen().boxes()[0].loaded);
    Frame();
    EXPECT_EQ(Take(), (Lines{"banner.loaded", "banner.revenuePaid"}));
    EXPECT_TRUE(sdks.screen().boxes()[0].loaded);
    EXPECT_EQ(sdks.screen().boxes()[0].position, AdViewPosition::TopRight);

    ads.SetBannerPosition(kBanner, AdViewPosition::BottomCenter);
    EXPECT_EQ(sdks.screen().boxes()[0].position, AdViewPosition::BottomCenter);
    ads.HideBanner(kBanner);
    EXPECT_TRUE(sdks.screen().boxes().empty());
    // Hiding removed the box but kept the loaded ad, so showing it again brings neither a second
    // loaded report nor a second payment.
    ads.ShowBanner(kBanner);
    ads.CreateMRec(kMRec, AdViewPosition::CenterLeft);
    ads.ShowMRec(kMRec);
    Frame();
    EXPECT_EQ(Take(), (Lines{"mrec.loaded", "mrec.revenuePaid"})) << "the banner paid for its load already";
    ASSERT_EQ(sdks.screen().boxes().size(), 2u);
    EXPECT_EQ(sdks.screen().boxes()[1].kind, BoxKind::MediumRectangle);
    EXPECT_EQ(sdks.screen().boxes()[1].position, AdViewPosition::CenterLeft);
    ads.HideMRec(kMRec);
    EXPECT_TRUE(ads.IsViewVisible(AdFormat::Banner, kBanner));
    EXPECT_FALSE(ads.IsViewVisible(AdFormat::MediumRectangle, kMRec));
}

TEST_F(Mediation, KeysAreNeverWrittenToTheRecord) {
    const std::string key(86, 'k');
    ads.SetSdkKey(key);
    EXPECT_EQ(ads.sdkKey(), key);
    const auto calls = ads.log().Calls("SetSdkKey");
    ASSERT_EQ(calls.size(), 1u);
    // Searching for three characters of the key, not the whole of it, also catches a shortened or
    // partly masked key in the logged arguments.
    for (const auto& arg : calls[0].args) EXPECT_EQ(arg.find("kkk"), std::string::npos);
}

} // namespace
