#pragma once

// Class-level senders of the game's analytics events. Lesson-based names use the current
// selection ("PlayLesson_2_5" for lesson 2 and monster 5). The ad events are dropped until the
// remote services have started (RemoteServicesExecute::isRemoteServicesInitialized). A failed
// send is written to the log and the caller goes on.
class GameAnalytic {
public:
    GameAnalytic() = delete;

    static void RewardAds();
    static void WatchAds(int id);
    static void InterLoadError();
    static void InterAds();
    static void InterShowError();
    static void InterRewardAds();
    static void PlayLevelFunnel();
    static void PlayLevel();
    static void PlayLoseLevelFunnel();
    static void PlayLevelLose();
    static void Rate5();
    static void RateSmall();
    static void NumberDie();
    static void NumberDieLesson();
    static void SkinClaim();
    static void OpenAds();
    static void AdsBackFillInter();
    static void AdsBackFillInter_Medium();
    static void AdsBackFillInter_AllPrice();
};
