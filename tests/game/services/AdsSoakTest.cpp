/*
 * Runs thousands of random ad requests through the facade, its capping and the native end card,
 * and checks that a request is answered, continues its caller at most once and loses or repeats no
 * reward. The main loop draws new ad scripts, makes a request, closes whatever card is up and
 * settles the request after several quiet frames. A shared record per request collects what its
 * callbacks heard. The SDK's reward event is counted separately and compared with the grants.
 * Scene changes can strike at any frame, and requests they cut short face fewer checks.
 */
#include "NativeFixture.h"

#include "engine/platform/Random.h"
#include "game/services/ads/AdsEndCardFlow.h"

#include <memory>

namespace {

using namespace services_test;
using engine::sdk::RewardGrant;

// A long scripted run of the whole ad chain: the facade, its capping, and the native end card,
// in two scenes that take turns. Every unit's fill, display and reward timing, the thread its
// reports come from, and scene changes in the middle of requests are drawn from a seeded
// generator. One request is in flight at a time, as the game's popups ask.
class AdsSoak : public NativeTest {
protected:
    // The callbacks share ownership of this record, so a report that comes after the request has
    // settled still writes to its own record and not to the next one's.
    struct Request {
        int number = 0;
        bool rewarded = false;
        int rewardId = 0;
        int scene = 0;         // which scene change it was made after
        int continued = 0;     // the popup's flow went on
        int failed = 0;        // Failed reports heard
        int granted = 0;       // rewards the popup granted
        int delivered = 0;     // rewards the SDK reported while it was in flight
        int statuses = 0;
    };

    AdsSoak() {
        sdks.context.settings().cardCountdown = TicksFromSeconds(0.2);
        auto build = [this](engine::GameObject& root) {
            engine::World& w = world;
            root.AddComponent<AdsManager>();
            // Range leaves out its upper bound for integers, as the three-element array index in
            // Script shows. The period is therefore 0, 1 or 2 s, drawn again whenever a scene is
            // built.
            root.AddComponent<AdsCapping>().Time = random.Range(0, 3);
            engine::GameObject& card = w.CreateDetached("end card", &root);
            NativeAdFullHandler& handler = card.AddComponent<NativeAdFullHandler>();
            handler.closeButtonDelay = 0;
            // Gives 0 or 2 s.
            handler.showAdCappingTime = random.Range(0, 2) * 2.0f;
            handler.retryLoadDelay = 1;
            engine::GameObject& managerObject = w.CreateDetached("native manager", &root);
            managerObject.AddComponent<NativeAdFullManager>().nativeAdHandler = &handler;
        };
        DefineScene("A", build);
        DefineScene("B", build);
        // Listens to the SDK directly, beside the facade, so a reward the facade drops is still
        // counted here. Rewards arriving with no request in flight are ignored.
        rewards = sdks.mediation.rewardedEvents.rewardReceived.Subscribe(
            [this](const std::string&, const engine::sdk::Reward&, const engine::sdk::AdInfo&) {
                if (current) ++current->delivered;
            });
    }

    bool Chance(float p) { return random.Value() < p; }

    void ChangeSceneNow() {
        ++sceneChanges;
        // The run begins in A, so change 1 goes to B, change 2 to A, and so on. The counter rises
        // with the call, which marks a request already in flight as cut short.
        world.LoadScene(sceneChanges % 2 ? "B" : "A");
    }

    void Script() {
        // The ids come from the current scene's facade, so a scene must be loaded before this is
        // called.
        for (const std::string& unit : {AdsManager::Instance()->AdInterId, AdsManager::Instance()->AdRewardId}) {
            engine::sdk::AdUnitScript& script = sdks.mediation.unit(unit);
            script.fill = Chance(0.8f);
            script.loadDelay = TicksFromSeconds(random.Range(0.0f, 0.5f));
            script.displays = Chance(0.85f);
            script.reward = std::array{RewardGrant::AtCountdownEnd, RewardGrant::AfterClose, RewardGrant::Never}[random.Range(0, 3)];
            script.reportsFromWorker = Chance(0.3f);
        }
        auto& native = sdks.mobileAds.units().defaults();
        native.fill = Chance(0.7f);
        native.reportsFromWorker = Chance(0.3f);
        // All three units share one draw, so a draw of no fill leaves none of them able to supply
        // the end card.
        for (const char* unit : {"test-native-high-unit", "test-native-medium-unit", "test-native-all-price-unit"}) {
            sdks.mobileAds.unit(unit).fill = native.fill;
            sdks.mobileAds.unit(unit).reportsFromWorker = native.reportsFromWorker;
        }
        sdks.mediation.script().reportsFromWorker = Chance(0.3f);
        // Matters at the next start of the SDK, which comes with the facade of a later scene.
        sdks.mediation.script().initDelay = TicksFromSeconds(random.Range(0.0f, 1.0f));
    }

