/*
 * Exercises the fallback interstitial through its whole cycle of load, show, close and reload,
 * together with its failures, its off switch and the release of held ads. Requests go to a
 * simulated SDK that answers in a later frame, so a frame is run after each one. Results are
 * compared as ordered lists: callbacks gather in heard, log lines are collected by Take, and the
 * SDK's own log counts the calls.
 */
#include "ServicesFixture.h"

#include "game/services/ads/AdsBackFill.h"

namespace {

using namespace services_test;
using engine::LogLevel;

// The fallback interstitial on the simulated mobile ads SDK, placed in a scene and started by hand.
class BackFill : public ServicesTest {
protected:
    // Both callbacks write to the same list, so a test can check their order relative to each
    // other and not just that they came.
    BackFill() {
        sdks.context.settings().cardCountdown = 0;
        ads = &Make<AdsBackFill>("back-fill");
        ads->AdsShowCallback = [this](bool shown) { heard.push_back(shown ? "shown" : "hidden"); };
        ads->OnAdClose = [this] { heard.push_back("closed"); };
    }
    engine::sdk::AdUnitScript& Unit() { return sdks.mobileAds.unit(ads->AdUnitId); }
    std::size_t Calls(const std::string& name) const { return sdks.mobileAds.log().CountCalls(name); }
    // Info and error lines from now on, in order.
    Lines Take() {
        // Clears the log after reading, so each call returns only what was written since the one
        // before. Warnings are left out of the result.
        Lines lines;
        for (const auto& line : log.Lines())
            if (line.level != LogLevel::Warning) lines.push_back(line.text);
        log.Clear();
        return lines;
    }

    AdsBackFill* ads = nullptr;
    Lines heard;
};

TEST_F(BackFill, ALoadedAdShowsAndItsCloseLoadsTheNextOne) {
    EXPECT_EQ(ads->AdUnitId, "test-back-fill-interstitial-unit") << "from the settings";
    log.Clear();
    // The paid line gives the amount in millionths: 0.0031 x 1,000,000 = 3100.
    Unit().revenue = 0.0031;
    Unit().networkName = "Back-fill Exchange";
    ads->Init();
    // Init has sent the request, but the answer comes with the next frame.
    EXPECT_FALSE(ads->IsCanShow());
    Frame();
    ASSERT_TRUE(ads->IsCanShow());
    EXPECT_EQ(Take(), (Lines{"Loading interstitial ad.",
                             "Interstitial ad loaded with response : ResponseId: sim-1, Network: Back-fill Exchange"}));

    ads->ShowAd();
    Frame();
    EXPECT_TRUE(world.applicationPaused());
    EXPECT_EQ(heard, (Lines{"shown"}));
    ASSERT_TRUE(CloseCard());
    Frames(2);  // the close, then the next ad's answer
    // OnAdClose runs before AdsShowCallback(false), and this order is part of what is checked.
    EXPECT_EQ(heard, (Lines{"shown", "closed", "hidden"}));
    EXPECT_EQ(Take(), (Lines{"Showing interstitial ad.", "Interstitial ad full screen content opened.",
                             "Interstitial ad recorded an impression.", "Interstitial ad paid 3100 USD.",
                             "Interstitial ad full screen content closed.", "Destroying interstitial ad.",
                             "Loading interstitial ad.",
                             "Interstitial ad loaded with response : ResponseId: sim-2, Network: Back-fill Exchange"}));
    EXPECT_EQ(Calls("LoadInterstitialAd"), 2u);
    EXPECT_TRUE(ads->IsCanShow());

    ads->LogResponseInfo();
    EXPECT_EQ(Take(), (Lines{"ResponseId: sim-2, Network: Back-fill Exchange"}));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(ads->AdUnitId), std::string::npos);
}

// Three failures in turn: no ad to load, a show with nothing held, and a loaded ad that cannot
// open. Each writes one error line.
TEST_F(BackFill, FailuresWriteTheirErrorLines) {
    Unit().fill = false;
    Unit().noFillError.message = "No fill.";
    log.Clear();
    ads->LoadAd();
    Frame();
    EXPECT_EQ(log.Texts(LogLevel::Error), (Lines{"Interstitial ad failed to load an ad with error : No fill."}));

    log.Clear();
    ads->ShowAd();
    EXPECT_EQ(log.Texts(LogLevel::Error), (Lines{"Interstitial ad is not ready yet."}));
    EXPECT_EQ(Calls("InterstitialAd.Show"), 0u);

    // The same unit now fills again but refuses to display, which moves the failure from the load
    // to the show.
    Unit().fill = true;
    Unit().displays = false;
    Unit().displayError.message = "Could not open.";
    ads->LoadAd();
    Frame();
    log.Clear();
    ads->ShowAd();
    Frame();
    EXPECT_EQ(log.Texts(LogLevel::Error), (Lines{"Interstitial ad failed to open full screen content with error : Could not open."}));
    // A failed show must neither report itself as shown or closed nor leave the application
    // paused.
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(world.applicationPaused());
}

// IsOff is respected by Init and ShowAd. The ad loaded directly is ready, so the missing show call
// is due to the switch alone.
TEST_F(BackFill, SwitchedOffItNeitherLoadsOnInitNorShows) {
    ads->IsOff = true;
    ads->Init();
    Frame();
    EXPECT_EQ(Calls("LoadInterstitialAd"), 0u);
    ads->LoadAd();  // a direct load is not switched off
    Frame();
    ASSERT_TRUE(ads->IsCanShow());
    ads->ShowAd();
    Frame();
    EXPECT_EQ(Calls("InterstitialAd.Show"), 0u);
}

TEST_F(BackFill, ANewLoadDropsTheHeldAdAndItsReports) {
    ads->Init();
    Frame();
    // The extra shared pointer keeps the dropped ad object alive, so that the test can still call
    // it after the component has let go.
    std::shared_ptr<engine::sdk::InterstitialAd> first = ads->_interstitialAd;
    ads->LoadAd();
    // The held ad is dropped within the LoadAd call, before the new one answers, so nothing can be
    // shown in between.
    EXPECT_FALSE(ads->_interstitialAd);
    EXPECT_FALSE(first->CanShow()) << "destroyed";
    first->Show();
    Frame();
    EXPECT_TRUE(heard.empty()) << "the dropped ad reaches nothing";
    ASSERT_TRUE(ads->IsCanShow()) << "the new load answered";
    // One destroy came from the new LoadAd and one comes from the first DestroyAd. The second call
    // finds nothing held, leaving the total at 2.
    ads->DestroyAd();
    ads->DestroyAd();
    EXPECT_FALSE(ads->_interstitialAd);
    EXPECT_EQ(Calls("InterstitialAd.Destroy"), 2u) << "nothing held: nothing more to destroy";
}

} // namespace
