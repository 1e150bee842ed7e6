/*
 * Covers the gate that spaces out interstitials, a policy that alternates between two show types,
 * and the fade to opaque that precedes a scene change. The gate is a static flag: a capping
 * component opens it at its start, closes it after a show and reopens it from a timed routine.
 * That routine and the fade both run on game time, so the tests move them with Seconds and stop
 * them with the time scale.
 */
#include "ServicesFixture.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/services/ads/AdsFadeIn.h"
#include "game/services/ads/AdsShow.h"

namespace {

using namespace services_test;

class Capping : public ServicesTest {
protected:
    // Sets the time before the first frame and returns with the gate open, the state from which
    // Capping() can be seen to close it.
    AdsCapping& StartCapping(int seconds) {
        AdsCapping& capping = Make<AdsCapping>("capping");
        capping.Time = seconds;
        Frame();  // its start opens the gate
        return capping;
    }
};

TEST_F(Capping, TheGateOpensAtTheFirstFrameAndAShownInterstitialClosesItForItsTime) {
    AdsCapping& capping = Make<AdsCapping>("capping");
    EXPECT_EQ(capping.Time, 30) << "from the settings";
    EXPECT_FALSE(AdsCapping::IsCanShowInter) << "closed when the program starts";
    Frame();
    EXPECT_TRUE(AdsCapping::IsCanShowInter);
    capping.Capping();
    EXPECT_FALSE(AdsCapping::IsCanShowInter);
    // 29.9 seconds is just short of the 30 second wait, and 0.2 more brings it to 30.1.
    Seconds(29.9);
    EXPECT_FALSE(AdsCapping::IsCanShowInter);
    Seconds(0.2);
    EXPECT_TRUE(AdsCapping::IsCanShowInter);
}

// Even a wait of zero goes through the routine, so the gate is closed for the rest of the current
// frame.
TEST_F(Capping, ZeroSecondsReopensTheGateOneFrameLater) {
    AdsCapping& capping = StartCapping(0);
    capping.Capping();
    EXPECT_FALSE(AdsCapping::IsCanShowInter);
    Frame();
    EXPECT_TRUE(AdsCapping::IsCanShowInter);
}

TEST_F(Capping, TheWaitIsGameTimeSoItStandsStillWhileTimeIsStopped) {
    AdsCapping& capping = StartCapping(5);
    capping.Capping();
    world.SetTimeScale(0.0);
    // Sixty seconds of frames at time scale 0 count as no time at all against the 5 second wait.
    Seconds(60);
    EXPECT_FALSE(AdsCapping::IsCanShowInter);
    world.SetTimeScale(1.0);
    Seconds(5.1);
    EXPECT_TRUE(AdsCapping::IsCanShowInter);
}

TEST_F(Capping, IgnoringNeverClosesAndResettingReopensAtOnce) {
    AdsCapping& capping = StartCapping(30);
    capping.IsIgnore = true;
    capping.Capping();
    EXPECT_TRUE(AdsCapping::IsCanShowInter);
    capping.IsIgnore = false;
    capping.Capping();
    capping.ResetCapping();
    EXPECT_TRUE(AdsCapping::IsCanShowInter);
    // The routine has to stop as well. Left running, it could reopen the gate in the middle of a
    // later capping.
    EXPECT_FALSE(capping.IsRunning("CappingRoutine"));
}

// The flag is static and outlives the scene, but the routine belongs to a component and does not.
// With no capping component in the new scene, nothing opens the gate again.
TEST_F(Capping, ASceneWithoutCappingEnteredWhileClosedStaysClosed) {
    AdsCapping& capping = StartCapping(30);
    capping.Capping();
    DefineScene("NoCapping", [](engine::GameObject&) {});
    ChangeScene("NoCapping");
    Seconds(60);
    EXPECT_FALSE(AdsCapping::IsCanShowInter) << "the routine that would reopen it ended with its scene";
}

TEST_F(Capping, ARemoteCappingValueReachesTimeOnlyWhenListening) {
    AdsCapping& listening = Make<AdsCapping>("listening");
    listening.IsRemote = true;
    AdsCapping& deaf = Make<AdsCapping>("deaf");
    // Both components get their first frame before the value is sent, so the difference between
    // them comes from IsRemote alone.
    Frame();
    RemoteServicesExecute::Instance()->OnTimeCappingInter.Invoke(12);
    EXPECT_EQ(listening.Time, 12);
    EXPECT_EQ(deaf.Time, 30);
}

// Follows the type through its turns: Event with false moves to Direct, then Direct with true
// moves back to Event and marks a show as due. While that mark is set, further calls change
// nothing; ResetInterspersed removes it.
TEST_F(Capping, TheInterspersedPolicyOnlyFlipsItsFlags) {
    // Set by hand, as no capping component is created here to open the gate.
    AdsCapping::IsCanShowInter = true;
    AdsShow& policy = Make<AdsShow>("policy");
    policy.Type = AdsShowType::Interspersed;
    Frame();
    EXPECT_EQ(policy._typeInterspersed, AdsShowType::Event);
    policy.ShowInterInterspersed(AdsShowType::Event, false);
    EXPECT_EQ(policy._typeInterspersed, AdsShowType::Direct);
    policy.ShowInterInterspersed(AdsShowType::Direct, true);
    EXPECT_EQ(policy._typeInterspersed, AdsShowType::Event);
    EXPECT_TRUE(policy._isShowInterspersed);
    policy.ShowInterInterspersed(AdsShowType::Event, false);
    EXPECT_EQ(policy._typeInterspersed, AdsShowType::Event) << "nothing changes once an interspersed show is due";
    policy.ResetInterspersed();
    EXPECT_FALSE(policy._isShowInterspersed);
}

// ---------------------------------------------------------------- the fade before a scene change

class Fade : public ServicesTest {
protected:
    // The image starts transparent on an inactive object, so Show has to switch the object on as
    // well as fade it.
    Fade() {
        engine::GameObject& object = world.CreateObject("fade");
        image = &object.AddComponent<engine::Image>();
        image->color = glm::vec4(0.0f, 0.0f, 0.0f, 0.0f);
        object.SetActive(false);
        fade = &Make<AdsFadeIn>("fader");
        fade->Fade = image;
    }
    engine::Image* image = nullptr;
    AdsFadeIn* fade = nullptr;
};

TEST_F(Fade, ShowActivatesTheImageFadesItToOpaqueInOneSecondAndThenCallsBack) {
    int done = 0;
    fade->Show([&] { ++done; });
    EXPECT_TRUE(image->gameObject().activeSelf());
    // Halfway through, alpha must lie strictly between 0 and 1, which rules out a jump at either
    // end. The next 0.55 seconds bring the total to 1.05, past the end of the fade.
    Seconds(0.5);
    EXPECT_GT(image->color.a, 0.0f);
    EXPECT_LT(image->color.a, 1.0f);
    EXPECT_EQ(done, 0);
    Seconds(0.55);
    EXPECT_EQ(image->color.a, 1.0f);
    EXPECT_EQ(done, 1);
    // The extra two seconds would expose a callback that runs a second time.
    Seconds(2);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(image->gameObject().activeSelf()) << "the opaque image stays until its scene ends";
}

TEST_F(Fade, TheFadeStandsStillWhileGameTimeIsStopped) {
    int done = 0;
    fade->Show([&] { ++done; });
    world.SetTimeScale(0.0);
    Seconds(5);
    EXPECT_EQ(done, 0);
    world.SetTimeScale(1.0);
    Seconds(1.1);
    EXPECT_EQ(done, 1);
}

// Later shows must not swallow the callback of an earlier one, since a caller may be waiting on
// it. The second and third start at 0.3 seconds, and 1.1 more is enough for all of them to end.
TEST_F(Fade, TwoShowsInARowBothCompleteAndShowWithoutACallbackStillFades) {
    int first = 0, second = 0;
    fade->Show([&] { ++first; });
    Seconds(0.3);
    fade->Show([&] { ++second; });
    fade->Show(nullptr);
    Seconds(1.1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(image->color.a, 1.0f);
}

// The callback runs inside Show itself, before any frame, and a warning reports the missing image.
TEST_F(Fade, AFadeWithoutAnImageGoesOnAtOnce) {
    AdsFadeIn& bare = Make<AdsFadeIn>("bare");
    int done = 0;
    bare.Show([&] { ++done; });
    EXPECT_EQ(done, 1) << "a scene without a fade image must not hold up the scene change behind it";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "has no Fade image"));
}

} // namespace
