/*
 * Runs the simulated mobile ads SDK through initialisation, full-screen ads and native ads. Each
 * test scripts an ad unit, loads from it, listens to the ad or loader and steps frames until the
 * reports arrive in `heard`. App-open and interstitial ads share one parameterised suite, which
 * also checks that the world pauses while a card is open. `Ask` wraps many of the calls, so a
 * report delivered before the call returns fails the test in `TearDown`.
 */
#include "SdkFixture.h"

#include "engine/core/GameObject.h"

namespace {

using namespace engine::sdk;
using test::Lines;
using test::TicksFromSeconds;

const std::string kAppOpen = "app-open-unit";
const std::string kInterstitial = "back-fill-interstitial-unit";
const std::string kNative = "native-unit";

class MobileAds : public test::SdkTest {
protected:
    MobileAds() {
        // Loads answer in the next frame, which the helpers and tests below count on when they
        // step just one.
        ads.units().defaults().loadDelay = 0;
        // Tests that close a card step one second first, to let this countdown run out before
        // `PressClose`.
        settings.cardCountdown = TicksFromSeconds(1);
    }

    void Listen(FullScreenAd& ad) {
        // The subscriptions are kept in the fixture because a handler is withdrawn when its
        // subscription is dropped.
        subscriptions.push_back(ad.opened.Subscribe([this] { Hear("opened"); }));
        subscriptions.push_back(ad.closed.Subscribe([this] { Hear("closed"); }));
        subscriptions.push_back(ad.failedToOpen.Subscribe([this](const AdError& e) { Hear("failed: " + e.message); }));
        // Revenue is heard in micros, so 0.004 reads "paid 4000".
        subscriptions.push_back(ad.paid.Subscribe([this](const AdValue& v) { Hear("paid " + std::to_string(v.valueMicros)); }));
    }
    void Listen(NativeAdLoader& loader) {
        subscriptions.push_back(loader.loaded.Subscribe([this](const std::shared_ptr<NativeAd>& ad) {
            // Shares ownership of the ad, so it stays usable after the report and after the test
            // lets go of its loader.
            native = ad;
            Hear("loaded");
        }));
        subscriptions.push_back(loader.failedToLoad.Subscribe([this](const std::string& m) { Hear("failed: " + m); }));
        subscriptions.push_back(loader.impression.Subscribe([this] { Hear("impression"); }));
        subscriptions.push_back(loader.clicked.Subscribe([this] { Hear("clicked"); }));
        subscriptions.push_back(loader.opening.Subscribe([this] { Hear("opening"); }));
    }

    SimulatedMobileAds& ads = sdks.mobileAds;
    SimulationSettings& settings = sdks.context.settings();
    std::shared_ptr<NativeAd> native;
};

TEST_F(MobileAds, InitialisationAnswersEachCallAfterItsDelayUnlessWithdrawn) {
    ads.script().initDelay = TicksFromSeconds(0.5);
    subscriptions.push_back(Ask([&] { return ads.Initialize([this] { Hear("kept"); }); }));
    Subscription withdrawn = Ask([&] { return ads.Initialize([this] { Hear("withdrawn"); }); });
    // Withdraws one of two pending answers. The other must still come, and this one must not.
    withdrawn.Reset();
    // Half a second is 30 frames: nothing may be heard after 29, and the next frame brings the
    // answer.
    Frames(29);
    EXPECT_TRUE(heard.empty());
    Frame();
    EXPECT_EQ(Take(), (Lines{"kept"}));
    EXPECT_TRUE(ads.isInitialized());
}

// ---------------------------------------------------------------- app-open and interstitial ads

// The two full-screen formats of the mobile ads SDK share their scripting and their reports.
struct FullScreenCase {
    const char* name;
    std::string unit;
    CardKind card;
    std::string call;    // the record's name for the ad's calls
    std::string report;  // and for its reports
    bool interstitial;
};

class MobileFullScreen : public MobileAds, public ::testing::WithParamInterface<FullScreenCase> {
protected:
    const std::string& Unit() const { return GetParam().unit; }
    // Returns a reference, so a test can change the script between two loads of the same unit.
    AdUnitScript& Script() { return ads.unit(Unit()); }

