#include "ServicesFixture.h"

#include "engine/content/SceneFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTypes.h"
#include "game/services/ads/AdsAppOpenAds.h"
#include "game/services/ads/AdsEndCardFlow.h"

namespace {

using namespace services_test;

// The scene of data/scenes/ResumePaths.json: the facade with its capping, the app-open ads, the
// native manager with the end card and the resume card (data/resources/NativeCard.json), and
// the native resume switch; on a device whose game has started once.
class ResumePaths : public ServicesTest {
protected:
    ResumePaths() {
        engine::RegisterUiTypes();
        sdks.context.settings().cardCountdown = 0;
        engine::Settings::Root();  // the shipped settings, read before the scene's own content root
        world.SetSceneLoader([](engine::World& w, engine::Scene& scene, const std::string& name, std::string& error) {
            engine::ContentRoot::Set(SERVICES_TEST_DATA);
            engine::Resources::ClearCache();
            const bool loaded = engine::LoadSceneFile(w, scene, name, error);
            engine::Resources::ClearCache();
            engine::ContentRoot::Set(MS_CONTENT_DIR);
            return loaded;
        });
        if (!world.LoadSceneNow("ResumePaths")) ADD_FAILURE() << world.lastSceneError();
        Frames(2);  // the SDKs start, the first ads load
    }

    NativeAdFullHandler& Card(const std::string& name) { return *world.FindObject(name)->GetComponent<NativeAdFullHandler>(); }
    engine::Button& CloseButton(const std::string& card) {
        return *world.FindObject(card)->Find("Close")->GetComponent<engine::Button>();
    }
    std::size_t AppOpenShows() const { return sdks.mobileAds.log().CountCalls("AppOpenAd.Show"); }
    // The player leaves the game and comes back.
    void ComeBack() {
        world.SetApplicationPaused(true);
        world.SetApplicationPaused(false);
    }
};

TEST_F(ResumePaths, TheReturnFromAnInterstitialWhoseEndCardStoppedGameTimeShowsNoAppOpenAd) {
    AdsAppOpenAds& appOpen = *AdsAppOpenAds::Instance();
    appOpen.PreloadAd();  // as the splash did
    Frames(2);
    ASSERT_TRUE(appOpen.IsAdAvailable());
    ASSERT_TRUE(AdsCapping::IsCanShowInter);
    NativeAdFullHandler& endCard = Card("End card");

    int continued = 0;
    AdsManager::Instance()->ShowInter(AdsEndCardFlow::ForInterstitial([&continued] { ++continued; }));
    ASSERT_TRUE(endCard._currentAd) << "the end card waits behind the interstitial";
    EXPECT_EQ(world.time().timeScale, 0.0);
    Frame();  // displayed
    ASSERT_TRUE(CloseCard());  // the interstitial closes: the game returns to the foreground
    Seconds(5);  // the player reads the end card while the native path clears the ad flag
    EXPECT_FALSE(AdsManager::IsAdShowing);
    EXPECT_EQ(AppOpenShows(), 0u);

    ASSERT_TRUE(CloseButton("End card").Press());
    EXPECT_EQ(world.time().timeScale, 1.0);
    Seconds(2);
    EXPECT_EQ(AppOpenShows(), 0u) << "no app-open ad after the interstitial";
    EXPECT_FALSE(sdks.screen().card());
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(Card("Resume card")._currentAd) << "nor the resume card on the first start";

    // A later return from outside the game shows the held ad.
    ComeBack();
    Seconds(1);
    EXPECT_EQ(AppOpenShows(), 1u);
}

} // namespace
