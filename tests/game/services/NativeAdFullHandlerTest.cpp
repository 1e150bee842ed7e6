/*
 * Checks NativeAdFullHandler, a full-screen native ad card with three price tiers, and the
 * end-card step that AdsEndCardFlow adds to interstitial and rewarded ads. Enabling the card loads
 * its tiers; Show takes a cached ad, stops game time, hides the banner and holds the closed
 * callback until the close button, which appears after a countdown, is pressed. A show that cannot
 * happen calls the failed callback instead. The later tests reach the same card through
 * NativeAdFullManager and count how often the game is told to continue. Waits are given in frames
 * or seconds just short of and just past each limit.
 */
#include "NativeFixture.h"

#include "game/services/ads/AdsEndCardFlow.h"

namespace {

using namespace services_test;
using engine::sdk::AdFormat;

class EndCard : public NativeTest {
protected:
    // An enabled end card whose three tiers have loaded.
    NativeCard& Ready(bool isAppOpen = false) {
        // Set before Enable, because enabling starts the loads and this flag decides which set of
        // unit ids they use.
        card.handler->isAppOpen = isAppOpen;
        card.Enable();
        Frames(2);
        return card;
    }
    void CloseByButton() {
        // Waits a tenth of a second past the countdown. A failed assertion here leaves only this
        // helper, so the click is skipped but the calling test carries on.
        Seconds(card.handler->closeButtonDelay + 0.1);
        ASSERT_TRUE(card.CloseShown());
        card.handler->OnClickClose();
    }

    NativeCard card{world, "end", false};
    int failed = 0;
    int closed = 0;
    // The counters are shared by all shows of a test, so passing Failed() to several shows adds
    // their failures together.
    std::function<void()> Failed() {
        return [this] { ++failed; };
    }
    std::function<void()> Closed() {
        return [this] { ++closed; };
    }
};

// ---------------------------------------------------------------- tiers

TEST_F(EndCard, EnablingLoadsEveryTierOnceAndASecondPreloadLoadsNothing) {
    Ready();
    EXPECT_EQ(LoadedUnits(), (Lines{"test-native-high-unit", "test-native-medium-unit", "test-native-all-price-unit"}));
    EXPECT_TRUE(card.handler->GetCachedAd(NativeAdFullHandler::NativeAdTier::AllPrice));
    // All three tiers are cached by now, so the preload finds no empty slot and the count stays at
    // 3.
    card.handler->PreLoadAd();
    Frames(2);
    EXPECT_EQ(Loads(), 3u);
    EXPECT_EQ(CountDebug("Tải full screen ad thành công."), 3u);
}

TEST_F(EndCard, TheResumeCardLoadsItsOwnUnits) {
    Ready(true);
    EXPECT_EQ(LoadedUnits(),
              (Lines{"test-native-resume-high-unit", "test-native-resume-medium-unit", "test-native-resume-all-price-unit"}));
    EXPECT_EQ(CountDebug("Tải app open ad thành công."), 3u);
}

TEST_F(EndCard, ABlankTierIsNeverLoadedAndTheShowTakesMediumBeforeAllPrice) {
    // An id of spaces counts as no id, just as an empty one does. It is changed before Ready,
    // since enabling reads the ids. With no high tier to take, Show falls through to medium.
    Loader().adUnitId_high = "   ";
    Ready();
    EXPECT_EQ(LoadedUnits(), (Lines{"test-native-medium-unit", "test-native-all-price-unit"}));
    card.handler->Show(nullptr, nullptr);
    EXPECT_EQ(card.handler->adUnitIdCached, "test-native-medium-unit");
    EXPECT_TRUE(card.handler->GetCachedAd(NativeAdFullHandler::NativeAdTier::AllPrice));
    EXPECT_FALSE(card.handler->GetCachedAd(NativeAdFullHandler::NativeAdTier::Medium)) << "taken from its slot";
    EXPECT_TRUE(HasDebugLine("---> Đang show adUnitId: adUnitId_medium")) << "the line names the field, not the id";
}

TEST_F(EndCard, WithNoUnitIdsNothingLoadsAndEveryShowFails) {
    Loader().adUnitId_high.clear();
    Loader().adUnitId_medium.clear();
    Loader().adUnitId_allPrice.clear();
    Ready();
    EXPECT_EQ(Loads(), 0u);
    card.handler->Show(Failed(), Closed());
    // Long enough for a retry to have come round, so the count of 0 below covers the time after
    // enabling as well as the enabling itself.
    Seconds(40);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Loads(), 0u) << "no retry either";
}

