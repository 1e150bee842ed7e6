/*
 * Alternates two kinds of request: after OnStart an Event call sets the turn to Direct, and the
 * next Direct call sets it back to Event and raises _isShowInterspersed, which blocks further
 * calls until ResetInterspersed.
 */
#include "game/services/ads/AdsShow.h"

#include "game/services/ads/AdsCapping.h"

void AdsShow::OnStart() {
    if (Type == AdsShowType::Interspersed) _typeInterspersed = AdsShowType::Event;
}

void AdsShow::ShowInterInterspersed(AdsShowType type, bool /*isWatchAds*/) {
    if (Type != AdsShowType::Interspersed || _isShowInterspersed || !AdsCapping::IsCanShowInter) return;
    if (type != AdsShowType::Direct || _typeInterspersed != AdsShowType::Direct) {
        if (type == AdsShowType::Event && _typeInterspersed == AdsShowType::Event) _typeInterspersed = AdsShowType::Direct;
        return;
    }
    _typeInterspersed = AdsShowType::Event;
    _isShowInterspersed = true;
}
