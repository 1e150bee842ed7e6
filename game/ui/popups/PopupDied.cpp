#include "game/ui/popups/PopupDied.h"

#include "engine/core/World.h"
#include "game/data/Constants.h"
#include "game/gameplay/avatar/SteveController.h"
#include "game/gameplay/flow/HerobrineContent.h"
#include "game/services/ads/AdsEndCardFlow.h"
#include "game/services/ads/AdsFadeIn.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/NativeAdFullManager.h"
#include "game/ui/popups/PopupBase.h"

#include <string>

void PopupDied::Show() {
    if (::PopupBase* base = PopupBase.Get()) base->Show();
    AdsManager::Instance()->ShowMRect();
}

void PopupDied::Hide() {
    if (::PopupBase* base = PopupBase.Get()) base->Hide();
}

void PopupDied::Respawn() {
    SteveController::Instance()->Reborn();
    if (::PopupBase* base = PopupBase.Get()) base->Hide();
}

void PopupDied::OnClickReSpawn() {
    engine::Ref<PopupDied> self = this;
    AdsContinuation next([self] {
        if (PopupDied* popup = self.Get()) popup->Respawn();
    });
    // Like the interstitial end-card flow, but the medium rectangle goes when the ad shows, and
    // the banner comes back only when no ad showed and this failure is what revives.
    AdsManager::Instance()->ShowInter([next](AdsStatusShowType status) {
        switch (status) {
        case AdsStatusShowType::Show:
            AdsManager::Instance()->DestroyMRect();
            NativeAdFullManager::ShowEndCard(next.Callback(), next.Callback());
            break;
        case AdsStatusShowType::Close: NativeAdFullManager::CloseEndCard(); break;
        case AdsStatusShowType::Failed:
            NativeAdFullManager::CloseEndCard();
            if (next.Run()) AdsManager::Instance()->HideMRect();
            break;
        }
    });
}

void PopupDied::OnClickMenu() {
    AdsManager::Instance()->HideMRect();
    AdsManager::Instance()->ShowInter(AdsEndCardFlow::ForInterstitial([] {
        AdsFadeIn::Instance()->Show([] { engine::World::Current()->LoadScene(std::string(Constants::MenuScene)); });
    }));
}

void PopupDied::OnClickPassThisLevel() {
    // The pass follows from the ad being displayed, earned or not. The success callback is a
    // no-op of this request's own, so an earlier request's kept one does not hear this id.
    AdsManager::Instance()->ShowRewardVideo(AdsRewardID::PassLevel, [](int) {}, AdsEndCardFlow::ForDisplayedRewarded([] {
        AdsFadeIn::Instance()->Show([] {
            AdsManager::Instance()->HideMRect();
            HerobrineContent::Instance()->PopupDied_Passed();
        });
    }, [] { AdsManager::Instance()->DestroyMRect(); }));
}