    void Ask() {
        auto request = std::make_shared<Request>();
        request->number = ++asked;
        request->rewarded = Chance(0.5f);
        request->rewardId = random.Range(1, 11);
        request->scene = sceneChanges;
        // Set before the request is made, so the reward listener can credit any reward the request
        // leads to.
        current = request;
        // Wraps a status flow so that the status is counted before it is passed on; the count
        // stands even where the flow does nothing with that status.
        auto note = [request](AdsStatusCallback flow) {
            return [request, flow = std::move(flow)](AdsStatusShowType status) {
                ++request->statuses;
                if (status == AdsStatusShowType::Failed) ++request->failed;
                flow(status);
            };
        };
        AdsManager* facade = AdsManager::Instance();
        if (request->rewarded) {
            facade->ShowRewardVideo(request->rewardId,
                                    AdsEndCardFlow::RewardFor(request->rewardId, [request] { ++request->granted; }),
                                    note(AdsEndCardFlow::ForRewarded([request] { ++request->continued; })));
        } else {
            facade->ShowInter(note(AdsEndCardFlow::ForInterstitial([request] { ++request->continued; })));
        }
    }

    bool NativeCardUp() const {
        // The scene may have no handler, so the pointer is tested before its current ad is read.
        NativeAdFullHandler* handler = NativeAdFullManager::FindEndCardHandler();
        return handler && handler->_currentAd;
    }
    bool Quiet() { return !sdks.screen().card() && !NativeCardUp() && !world.applicationPaused(); }

    // The first three checks hold for any request. The later ones apply only if the request's
    // scene is still the current one.
    void Settle(const Request& r) {
        SCOPED_TRACE("request " + std::to_string(r.number) + (r.rewarded ? " (rewarded)" : " (interstitial)"));
        EXPECT_LE(r.continued, 1) << "a request continues its caller's flow at most once";
        EXPECT_LE(r.granted, 1) << "no reward is granted twice";
        EXPECT_GE(r.statuses, 1) << "every request hears at least its first status at once";
        if (r.scene != sceneChanges) {
            ++outlived;
            return;  // its popup went with its scene
        }
        // A rewarded request may end in Failed without continuing, but an interstitial has to let
        // its caller go on even when no ad was shown.
        if (r.rewarded) {
            EXPECT_TRUE(r.continued == 1 || r.failed >= 1) << "answered";
        } else {
            EXPECT_EQ(r.continued, 1) << "answered";
        }
        // Equality catches both a lost reward and a grant the SDK never reported; with
        // RewardGrant::Never both counts are 0.
        EXPECT_EQ(r.granted, r.delivered) << "no reward lost";
        grants += r.granted;
    }

    // The fixed seed makes the draws repeatable. Adding, removing or reordering a draw shifts
    // those after it and gives a different run.
    engine::Random random{20260310};
    std::shared_ptr<Request> current;
    engine::sdk::Subscription rewards;
    int asked = 0, sceneChanges = 0, outlived = 0, grants = 0;
};

TEST_F(AdsSoak, ThousandsOfRequestsAreEachAnsweredOnceWithNoRewardTwiceAndNoneLost) {
    constexpr int kRequests = 2500;
    world.LoadSceneNow("A");
    Frames(3);
    int settled = 0;
    int quietFrames = 0;
    int framesInFlight = 0;
    while (settled < kRequests) {
        // While a request is in flight the test stops at the first condition and draws nothing,
        // which keeps to one request at a time.
        if (!current && Chance(0.5f)) {
            Script();
            Ask();
            framesInFlight = 0;
            quietFrames = 0;
        }
        // About one change in 250 frames, whether or not a request is in flight.
        if (Chance(0.004f)) ChangeSceneNow();
        Frame();
        // Pressed each frame without checking the result, since often there is no card that can be
        // closed yet.
        sdks.screen().PressClose();
        if (NativeCardUp() && Chance(0.3f)) NativeAdFullManager::FindEndCardHandler()->OnClickClose();
        if (!current) continue;
        ++framesInFlight;
        // Activity sets the count back to 0. Five quiet frames in a row leave time for a late
        // reward or an end card that follows the first ad.
        quietFrames = Quiet() ? quietFrames + 1 : 0;
        ASSERT_LT(framesInFlight, 60 * 60) << "request " << current->number << " never settled";
        if (quietFrames >= 5) {
            Settle(*current);
            // The EXPECT checks in Settle do not stop the loop, so this ends the run at the first
            // bad request instead of piling up failures.
            if (::testing::Test::HasFailure()) return;
            current.reset();
            ++settled;
        }
    }
    // These totals guard against a run that passes because almost nothing happened.
    EXPECT_GT(grants, 100) << "the run granted rewards";
    EXPECT_GT(sceneChanges, 20) << "and changed scene many times";
    EXPECT_GT(outlived, 0) << "some requests were cut short by a scene change";
    // Ads pause the game, so a pause without its matching resume would show up here.
    EXPECT_EQ(world.time().timeScale, 1.0);
}

} // namespace
