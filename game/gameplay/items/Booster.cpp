/*
 * Runs the press flow shared by the booster buttons, while the subclass supplies the charges, the
 * reward id and the effect. A press reaches Use either at once, after a charge is taken, or later
 * from the ad's reward callback.
 */
#include "game/gameplay/items/Booster.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/services/ads/AdsEndCardFlow.h"
#include "game/services/ads/AdsManager.h"

#include <string>

void Booster::OnStart() { Init(); }

void Booster::Init() {
    engine::GameObject* number = PanelNumber.Get();
    engine::GameObject* ads = PanelWatchAds.Get();
    if (ads) ads->SetActive(false);
    if (number) number->SetActive(false);
    const int charges = Charges();
    if (charges <= 0) {
        if (ads) ads->SetActive(true);
        return;
    }
    if (number) number->SetActive(true);
    if (engine::Text* text = TxtNumber.Get()) text->text = std::to_string(charges);
}

void Booster::OnClick() {
    if (_isUse) return;
    if (Charges() > 0) {
        TakeCharge();
        // Refreshed after the charge is taken, so going from 1 to 0 swaps the number for the ad
        // offer.
        Init();
        Use();
        return;
    }
    // The button may be gone when the reward arrives, so the callback keeps a handle and checks
    // it.
    engine::Ref<Booster> self = this;
    AdsManager::Instance()->ShowRewardVideo(RewardId(), AdsEndCardFlow::RewardFor(RewardId(), [self] {
        if (Booster* b = self.Get()) {
            b->Init();
            b->Use();
        }
    }), [](AdsStatusShowType) {});
}

void Booster::Use() {
    // The check in OnClick is not enough: the flag stays false while an ad runs, so two rewards
    // could both get here.
    if (_isUse) return;
    _isUse = true;
    Apply();
}