TEST_F(EndCard, FailedTiersLeadToOneRetryAfterTheRetryDelayInRealTime) {
    sdks.mobileAds.unit("test-native-high-unit").fill = false;
    sdks.mobileAds.unit("test-native-medium-unit").fill = false;
    card.handler->retryLoadDelay = 5;
    Ready();
    EXPECT_EQ(CountDebug("Tải full screen ad thất bại."), 2u);
    world.SetTimeScale(0.0);  // the retry counts real time
    Seconds(4.8);
    EXPECT_EQ(Loads(), 3u);
    // The wait is now 5.2 s, past the delay of 5. The three first loads plus high and medium again
    // make 5; all price is cached and is skipped.
    Seconds(0.4);
    EXPECT_EQ(LoadedUnits().size(), 5u) << "one preload for both failures; the cached tier is not loaded again";
    world.SetTimeScale(1.0);
}

TEST_F(EndCard, WithoutNetworkThePreloadWaitsForARetryOfAtLeastOneSecond) {
    device->SetReachability(engine::NetworkReachability::NotReachable);
    // A delay of 0 is raised to one second: the network is back at once, yet nothing has loaded
    // after 0.9 s, and all three tiers load by 1.1 s.
    card.handler->retryLoadDelay = 0;
    Ready();
    EXPECT_EQ(Loads(), 0u);
    device->SetReachability(engine::NetworkReachability::ViaLocalArea);
    Seconds(0.9);
    EXPECT_EQ(Loads(), 0u);
    Seconds(0.2);
    EXPECT_EQ(Loads(), 3u);
}

// ---------------------------------------------------------------- showing

TEST_F(EndCard, ACardRendersTheAdStopsGameTimeAndHidesTheBanner) {
    // The facade owns the banner, so it has to exist before the card can be seen to hide it. The
    // assertion after Ready makes sure the banner was visible to begin with.
    AdsManager& facade = Make<AdsManager>("ads");
    Ready();
    ASSERT_TRUE(sdks.mediation.IsViewVisible(AdFormat::Banner, facade.AdBannerId));
    card.handler->Show(Failed(), Closed());
    EXPECT_TRUE(card.OnScreen());
    EXPECT_TRUE(card.ContentShown());
    EXPECT_TRUE(card.EndCardShown());
    EXPECT_TRUE(card.handler->IsNativeAdOpening());
    EXPECT_EQ(world.time().timeScale, 0.0);
    EXPECT_FALSE(sdks.mediation.IsViewVisible(AdFormat::Banner, facade.AdBannerId));
    EXPECT_EQ(card.handler->adIcon->sprite, "icon");
    EXPECT_EQ(card.handler->adImage->sprite, "image");
    EXPECT_EQ(card.handler->headline->text, "Simulated native ad");
    EXPECT_TRUE(card.handler->advertiser->gameObject().activeSelf());
    EXPECT_EQ(sdks.mobileAds.log().CountCalls("NativeAd.Register"), 8u) << "seven assets and the call-to-action area";
    EXPECT_EQ(failed + closed, 0);
}

TEST_F(EndCard, AnEmptyTextLeavesItsLabelHidden) {
    // Changed before Ready so that the loaded ads carry the empty text. The body label is checked
    // as well, to show that only the empty one is hidden.
    sdks.mobileAds.units().defaults().native.advertiser.clear();
    Ready();
    card.handler->Show(nullptr, nullptr);
    EXPECT_FALSE(card.handler->advertiser->gameObject().activeSelf());
    EXPECT_TRUE(card.handler->body->gameObject().activeSelf());
}

