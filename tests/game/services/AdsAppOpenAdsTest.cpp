/*
 * Drives the app-open ad component against a simulated ads SDK: loading, expiry, showing, capping
 * and the show that follows a return to the app. Load answers and closes arrive in later frames,
 * so each step is followed by frames before its result is read. Two clocks matter: expiry and
 * capping follow the local wall clock, moved with AdvanceLocal, while the wait after a resume runs
 * on game time, moved by Seconds. What reached the SDK is read from its call log.
 */
#include "ServicesFixture.h"

#include "game/foundation/DebugScreen.h"
#include "game/services/ads/AdsAppOpenAds.h"

#include <chrono>

namespace {

using namespace services_test;
using namespace std::chrono_literals;

class AppOpen : public ServicesTest {
protected:
    // With no countdown on the simulated card, ShowAndClose can close it one frame after the show.
    AppOpen() {
        sdks.context.settings().cardCountdown = 0;
        ads = &Make<AdsAppOpenAds>("app-open");
    }

    // Preloads and runs frames until the load has answered.
    void Loaded() {
        ads->PreloadAd();
        Frames(2);
        // A failed ASSERT in a helper leaves only the helper; the calling test carries on and may
        // report further failures.
        ASSERT_TRUE(ads->IsAdAvailable());
    }
    // Pauses and resumes with no frame between. The component shows its ad only after a short
    // wait, so callers run some time before they look at the result.
    void Resume() {
        world.SetApplicationPaused(true);
        world.SetApplicationPaused(false);
    }
    // Shows the held ad, closes it and lets the reload answer.
    void ShowAndClose() {
        // Both callbacks may be null. Of the two frames after the close, one handles the close and
        // the other lets the replacement ad answer, so a fresh ad is normally held on return.
        ads->ShowAdIfAvailable(nullptr, nullptr);
        Frame();
        ASSERT_TRUE(CloseCard());
        Frames(2);
    }
    // Counts from the start of the test, so the load made by Loaded() is included.
    std::size_t Calls(const std::string& name) const { return sdks.mobileAds.log().CountCalls(name); }
    std::size_t Shown() const { return Calls("AppOpenAd.Show"); }
    // The script decides how the SDK answers for this ad unit. Set a field before the load or show
    // it should affect.
    engine::sdk::AdUnitScript& Unit() { return sdks.mobileAds.unit(ads->adUnitId); }

    AdsAppOpenAds* ads = nullptr;
};

TEST_F(AppOpen, ALoadedAdIsAvailableForFourHoursOfWallClock) {
    EXPECT_EQ(ads->adUnitId, "test-app-open-unit");
    Loaded();
    EXPECT_TRUE(HasDebugLine("Bắt đầu tải App Open Ad"));
    EXPECT_TRUE(HasDebugLine("Tải App Open Ad thành công"));
    // 3 h 59 min is still inside the limit; two more minutes make 4 h 01 min and the ad has
    // expired.
    clock->AdvanceLocal(3h + 59min);
    EXPECT_TRUE(ads->IsAdAvailable());
    clock->AdvanceLocal(2min);
    EXPECT_FALSE(ads->IsAdAvailable());

    ads->PreloadAd();
    EXPECT_EQ(Calls("AppOpenAd.Destroy"), 1u) << "the expired ad is destroyed by the next preload";
    // The first load and this one. No frame has run since PreloadAd, so the request goes out
    // within the call.
    EXPECT_EQ(Calls("LoadAppOpenAd"), 2u);
}

TEST_F(AppOpen, ItsStatusLinesReachTheOnScreenDebugLogInTheirColoursWhenItIsOn) {
    DebugScreen::SetOverlayOn(true);
    Loaded();
    // The switch is static and would carry over, so it is turned off before the ASSERTs, which
    // could leave the test early.
    DebugScreen::SetOverlayOn(false);
    ASSERT_NE(DebugScreen::Helper(), nullptr);
    const auto& logs = DebugScreen::Helper()->logs;
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[0].text, "Bắt đầu tải App Open Ad");
    EXPECT_EQ(logs[0].color, DebugScreen::yellow);
    EXPECT_EQ(logs[1].text, "Tải App Open Ad thành công");
    EXPECT_EQ(logs[1].color, DebugScreen::green);
}

// Age is the local time now minus the local time at the load. Going back 2 hours and forward 5
// gives 3, below the four-hour limit, although five hours have passed.
TEST_F(AppOpen, SettingTheClockBackKeepsAnOldAdAvailable) {
    Loaded();
    clock->AdvanceLocal(-2h);
    clock->AdvanceLocal(5h);  // three hours after the load on the moved clock
    EXPECT_TRUE(ads->IsAdAvailable());
}

// Five seconds leave room for a retry to show up in the call count. The loading flag must also
// have dropped again after the failure.
TEST_F(AppOpen, AFailedLoadWritesItsLineAndIsNotRetried) {
    Unit().fill = false;
    ads->PreloadAd();
    Seconds(5);
    EXPECT_TRUE(HasDebugLine("Tải App Open Ad thất bại: No fill"));
    EXPECT_FALSE(ads->_isLoadingAd);
    EXPECT_EQ(Calls("LoadAppOpenAd"), 1u);
}

