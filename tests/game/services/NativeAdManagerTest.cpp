/*
 * Checks the classes around the native ad card: AdNativeManager, which loads the ads;
 * NativeAdFullManager with AdsNativeSwitchApp, which show a card when the game is resumed;
 * AdsNativeExecute, which keeps its object across scenes; and NativeAdUiElementHandler, an ad
 * inside a layout. A resume waits 0.2 s of real time, then either shows the resume card or, half a
 * second later, clears the flag that says an ad is showing. The game-open count, the remote
 * switch, the splash scene and cards already opening decide which. State shared between objects
 * sits in statics and PlayerPrefs, so the tests set it explicitly.
 */
#include "NativeFixture.h"

#include "engine/ui/RectTransform.h"
#include "game/services/ads/AdsNativeExecute.h"
#include "game/services/ads/AdsNativeSwitchApp.h"
#include "game/services/ads/NativeAdUiElementHandler.h"

namespace {

using namespace services_test;

// ---------------------------------------------------------------- the loader

TEST_F(NativeTest, TheLoaderStartsTheMobileAdsSdkWhenItIsCreated) {
    Make<AdNativeManager>("loader");
    EXPECT_EQ(sdks.mobileAds.log().CountCalls("Initialize"), 1u);
}

TEST_F(NativeTest, LoadsAnswerWithTheirOwnCallbacksAndLinesThatNameTheFieldNotTheId) {
    AdNativeManager& loader = Make<AdNativeManager>("loader");
    // Only the medium unit has no ad, so one load succeeds and one fails; each must reach its own
    // pair of callbacks and not the other's.
    sdks.mobileAds.unit(loader.adUnitId_medium).fill = false;
    Lines heard;
    loader.LoadAd(loader.adUnitId_high, [&](AdNativeManager::NativeAdPtr ad) { heard.push_back("loaded " + ad->adUnitId()); },
                  [&] { heard.push_back("failed high"); });
    loader.LoadAd(loader.adUnitId_medium, [&](AdNativeManager::NativeAdPtr) { heard.push_back("loaded medium"); },
                  [&] { heard.push_back("failed medium"); });
    EXPECT_TRUE(heard.empty()) << "never inside the call";
    Frame();
    EXPECT_EQ(heard, (Lines{"loaded test-native-high-unit", "failed medium"}));
    EXPECT_TRUE(HasDebugLine("[adUnitId_high] Loaded thành công!"));
    EXPECT_TRUE(HasDebugLine("[adUnitId_medium] Error: No fill"));
    // The unit ids used here share the prefix test-native, so searching for it in the debug lines
    // and in the log finds any id that was written out.
    for (const auto& text : DebugTexts()) EXPECT_EQ(text.find("test-native"), std::string::npos) << text;
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("test-native"), std::string::npos) << line.text;
}

TEST_F(NativeTest, ALoadStartedInOneSceneStillAnswersARequesterThatLivesOn) {
    // A one-second load is still under way when the scene changes. The card hangs under the kept
    // object, so it survives while the loader that made the request does not.
    sdks.mobileAds.units().defaults().loadDelay = TicksFromSeconds(1);
    engine::GameObject& kept = world.CreateObject("kept");
    world.KeepAcrossScenes(kept);
    NativeCard card(world, "kept card", false);
    card.root->SetParent(&kept, false);
    card.Enable();
    DefineScene("Next", [](engine::GameObject&) {});
    ChangeScene("Next");  // the loader of the first scene is gone
    Seconds(1.1);
    EXPECT_TRUE(card.handler->GetCachedAd(NativeAdFullHandler::NativeAdTier::High));
    // The answer has to clear the loading mark as well as fill the slot.
    EXPECT_FALSE(card.handler->IsTierLoading(NativeAdFullHandler::NativeAdTier::High));
}

// ---------------------------------------------------------------- the manager and the resume card