TEST_F(EndCard, AShowWhileACardIsUpFailsAndTheCardKeepsItsOwnClosedCallback) {
    Ready();
    int secondFailed = 0, secondClosed = 0;
    card.handler->Show(Failed(), Closed());
    // The refused show gets its failed callback straight away and must not replace the closed
    // callback stored by the first, or closing the card would answer the wrong caller.
    card.handler->Show([&] { ++secondFailed; }, [&] { ++secondClosed; });
    EXPECT_EQ(secondFailed, 1);
    CloseByButton();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(secondClosed, 0);
}

TEST_F(EndCard, ClosingByTheButtonRunsTheClosedCallbackOnceRestoresTimeAndReloadsTwoSecondsLater) {
    AdsManager& facade = Make<AdsManager>("ads");
    Ready();
    card.handler->Show(Failed(), Closed());
    CloseByButton();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(world.time().timeScale, 1.0);
    EXPECT_FALSE(card.OnScreen());
    EXPECT_FALSE(card.ContentShown());
    EXPECT_TRUE(card.EndCardShown()) << "only CloseEndCard hides the end-card object";
    EXPECT_TRUE(sdks.mediation.IsViewVisible(AdFormat::Banner, facade.AdBannerId));
    EXPECT_FALSE(card.handler->IsNativeAdOpening());
    // The show emptied one of three slots, so the reload two seconds after closing asks for one
    // unit, not three.
    const std::size_t loads = Loads();
    Seconds(1.9);
    EXPECT_EQ(Loads(), loads);
    Seconds(0.2);
    EXPECT_EQ(Loads(), loads + 1) << "the emptied tier";
    card.handler->OnClickClose();
    EXPECT_EQ(closed, 1) << "the callback is forgotten once called";
}

TEST_F(EndCard, CloseEndCardHidesOnlyTheEndCardObject) {
    Ready();
    card.handler->Show(nullptr, nullptr);
    card.handler->CloseEndCard();
    EXPECT_FALSE(card.EndCardShown());
    EXPECT_TRUE(card.OnScreen());
    EXPECT_TRUE(card.CountdownShown());
    EXPECT_EQ(world.time().timeScale, 0.0);
}

TEST_F(EndCard, TheRemoteSwitchOffShowsNoCardInEitherModeButTiersStillLoad) {
    RemoteServicesExecute::RemoteData.show_on_close_inter = 0;
    // The second card runs in app-open mode, so the one switch is checked on both Show and
    // ShowAppOpen. Its loads finish in the frames that Ready plays, giving 3 + 3 = 6.
    NativeCard resume(world, "resume", true);
    resume.Enable();
    Ready();
    card.handler->Show(Failed(), Closed());
    resume.handler->ShowAppOpen(Failed(), Closed());
    EXPECT_EQ(failed, 2);
    EXPECT_FALSE(card.OnScreen());
    EXPECT_FALSE(resume.OnScreen());
    EXPECT_EQ(Loads(), 6u);
    EXPECT_TRUE(card.handler->GetCachedAd(NativeAdFullHandler::NativeAdTier::High));
    EXPECT_FALSE(HasDebugLine("Show bị chặn bởi capping, còn 25 giây.")) << "the capping is not consulted";
}

// ---------------------------------------------------------------- capping

TEST_F(EndCard, ASecondCardWithinTheCappingIsRefusedWithTheSecondsLeftRoundedUp) {
    // No countdown, so the card can be closed in the frame it was shown and the times below all
    // count from that moment.
    card.handler->closeButtonDelay = 0;
    Ready();
    card.handler->Show(nullptr, nullptr);  // the first card is never capped
    EXPECT_TRUE(card.OnScreen());
    card.handler->OnClickClose();
    Frames(3 * 60);  // its tier reloads meanwhile
    // 180 + 390 frames at 60 a second make 9.5 s. Of the 25 s limit 15.5 s are left, written as
    // 16; 30 frames later exactly 15 are left.
    Frames(6 * 60 + 30);
    card.handler->Show(Failed(), nullptr);
    EXPECT_TRUE(HasDebugLine("Show bị chặn bởi capping, còn 16 giây.")) << "9.5 s after the first card";
    Frames(30);
    card.handler->Show(Failed(), nullptr);
    EXPECT_TRUE(HasDebugLine("Show bị chặn bởi capping, còn 15 giây.")) << "10 s after the first card";
    EXPECT_EQ(failed, 2);
    // Brings the time since the first card to 25 s. The two refused shows in between did not
    // restart the clock, otherwise this one would be refused too.
    Seconds(15);
    card.handler->Show(Failed(), nullptr);
    EXPECT_TRUE(card.OnScreen()) << "25 s after the first card";
}