    // Loads an ad of the format and runs a frame for the answer.
    std::shared_ptr<FullScreenAd> Load() {
        // The answer writes to this local by reference, so it has to come during the frame below.
        // It stays null when the load fails.
        std::shared_ptr<FullScreenAd> loaded;
        auto done = [this, &loaded](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
            // The error is read just when there is no ad, so a failed load must always bring one.
            Hear(ad ? "loaded" : "load failed: " + error->message);
            loaded = std::move(ad);
        };
        subscriptions.push_back(Ask([&] {
            return GetParam().interstitial ? ads.LoadInterstitialAd(Unit(), done) : ads.LoadAppOpenAd(Unit(), done);
        }));
        Frame();
        return loaded;
    }
};

TEST_P(MobileFullScreen, AnAdShowsOnceAsAPausingCardAndClosesOnThePress) {
    Script().revenue = 0.004;
    auto ad = Load();
    ASSERT_TRUE(ad);
    EXPECT_EQ(Take(), (Lines{"loaded"}));
    EXPECT_TRUE(ad->CanShow());
    Listen(*ad);

    // Showing is asynchronous too: `opened` may not arrive inside the call, yet `CanShow` is false
    // as soon as it returns.
    Ask([&] { ad->Show(); });
    EXPECT_FALSE(ad->CanShow());
    Frame();
    // The scripted revenue of 0.004 times 1,000,000 gives 4000 micros.
    EXPECT_EQ(Take(), (Lines{"opened", "paid 4000"}));
    EXPECT_TRUE(world.applicationPaused());
    ASSERT_TRUE(sdks.screen().card());
    EXPECT_EQ(sdks.screen().card()->kind, GetParam().card);

    Seconds(1);
    EXPECT_TRUE(sdks.screen().PressClose());
    Frame();
    EXPECT_EQ(Take(), (Lines{"closed"}));
    EXPECT_FALSE(world.applicationPaused());

    // The second `Show` is recorded as a call and answered with a failure, so the log holds two
    // calls but a single `opened` report.
    ad->Show();
    Frame();
    EXPECT_EQ(Take(), (Lines{"failed: The ad was already shown"}));
    EXPECT_EQ(ads.log().CountCalls(GetParam().call + ".Show"), 2u);
    EXPECT_EQ(ads.log().CountReports(GetParam().report + ".opened"), 1u);
}

TEST_P(MobileFullScreen, FailuresOfLoadDisplayAndShowability) {
    Script().fill = false;
    Script().noFillError.message = "no fill here";
    EXPECT_FALSE(Load());
    EXPECT_EQ(Take(), (Lines{"load failed: no fill here"}));

    // The unit now fills but cannot display: the load succeeds and the failure appears at `Show`,
    // without a card or a pause.
    Script().fill = true;
    Script().displays = false;
    Script().displayError.message = "could not open";
    auto ad = Load();
    Take();
    Listen(*ad);
    ad->Show();
    Frame();
    EXPECT_EQ(Take(), (Lines{"failed: could not open"}));
    EXPECT_FALSE(world.applicationPaused());
    EXPECT_FALSE(sdks.screen().card());

    // Here the load still yields an ad, and it is the ad itself that says it cannot be shown.
    Script().canShow = false;
    auto refused = Load();
    EXPECT_FALSE(refused->CanShow());
}

TEST_P(MobileFullScreen, ADestroyedAdReportsNothingButItsCloseStillResumesTheApplication) {
    auto ad = Load();
    Take();
    Listen(*ad);
    ad->Show();
    Frame();
    EXPECT_EQ(Take(), (Lines{"opened", "paid 2500"}));
    // Destroyed while its card is still open. The handlers stay subscribed but hear no `closed`,
    // while the press must still end the pause, or the application would remain stopped.
    ad->Destroy();
    Seconds(1);
    sdks.screen().PressClose();
    Frame();
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(world.applicationPaused());
}

TEST_P(MobileFullScreen, EachFillHasItsOwnResponseInfoNamingTheNetworkButNotTheUnit) {
    Script().networkName = "Back-fill Exchange";
    auto first = Load();
    auto second = Load();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->responseInfo().find(Unit()), std::string::npos);
    EXPECT_NE(first->responseInfo().find("Back-fill Exchange"), std::string::npos);
    // Both loads use the same unit and script, so the info must contain something particular to
    // each fill.
    EXPECT_NE(first->responseInfo(), second->responseInfo());
}