// The failure callback is expected before ShowAdIfAvailable returns, so no frame runs between the
// call and the checks.
TEST_F(AppOpen, SwitchedOffRemotelyNothingLoadsAndAShowFailsAtOnce) {
    RemoteServicesExecute::RemoteData.show_app_open_ad = 0;
    ads->PreloadAd();
    Frames(2);
    EXPECT_EQ(Calls("LoadAppOpenAd"), 0u);
    int failed = 0, closed = 0;
    ads->ShowAdIfAvailable([&] { ++failed; }, [&] { ++closed; });
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(closed, 0);
}

// ---------------------------------------------------------------- one callback per call

class Outcome;

// One situation in which an ad is asked for. Outcome is declared ahead because arrange takes a
// reference to it, while Outcome itself needs this type as its test parameter.
struct OutcomeCase {
    const char* name;
    // Runs before the counted request and brings the ad and its SDK script into the wanted state.
    std::function<void(Outcome&, AdsAppOpenAds&, engine::sdk::AdUnitScript&)> arrange;
    // True when the closed callback is the one expected, false when it is the failed one.
    bool closes;
};

// The using lines make protected fixture members public, since the arrange lambdas are written
// outside the class.
class Outcome : public AppOpen, public ::testing::WithParamInterface<OutcomeCase> {
public:
    using AppOpen::clock;
    using AppOpen::Loaded;
    using AppOpen::ShowAndClose;
};