TEST_F(EndCard, WithoutCappingNoCappingLineIsEverWritten) {
    card.handler->closeButtonDelay = 0;
    card.handler->showAdCappingTime = 0;
    Ready();
    for (int i = 0; i < 3; ++i) {
        card.handler->Show(nullptr, nullptr);
        EXPECT_TRUE(card.OnScreen()) << i;
        card.handler->OnClickClose();
        // Just past the two-second reload, so the tier taken by this show is filled again before
        // the next.
        Seconds(2.1);
    }
    for (const auto& text : DebugTexts()) EXPECT_EQ(text.find("capping"), std::string::npos) << text;
}

TEST_F(EndCard, TheResumeCardHasItsOwnCappingClock) {
    card.handler->closeButtonDelay = 0;
    Ready(true);
    card.handler->ShowAppOpen(nullptr, nullptr);
    card.handler->OnClickClose();
    Seconds(2.1);
    // After 2.1 s the line says 13 seconds are left, where the end card's limit of 25 would give
    // 23, so the resume card has a shorter limit as well as its own clock.
    card.handler->ShowAppOpen(Failed(), nullptr);
    EXPECT_TRUE(HasDebugLine("ShowAppOpen bị chặn bởi capping, còn 13 giây."));
    // The end card's last show time stays negative until an end card has been shown.
    EXPECT_LT(NativeAdFullHandler::_lastShowTime, 0.0) << "the end card's clock is untouched";
}

// ---------------------------------------------------------------- the close-button countdown

struct CountdownCase {
    const char* name;
    float delay;
    // The text at each tenth of a second while it counts, read every half second.
    Lines texts;
    double buttonAfter;
};

class Countdown : public EndCard, public ::testing::WithParamInterface<CountdownCase> {};

TEST_P(Countdown, CountsRealSecondsWhileGameTimeIsStopped) {
    card.handler->closeButtonDelay = GetParam().delay;
    Ready();
    card.handler->Show(nullptr, nullptr);
    ASSERT_EQ(world.time().timeScale, 0.0);
    Lines texts;
    for (std::size_t i = 0; i < GetParam().texts.size(); ++i) {
        // Read before the half-second step, so entry i is the text i * 0.5 s after the show. The
        // number starts at the delay rounded up and drops by one with each full second passed: for
        // 2.5 s it is 3 at 0 and 0.5, 2 at 1 and 1.5, 1 at 2, and gone at 2.5.
        texts.push_back(card.CountdownShown() ? card.CountdownText() : "-");
        EXPECT_EQ(card.handler->txtCountdownLegacy->text, card.CountdownText());
        Frames(30);
    }
    EXPECT_EQ(texts, GetParam().texts);
    EXPECT_TRUE(card.CloseShown());
    EXPECT_FALSE(card.CountdownShown());
}

