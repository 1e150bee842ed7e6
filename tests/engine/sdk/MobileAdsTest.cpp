#include "SdkFixture.h"

#include "engine/core/GameObject.h"

namespace {

using namespace engine::sdk;
using test::Lines;
using test::TicksFromSeconds;

const std::string kAppOpen = "app-open-unit";
const std::string kNative = "native-unit";

class MobileAds : public test::SdkTest {
protected:
    MobileAds() {
        ads.units().defaults().loadDelay = 0;
        settings.cardCountdown = TicksFromSeconds(1);
    }

    // Loads an app-open ad and runs a frame for the answer.
    std::shared_ptr<AppOpenAd> LoadAppOpen() {
        std::shared_ptr<AppOpenAd> loaded;
        subscriptions.push_back(Ask([&] {
            return ads.LoadAppOpenAd(kAppOpen, [this, &loaded](std::shared_ptr<AppOpenAd> ad, std::optional<AdError> error) {
                Hear(ad ? "loaded" : "load failed: " + error->message);
                loaded = std::move(ad);
            });
        }));
        Frame();
        return loaded;
    }
    void Listen(AppOpenAd& ad) {
        subscriptions.push_back(ad.opened.Subscribe([this] { Hear("opened"); }));
        subscriptions.push_back(ad.closed.Subscribe([this] { Hear("closed"); }));
        subscriptions.push_back(ad.failedToOpen.Subscribe([this](const AdError& e) { Hear("failed: " + e.message); }));
        subscriptions.push_back(ad.paid.Subscribe([this](const AdValue& v) { Hear("paid " + std::to_string(v.valueMicros)); }));
    }
    void Listen(NativeAdLoader& loader) {
        subscriptions.push_back(loader.loaded.Subscribe([this](const std::shared_ptr<NativeAd>& ad) {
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
    withdrawn.Reset();
    Frames(29);
    EXPECT_TRUE(heard.empty());
    Frame();
    EXPECT_EQ(Take(), (Lines{"kept"}));
    EXPECT_TRUE(ads.isInitialized());
}

TEST_F(MobileAds, AppOpenAdShowsOnceAsAPausingCardAndClosesOnThePress) {
    ads.unit(kAppOpen).revenue = 0.004;
    auto ad = LoadAppOpen();
    ASSERT_TRUE(ad);
    EXPECT_EQ(Take(), (Lines{"loaded"}));
    EXPECT_TRUE(ad->CanShow());
    Listen(*ad);

    Ask([&] { ad->Show(); });
    EXPECT_FALSE(ad->CanShow());
    Frame();
    EXPECT_EQ(Take(), (Lines{"opened", "paid 4000"}));
    EXPECT_TRUE(world.applicationPaused());
    ASSERT_TRUE(sdks.screen().card());
    EXPECT_EQ(sdks.screen().card()->kind, CardKind::AppOpen);

    Seconds(1);
    EXPECT_TRUE(sdks.screen().PressClose());
    Frame();
    EXPECT_EQ(Take(), (Lines{"closed"}));
    EXPECT_FALSE(world.applicationPaused());

    ad->Show();
    Frame();
    EXPECT_EQ(Take(), (Lines{"failed: The ad was already shown"}));
}

TEST_F(MobileAds, AppOpenFailuresOfLoadDisplayAndShowability) {
    ads.unit(kAppOpen).fill = false;
    ads.unit(kAppOpen).noFillError.message = "no fill here";
    EXPECT_FALSE(LoadAppOpen());
    EXPECT_EQ(Take(), (Lines{"load failed: no fill here"}));

    ads.unit(kAppOpen).fill = true;
    ads.unit(kAppOpen).displays = false;
    ads.unit(kAppOpen).displayError.message = "could not open";
    auto ad = LoadAppOpen();
    Take();
    Listen(*ad);
    ad->Show();
    Frame();
    EXPECT_EQ(Take(), (Lines{"failed: could not open"}));
    EXPECT_FALSE(world.applicationPaused());
    EXPECT_FALSE(sdks.screen().card());

    ads.unit(kAppOpen).canShow = false;
    auto refused = LoadAppOpen();
    EXPECT_FALSE(refused->CanShow());
}

TEST_F(MobileAds, ADestroyedAppOpenAdReportsNothingButItsCloseStillResumesTheApplication) {
    auto ad = LoadAppOpen();
    Take();
    Listen(*ad);
    ad->Show();
    Frame();
    EXPECT_EQ(Take(), (Lines{"opened", "paid 2500"}));
    ad->Destroy();
    Seconds(1);
    sdks.screen().PressClose();
    Frame();
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(world.applicationPaused());
}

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
    native->RegisterImages({&cta});
    Frame();
    EXPECT_EQ(Take(), (Lines{"impression"})) << "once, however many objects are registered";

    EXPECT_FALSE(ads.ClickNativeAsset(other));
    EXPECT_TRUE(Ask([&] { return ads.ClickNativeAsset(cta); }));
    Frame();
    EXPECT_EQ(Take(), (Lines{"clicked", "opening"}));

    EXPECT_EQ(ads.LiveNativeAds().size(), 1u);
    native->Destroy();
    EXPECT_TRUE(ads.LiveNativeAds().empty());
    EXPECT_FALSE(ads.ClickNativeAsset(cta));
}

TEST_F(MobileAds, ANativeLoadWithoutFillReportsTheNetworksMessage) {
    ads.unit(kNative).fill = false;
    ads.unit(kNative).noFillError.message = "No fill.";
    ads.unit(kNative).reportsFromWorker = true;
    auto loader = ads.CreateNativeAdLoader(kNative);
    Listen(*loader);
    loader->Load();
    Frame();
    EXPECT_EQ(Take(), (Lines{"failed: No fill."}));
    EXPECT_TRUE(ads.log().Reports("native.failedToLoad")[0].fromWorker);
}

} // namespace