class ResumeCard : public NativeTest {
protected:
    // The manager with both handlers, started as the `count`-th start of the game.
    void Start(int startsBefore, bool withResumeHandler = true) {
        // Stored before the manager exists, because its start adds one: Start(0) plays the first
        // opening of the game and Start(1) the second.
        engine::PlayerPrefs::SetInt("GameOpenCount", startsBefore);
        afterAd.Enable();
        resume.Enable();
        manager = &Make<NativeAdFullManager>("native manager");
        manager->nativeAdHandler = afterAd.handler;
        if (withResumeHandler) manager->nativeAdAppOpenHandler = resume.handler;
        Make<AdsNativeSwitchApp>("switch app");
        Frames(2);
    }

    NativeCard afterAd{world, "after ad", false};
    NativeCard resume{world, "resume", true};
    NativeAdFullManager* manager = nullptr;
};

TEST_F(ResumeCard, EveryStartOfTheManagerCountsAGameOpen) {
    Start(0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GameOpenCount"), 1);
    EXPECT_FALSE(engine::PlayerPrefs::Store().IsDirty()) << "flushed at once";
}

TEST_F(ResumeCard, OnTheFirstStartAResumeShowsNoCardAndClearsTheAdFlagHalfASecondLater) {
    Start(0);
    AdsManager::IsAdShowing = true;
    Resume();
    Seconds(0.25);
    EXPECT_TRUE(HasDebugLine("Check aoa native ad!!! :False - False"));
    EXPECT_FALSE(resume.OnScreen());
    EXPECT_TRUE(AdsManager::IsAdShowing);
    // Makes 0.75 s since the resume, past the 0.2 s wait plus the half second before the flag is
    // cleared. At 0.25 s the flag was still set.
    Seconds(0.5);
    EXPECT_FALSE(AdsManager::IsAdShowing);
}

TEST_F(ResumeCard, FromTheSecondStartOnAResumeShowsTheResumeCard) {
    Start(1);
    Resume();
    Seconds(0.15);
    EXPECT_FALSE(resume.OnScreen()) << "0.2 s of real time first";
    Seconds(0.1);
    EXPECT_TRUE(HasDebugLine("Showing aoa native ad..."));
    EXPECT_TRUE(resume.OnScreen());
    EXPECT_FALSE(afterAd.OnScreen());
}

TEST_F(ResumeCard, TheWaitIsRealTimeSoItRunsWhileGameTimeIsStopped) {
    Start(1);
    world.SetTimeScale(0.0);
    Resume();
    Seconds(0.25);
    EXPECT_TRUE(resume.OnScreen());
}

TEST_F(ResumeCard, AResumeAfterAMediationAdShowsNoCard) {
    Start(3);
    // The count of opens would allow a card here, so the flag is the only thing that holds it
    // back.
    AdsManager::IsAdShowing = true;
    Resume();
    Seconds(0.25);
    EXPECT_FALSE(resume.OnScreen());
    Seconds(0.5);
    EXPECT_FALSE(AdsManager::IsAdShowing);
}

TEST_F(ResumeCard, AResumeWhileEitherCardIsOpeningShowsNoSecondCard) {
    for (bool endCardUp : {true, false}) {
        NativeCard& open = endCardUp ? afterAd : resume;
        // The manager is started once, in the first pass, and both passes share it.
        if (!manager) Start(3);
        open.handler->closeButtonDelay = 0;
        if (endCardUp) open.handler->Show(nullptr, nullptr);
        else open.handler->ShowAppOpen(nullptr, nullptr);
        // Debug lines pile up over both passes, so the count is compared with the one before this
        // resume and not with 0.
        const std::size_t shows = CountDebug("Showing aoa native ad...");
        Resume();
        Seconds(0.25);
        EXPECT_EQ(CountDebug("Showing aoa native ad..."), shows) << (endCardUp ? "end card" : "resume card");
        open.handler->OnClickClose();
        // Lets the closed card reload its tier and any delayed clearing of the flag pass before
        // the other card is tried.
        Seconds(2.5);
    }
}

TEST_F(ResumeCard, AResumeInTheSplashSceneDoesNothing) {
    Start(3);
    engine::GameObject& kept = manager->gameObject();
    // The manager and both cards are carried over, and the splash scene brings its own switch
    // component, so the scene is the only reason left for not showing a card.
    world.KeepAcrossScenes(kept);
    world.KeepAcrossScenes(*afterAd.root);
    world.KeepAcrossScenes(*resume.root);
    DefineScene("SplashScene", [](engine::GameObject& root) { root.AddComponent<AdsNativeSwitchApp>(); });
    ChangeScene("SplashScene");
    debug.clear();
    Resume();
    Seconds(0.5);
    EXPECT_TRUE(debug.empty());
    EXPECT_FALSE(resume.OnScreen());
}

TEST_F(ResumeCard, WithAppOpenAdsSwitchedOffAResumeWritesNothingAndResetsNothing) {
    Start(3);
    RemoteServicesExecute::RemoteData.show_app_open_ad = 0;
    AdsManager::IsAdShowing = true;
    debug.clear();
    Resume();
    // Well past the 0.7 s at which the flag would otherwise be cleared. With the remote switch off
    // the resume is dropped before that step.
    Seconds(1);
    EXPECT_TRUE(debug.empty());
    EXPECT_TRUE(AdsManager::IsAdShowing);
}

TEST_F(ResumeCard, SeveralResumesWithinTheWaitAskOnce) {
    Start(3);
    Resume();
    // Three frames are 0.05 s, so the resumes come at 0, 0.05 and 0.1 s, all inside the 0.2 s wait
    // of the first, and a single check follows.
    Frames(3);
    Resume();
    Frames(3);
    Resume();
    Seconds(0.5);
    EXPECT_EQ(CountDebug("Check aoa native ad!!! :False - False"), 1u);
}

TEST_F(ResumeCard, AManagerMissingAHandlerOnlyResetsTheAdFlag) {
    // Only the end card's handler is set. The flag is still cleared, but the check that would
    // write its line is not reached.
    Start(3, false);
    AdsManager::IsAdShowing = true;
    Resume();
    Seconds(0.8);
    EXPECT_FALSE(AdsManager::IsAdShowing);
    for (const auto& text : DebugTexts()) EXPECT_EQ(text.find("Check aoa"), std::string::npos);
}

TEST_F(ResumeCard, TheSwitchCanBeOff) {
    Start(3);
    world.FindFirst<AdsNativeSwitchApp>()->IsOff = true;
    Resume();
    Seconds(0.5);
    EXPECT_FALSE(resume.OnScreen());
}

// ---------------------------------------------------------------- keeping the native-ad object

TEST_F(NativeTest, OnlyTheFirstHolderIsKeptAcrossScenesAndEachSwitchesItsAdOnAfterTwoSeconds) {
    engine::GameObject& holder = world.CreateObject("holder");
    engine::GameObject& ad = world.CreateObject("native ad", &holder);
    ad.SetActive(false);
    AdsNativeExecute& first = holder.AddComponent<AdsNativeExecute>();
    // Assigned after the component has already started, which is early enough because the ad is
    // switched on only two seconds later.
    first.nativeAd = &ad;
    EXPECT_TRUE(AdsNativeExecute::IsInit);
    Seconds(1.9);
    EXPECT_FALSE(ad.activeSelf());
    Seconds(0.2);
    EXPECT_TRUE(ad.activeSelf());

    DefineScene("Next", [](engine::GameObject& root) { root.AddComponent<AdsNativeExecute>(); });
    ChangeScene("Next");
    EXPECT_NE(world.FindObject("holder"), nullptr) << "kept";
    // Two scene changes create two more holders. If each were kept there would be 3 by now; the
    // count of 2 shows that the first scene's own holder went with it.
    ChangeScene("Next");
    EXPECT_EQ(world.FindAll<AdsNativeExecute>().size(), 2u) << "the kept one and the scene's own, which is not kept";
}

// ---------------------------------------------------------------- the in-layout native ad

class LayoutAd : public NativeTest {
protected:
    LayoutAd() {
        object = &world.CreateObject("layout ad");
        // Inactive while it is put together, so that nothing loads until a test has set up the
        // unit or the network and activates the object.
        object->SetActive(false);
        // The starting width of 300 is neither the hidden 0 nor the shown 800, so both changes of
        // width can be seen.
        engine::RequireRectTransform(*object).SetSizeDelta({300.0f, 120.0f});
        widget = &object->AddComponent<NativeAdUiElementHandler>();
        widget->headline = &world.CreateObject("headline", object).AddComponent<engine::Text>();
        widget->adIcon = &world.CreateObject("icon", object).AddComponent<engine::Image>();
    }
    engine::sdk::AdUnitScript& Unit() { return sdks.mobileAds.unit(Loader().adUnitId_element); }
    glm::vec2 Size() const { return engine::RequireRectTransform(*object).sizeDelta(); }
    float Scale() const { return object->transform().localScale().x; }

    engine::GameObject* object = nullptr;
    NativeAdUiElementHandler* widget = nullptr;
};

TEST_F(LayoutAd, StaysInvisibleUntilItsAdLoadsThenTakesItsFullWidth) {
    object->SetActive(true);
    EXPECT_EQ(Scale(), 0.0f);
    // Hidden means scale 0 and width 0, set during the enabling itself. The ad arrives in the next
    // frame, and only then does the width become 800.
    EXPECT_EQ(Size(), glm::vec2(0.0f, 120.0f)) << "the height stays";
    EXPECT_TRUE(widget->isLoading);
    EXPECT_TRUE(log.Contains("Started loading small native ad..."));
    Frame();
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_EQ(Size(), glm::vec2(800.0f, 120.0f));
    EXPECT_EQ(widget->headline->text, "Simulated native ad");
    EXPECT_EQ(widget->adIcon->sprite, "icon");
}

TEST_F(LayoutAd, AFailedLoadLeavesItHiddenAndTheNextEnablingTriesAgain) {
    Unit().fill = false;
    object->SetActive(true);
    Frame();
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_EQ(Size().x, 0.0f);
    EXPECT_FALSE(widget->isLoading);
    Unit().fill = true;
    // A failed load is not repeated by itself here; switching the object off and on is what asks
    // again, now with an ad available.
    object->SetActive(false);
    object->SetActive(true);
    Frame();
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_EQ(Size().x, 800.0f);
}

TEST_F(LayoutAd, WithoutNetworkItStaysHiddenAndLoadsNothing) {
    device->SetReachability(engine::NetworkReachability::NotReachable);
    object->SetActive(true);
    Frames(3);
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_EQ(sdks.mobileAds.log().CountCalls("NativeAdLoader.Load"), 0u);
}

TEST_F(LayoutAd, DisablingDestroysItsAdAndEnablingLoadsAFreshOne) {
    object->SetActive(true);
    Frame();
    // This ad was already held, so disabling destroys it and the next enabling has to load again,
    // making 2 loads.
    object->SetActive(false);
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_FALSE(widget->currentAd);
    EXPECT_EQ(sdks.mobileAds.LiveNativeAds().size(), 0u);
    object->SetActive(true);
    Frame();
    EXPECT_EQ(sdks.mobileAds.log().CountCalls("NativeAdLoader.Load"), 2u);
    EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(LayoutAd, AnAdThatArrivesWhileDisabledIsShownAtTheNextEnabling) {
    Unit().loadDelay = TicksFromSeconds(1);
    object->SetActive(true);
    // Disabled with the load still under way. The request is not withdrawn, so the ad that arrives
    // is kept, and the next enabling shows it at once without playing a frame.
    object->SetActive(false);
    Seconds(1.1);
    EXPECT_TRUE(widget->currentAd) << "held";
    EXPECT_EQ(Scale(), 0.0f) << "not shown while disabled";
    object->SetActive(true);
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_EQ(Size().x, 800.0f);
    EXPECT_EQ(sdks.mobileAds.log().CountCalls("NativeAdLoader.Load"), 1u) << "no second load";
}

} // namespace