INSTANTIATE_TEST_SUITE_P(Delays, Countdown,
                         ::testing::Values(CountdownCase{"ThreeSeconds", 3.0f, {"3", "3", "2", "2", "1", "1", "-"}, 3},
                                           CountdownCase{"TwoAndAHalf", 2.5f, {"3", "3", "2", "2", "1", "-"}, 2.5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EndCard, NoDelayShowsTheCloseButtonWithTheCardAndNoCountdown) {
    card.handler->closeButtonDelay = 0;
    Ready();
    card.handler->Show(nullptr, nullptr);
    // No frame is played in between: the button has to be there when Show returns.
    EXPECT_TRUE(card.CloseShown());
    EXPECT_FALSE(card.CountdownShown());
}

// ---------------------------------------------------------------- disabling

TEST_F(EndCard, DisablingWithACardUpResumesTimeCallsNothingAndLeavesTheBannerHidden) {
    AdsManager& facade = Make<AdsManager>("ads");
    Ready();
    card.handler->Show(Failed(), Closed());
    // Disabling is not closing. The time scale is given back, but neither callback runs, and the
    // banner, which closing by the button would bring back, stays hidden.
    card.handler->SetEnabled(false);
    EXPECT_EQ(world.time().timeScale, 1.0);
    EXPECT_EQ(failed + closed, 0);
    EXPECT_FALSE(sdks.mediation.IsViewVisible(AdFormat::Banner, facade.AdBannerId));
    // The card on screen took the high tier, so an empty medium slot shows that the waiting ads
    // were dropped too.
    EXPECT_FALSE(card.handler->GetCachedAd(NativeAdFullHandler::NativeAdTier::Medium)) << "the cache is emptied";
    EXPECT_FALSE(card.handler->IsNativeAdOpening());
    EXPECT_EQ(sdks.mobileAds.LiveNativeAds().size(), 0u) << "every ad it held is destroyed";
}

// Only a card of its own stopped game time; the consent form's stop, or the dragon's slow
// motion, stays as it is.
TEST_F(EndCard, DisablingWithNoCardUpLeavesTheTimeScaleAlone) {
    Ready();
    // This stop comes from the test and not from a card, so the handler has nothing to undo.
    world.SetTimeScale(0.0);
    card.handler->SetEnabled(false);
    EXPECT_EQ(world.time().timeScale, 0.0);
    world.SetTimeScale(0.3);
    card.handler->SetEnabled(true);
    // Destroying the card is the second way to end it, and it must leave the scale alone just as
    // SetEnabled(false) does.
    world.Destroy(card.root);
    Frame();
    EXPECT_EQ(world.time().timeScale, 0.3);
}

TEST_F(EndCard, TappingTheShownAdMarksItOpening) {
    Ready();
    card.handler->Show(nullptr, nullptr);
    ASSERT_TRUE(sdks.mobileAds.ClickNativeAsset(*card.handler->callToActionButtonRoot));
    // The tap is reported only in the next frame. Closing first clears the opening flag, so when
    // it is true again after the frame, the tap alone has set it.
    card.handler->OnClickClose();
    EXPECT_FALSE(card.handler->IsNativeAdOpening());
    Frame();
    EXPECT_TRUE(card.handler->IsNativeAdOpening()) << "the network opens the ad's page";
}

// ---------------------------------------------------------------- the end-card step of an ad

class EndCardStep : public EndCard {
protected:
    EndCardStep() {
        engine::GameObject& holder = world.CreateObject("native manager");
        holder.AddComponent<NativeAdFullManager>().nativeAdHandler = card.handler;
        sdks.context.settings().cardCountdown = 0;
        // This flag is static and lets interstitials through; the test of a failed interstitial
        // turns it off again after this constructor has run.
        AdsCapping::IsCanShowInter = true;
    }
    AdsManager& StartFacade() {
        AdsManager& facade = Make<AdsManager>("ads");
        Ready();
        return facade;
    }
    int continued = 0;
};

TEST_F(EndCardStep, AnInterstitialContinuesOnceWhicheverCallbackComesFirst) {
    AdsManager& facade = StartFacade();
    // The callback made by ForInterstitial hears each status of the ad. The first Show puts the
    // card up with its closed callback waiting; the second is refused because the card is up, and
    // that failure is what continues the game.
    facade.ShowInter(AdsEndCardFlow::ForInterstitial([this] { ++continued; }));
    EXPECT_TRUE(card.OnScreen()) << "the card waits behind the interstitial";
    Frame();  // displayed: the second Show finds the card up and continues at once
    EXPECT_EQ(continued, 1);
    ASSERT_TRUE(CloseCard());
    Frame();
    EXPECT_FALSE(card.EndCardShown()) << "Close hides the end card";
    // The closed callback of the card arrives only now, after the game has already continued, and
    // must not continue it a second time.
    CloseByButton();
    EXPECT_EQ(continued, 1);
}

TEST_F(EndCardStep, AFailedInterstitialContinuesAtOnce) {
    AdsManager& facade = StartFacade();
    AdsCapping::IsCanShowInter = false;
    facade.ShowInter(AdsEndCardFlow::ForInterstitial([this] { ++continued; }));
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(card.EndCardShown());
}

TEST_F(EndCardStep, WithoutACachedNativeAdTheFirstShowContinues) {
    AdsManager& facade = Make<AdsManager>("ads");
    // Ready is not called, so the card is never enabled and holds no ad. The frames are for the
    // interstitial, which is shown all the same.
    Frames(2);
    facade.ShowInter(AdsEndCardFlow::ForInterstitial([this] { ++continued; }));
    EXPECT_EQ(continued, 1);
    Frame();
    ASSERT_TRUE(CloseCard());
    Frames(2);
    EXPECT_EQ(continued, 1);
}

// A rewarded ad that fails after its request was answered with Show must not lead on when the
// end card put up at that Show is closed: nothing is passed or granted for an ad never seen.
TEST_F(EndCardStep, ARewardedAdThatFailsToDisplayDoesNotContinueWhenItsEndCardCloses) {
    AdsManager& facade = StartFacade();
    // The ad loads but cannot be displayed, so the request is answered with Show first and the
    // failure follows a frame later.
    sdks.mediation.unit(facade.AdRewardId).displays = false;
    facade.ShowRewardVideo(AdsRewardID::PassLevel, nullptr, AdsEndCardFlow::ForRewarded([this] { ++continued; }));
    ASSERT_TRUE(card.OnScreen());
    Frame();  // the display fails
    EXPECT_FALSE(card.EndCardShown());
    // For an interstitial, closing the card could still lead on. Here the failure has already
    // withdrawn that, so the count stays 0.
    CloseByButton();
    EXPECT_EQ(continued, 0);
}

TEST_F(EndCardStep, AShownRewardedAdContinuesOnceAndItsRewardIsGrantedOnce) {
    AdsManager& facade = StartFacade();
    int granted = 0;
    facade.ShowRewardVideo(AdsRewardID::X3Gold, AdsEndCardFlow::RewardFor(AdsRewardID::X3Gold, [&] { ++granted; }),
                           AdsEndCardFlow::ForRewarded([this] { ++continued; }));
    // From here on the ad is displayed, then closed, and then the end card is closed. Each could
    // lead on or grant the reward, yet both counts must end at 1.
    Frame();
    ASSERT_TRUE(CloseCard());
    Frame();
    CloseByButton();
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(granted, 1);
}

TEST_F(EndCardStep, AnUnavailableRewardedAdLeavesThePopupWhereItWas) {
    AdsManager& facade = Make<AdsManager>("ads");
    // The facade is made first because its reward id is needed here; fill is switched off before
    // Ready plays the frames. Unlike a refused interstitial, an unavailable rewarded ad does not
    // continue.
    sdks.mediation.unit(facade.AdRewardId).fill = false;
    Ready();
    facade.ShowRewardVideo(AdsRewardID::X3Gold, nullptr, AdsEndCardFlow::ForRewarded([this] { ++continued; }));
    EXPECT_EQ(continued, 0);
    EXPECT_FALSE(card.OnScreen());
}

// With no native-ad manager in the scene there is no card: the ad's step goes on as if none
// could be shown, and nothing is created to look for one.
TEST_F(EndCard, WithoutAManagerTheEndCardFailsAtOnceAndNothingIsCreated) {
    int continued = 0;
    NativeAdFullManager::ShowEndCard([&] { ++continued; }, nullptr);
    NativeAdFullManager::CloseEndCard();
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(world.CountActive<NativeAdFullManager>(), 0);

    engine::GameObject& holder = world.CreateObject("manager without handlers");
    holder.AddComponent<NativeAdFullManager>();
    // Calls the flow directly with Show, with no ad involved. A manager whose handlers are unset
    // counts as having no card, so it continues at once like the call above.
    AdsEndCardFlow::ForInterstitial([&] { ++continued; })(AdsStatusShowType::Show);
    EXPECT_EQ(continued, 2);
}

} // namespace