// A caller waits for one of the two callbacks before going on: none would leave it stuck, two
// would make it continue twice. The sum of both counters catches either mistake.
TEST_P(Outcome, ShowAdIfAvailableEndsInExactlyOneCallback) {
    GetParam().arrange(*this, *ads, Unit());
    int failed = 0, closed = 0;
    ads->ShowAdIfAvailable([&] { ++failed; }, [&] { ++closed; });
    // Pressing close on every frame ends whatever ad is on screen, and the remaining frames would
    // reveal a late second callback.
    for (int i = 0; i < 120; ++i) {
        sdks.screen().PressClose();
        Frame();
    }
    EXPECT_EQ(failed + closed, 1);
    EXPECT_EQ(closed, GetParam().closes ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Outcome,
    ::testing::Values(
        OutcomeCase{"NoAdHeld", [](Outcome&, AdsAppOpenAds&, engine::sdk::AdUnitScript&) {}, false},
        OutcomeCase{"SwitchedOff",
                    [](Outcome& t, AdsAppOpenAds&, engine::sdk::AdUnitScript&) {
                        // Loading has to come first, because nothing loads once the switch is off.
                        // The refusal then concerns an ad that is really held.
                        t.Loaded();
                        RemoteServicesExecute::RemoteData.show_app_open_ad = 0;
                    },
                    false},
        OutcomeCase{"InCapping",
                    [](Outcome& t, AdsAppOpenAds&, engine::sdk::AdUnitScript&) {
                        // After the close a new ad is already held, so the capping is what refuses
                        // the request, not a missing ad.
                        t.Loaded();
                        t.ShowAndClose();
                    },
                    false},
        OutcomeCase{"Expired",
                    [](Outcome& t, AdsAppOpenAds&, engine::sdk::AdUnitScript&) {
                        t.Loaded();
                        t.clock->AdvanceLocal(std::chrono::hours(5));
                    },
                    false},
        OutcomeCase{"RefusedByTheNetwork",
                    [](Outcome& t, AdsAppOpenAds&, engine::sdk::AdUnitScript& unit) {
                        // Loaded() still requires IsAdAvailable to be true, so availability does
                        // not reflect this refusal; it only appears at the show.
                        unit.canShow = false;
                        t.Loaded();
                    },
                    false},
        OutcomeCase{"FailsToOpen",
                    [](Outcome& t, AdsAppOpenAds&, engine::sdk::AdUnitScript& unit) {
                        unit.displays = false;
                        t.Loaded();
                    },
                    false},
        OutcomeCase{"AlreadyShowing",
                    [](Outcome& t, AdsAppOpenAds& ads, engine::sdk::AdUnitScript&) {
                        // The first show gets no callbacks, so closing it later adds nothing to
                        // the counters. Only the second request is counted.
                        t.Loaded();
                        ads.ShowAdIfAvailable(nullptr, nullptr);
                    },
                    false},
        OutcomeCase{"ShownAndClosed", [](Outcome& t, AdsAppOpenAds&, engine::sdk::AdUnitScript&) { t.Loaded(); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The second load replaces the ad that could not open, and the showing flag must be false again so
// that later requests are not refused.
TEST_F(AppOpen, AFailureToOpenDropsTheAdAndLoadsAnother) {
    Unit().displays = false;
    Loaded();
    ads->ShowAdIfAvailable(nullptr, nullptr);
    Frame();
    EXPECT_TRUE(HasDebugLine("App Open Ad lỗi khi mở full-screen: The ad failed to display"));
    EXPECT_FALSE(ads->_isShowingAd);
    EXPECT_EQ(Calls("LoadAppOpenAd"), 2u);
}

// ---------------------------------------------------------------- capping and the resume path

TEST_F(AppOpen, AResumeWithinTheCappingShowsNothingAndOneAfterItShowsTheHeldAd) {
    ASSERT_EQ(ads->cappingTime, 10.0f) << "from the settings";
    Loaded();
    ShowAndClose();
    ASSERT_TRUE(ads->IsAdAvailable()) << "a new ad loaded at once after the close";
    // Taken after the reload, so any further load caused by the resume would raise the count.
    const std::size_t loads = Calls("LoadAppOpenAd");

    // 5 seconds after the close is within the 10 second capping. The later 6 bring it to at least
    // 11, and the same held ad may then be shown.
    clock->AdvanceLocal(5s);
    Resume();
    Seconds(0.3);
    EXPECT_EQ(Shown(), 1u);
    EXPECT_EQ(Calls("LoadAppOpenAd"), loads) << "the held ad is kept; nothing more loads";

    clock->AdvanceLocal(6s);
    Resume();
    Seconds(0.3);
    EXPECT_EQ(Shown(), 2u);
}

TEST_F(AppOpen, NoCappingWhenTheCappingTimeIsZeroOrLess) {
    for (int capping : {0, -5}) {
        ads->ApplyRemoteConfig(capping);
        Loaded();
        ShowAndClose();
        // Asked right after a close, when a positive capping time would still be running.
        EXPECT_FALSE(ads->IsInCappingTime()) << capping;
    }
}

// An ad is loaded first, so it is the scene that holds back the show. Clearing the debug lines
// beforehand lets the test prove that the resume writes none.
TEST_F(AppOpen, AResumeInTheSplashSceneDoesNothing) {
    DefineScene("SplashScene", [](engine::GameObject& root) { root.AddComponent<AdsAppOpenAds>(); });
    ChangeScene("SplashScene");
    AdsAppOpenAds* splash = AdsAppOpenAds::Instance();
    splash->PreloadAd();
    Frames(2);
    debug.clear();
    Resume();
    Seconds(1);
    EXPECT_TRUE(debug.empty());
    EXPECT_EQ(Shown(), 0u);
}

// The resume must not put an app-open ad on top of the end of another ad. At 0.25 seconds the flag
// has been read and is still set; by 0.75 it has been cleared.
TEST_F(AppOpen, AResumeRightAfterAMediationAdShowsNothingAndClearsTheFlagHalfASecondLater) {
    Loaded();
    AdsManager::IsAdShowing = true;
    Resume();
    Seconds(0.25);
    EXPECT_TRUE(HasDebugLine("Ad open is showing: True"));
    EXPECT_TRUE(AdsManager::IsAdShowing);
    Seconds(0.5);
    EXPECT_FALSE(AdsManager::IsAdShowing);
    EXPECT_EQ(Shown(), 0u);
}

TEST_F(AppOpen, AResumeWaitsForGameTime) {
    Loaded();
    // At time scale 0 the frames of the next three seconds add nothing to the wait; it finishes
    // only after the scale returns to 1.
    world.SetTimeScale(0.0);
    Resume();
    Seconds(3);
    EXPECT_EQ(Shown(), 0u);
    world.SetTimeScale(1.0);
    Seconds(0.25);
    EXPECT_EQ(Shown(), 1u);
}

// Each resume starts its own wait, and both reach the point where the debug line is written. Only
// one show gets through to the SDK.
TEST_F(AppOpen, TwoResumesWithinTheWaitAskTwiceAndTheSecondIsRefusedWhileTheFirstShows) {
    Loaded();
    Resume();
    Resume();
    Seconds(0.25);
    std::size_t asked = 0;
    for (const auto& text : DebugTexts()) asked += text == "Ad open is showing: False";
    EXPECT_EQ(asked, 2u);
    EXPECT_EQ(Shown(), 1u);
}

TEST_F(AppOpen, AResumeWhileTheEndCardIsOpeningShowsNothing) {
    Loaded();
    engine::GameObject& holder = world.CreateObject("native");
    NativeAdFullManager& manager = holder.AddComponent<NativeAdFullManager>();
    manager.nativeAdHandler = &world.CreateObject("end card").AddComponent<NativeAdFullHandler>();
    Frames(3);  // the end card's tiers load and are cached
    manager.nativeAdHandler->Show(nullptr, nullptr);
    ASSERT_TRUE(manager.nativeAdHandler->IsNativeAdOpening());
    world.SetTimeScale(1.0);  // the card stopped game time; the resume wait counts game time
    Resume();
    Seconds(0.3);
    // The line shows that the wait did finish and that the flag it reports was false, so it is the
    // opening end card that stops the show.
    EXPECT_TRUE(HasDebugLine("Ad open is showing: False"));
    EXPECT_EQ(Shown(), 0u);
}

// Destroying the game object must also release the SDK's ad, which would otherwise outlive its
// owner.
TEST_F(AppOpen, ItsHeldAdGoesWithTheComponent) {
    Loaded();
    world.Destroy(&ads->gameObject());
    Frame();
    EXPECT_EQ(Calls("AppOpenAd.Destroy"), 1u);
}

} // namespace