// Runs each `MobileFullScreen` test once per format. The lambda supplies the end of the test's
// name, which GoogleTest requires to be unique and limited to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Formats, MobileFullScreen,
                         ::testing::Values(FullScreenCase{"AppOpen", kAppOpen, CardKind::AppOpen, "AppOpenAd", "appOpen", false},
                                           FullScreenCase{"Interstitial", kInterstitial, CardKind::Interstitial,
                                                          "InterstitialAd", "interstitialAd", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- native ads

TEST_F(MobileAds, ANativeAdCarriesItsAssetsAndCountsImpressionAndClicksOnRegisteredObjects) {
    ads.unit(kNative).native.headline = "Build a castle";
    auto loader = Ask([&] { return ads.CreateNativeAdLoader(kNative); });
    Listen(*loader);
    Ask([&] { loader->Load(); });
    loader.reset();  // the load holds its loader until it reports
    Frame();
    EXPECT_EQ(Take(), (Lines{"loaded"}));
    ASSERT_TRUE(native);
    EXPECT_EQ(native->headline(), "Build a castle");
    EXPECT_EQ(native->images().size(), 1u);
    ASSERT_TRUE(native->icon());

    engine::GameObject& icon = world.CreateObject("icon");
    engine::GameObject& cta = world.CreateObject("cta");
    engine::GameObject& other = world.CreateObject("other");
    native->Register(NativeAsset::Icon, icon);
    // Images are registered as a list of objects, and each of them then counts as part of the ad
    // for clicks, as `cta` does below.
    native->RegisterImages({&cta});
    Frame();
    EXPECT_EQ(Take(), (Lines{"impression"})) << "once, however many objects are registered";

    // An object that was never registered belongs to no ad, so the click is refused and nothing is
    // reported.
    EXPECT_FALSE(ads.ClickNativeAsset(other));
    EXPECT_TRUE(Ask([&] { return ads.ClickNativeAsset(cta); }));
    Frame();
    EXPECT_EQ(Take(), (Lines{"clicked", "opening"}));

    EXPECT_EQ(ads.LiveNativeAds().size(), 1u);
    // Destroying ends the ad at once although `native` still holds it: it leaves the live list and
    // its objects no longer take clicks.
    native->Destroy();
    EXPECT_TRUE(ads.LiveNativeAds().empty());
    EXPECT_FALSE(ads.ClickNativeAsset(cta));
}

TEST_F(MobileAds, ANativeLoadWithoutFillReportsTheNetworksMessage) {
    ads.unit(kNative).fill = false;
    ads.unit(kNative).noFillError.message = "No fill.";
    // The report now starts on a worker thread. The handler must still run on the main thread,
    // which `Hear` notes and `TearDown` checks, while the log remembers where the report came
    // from.
    ads.unit(kNative).reportsFromWorker = true;
    auto loader = ads.CreateNativeAdLoader(kNative);
    Listen(*loader);
    loader->Load();
    Frame();
    EXPECT_EQ(Take(), (Lines{"failed: No fill."}));
    EXPECT_TRUE(ads.log().Reports("native.failedToLoad")[0].fromWorker);
}

} // namespace
