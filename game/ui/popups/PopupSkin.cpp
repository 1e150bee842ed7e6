/*
 * Shows the hero skins by pairing table row i with slot i, and follows a close with an
 * interstitial request.
 */
#include "game/ui/popups/PopupSkin.h"

#include "game/data/SkinModels.h"
#include "game/services/ads/AdsEndCardFlow.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/popups/PopupBase.h"
#include "game/ui/slots/SkinSlot.h"

#include <algorithm>

void PopupSkin::Show() {
    if (::PopupBase* popup = PopupBase.Get()) popup->Show();
    Init();
}

void PopupSkin::Init() {
    // Stops at the shorter list, so surplus slots keep their state and surplus rows stay unseen.
    const std::size_t count = std::min(SkinModels::DataList.size(), Slots.size());
    for (std::size_t i = 0; i < count; ++i)
        if (SkinSlot* slot = Slots[i].Get()) slot->Config(SkinModels::DataList[i]);
}

void PopupSkin::Hide() {
    if (::PopupBase* popup = PopupBase.Get()) popup->Hide();
    // The empty continuation means nothing waits on the ad: the popup has already been told to
    // hide.
    AdsManager::Instance()->ShowInter(AdsEndCardFlow::ForInterstitial({}));
}
