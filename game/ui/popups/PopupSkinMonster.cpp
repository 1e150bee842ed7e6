/*
 * Binds saved skin rows to the popup's cards and hands closing over to an interstitial. Show opens
 * the animator first, then Init reconfigures the cards, so each opening redraws them.
 */
#include "game/ui/popups/PopupSkinMonster.h"

#include "game/data/SkinMonsterModels.h"
#include "game/services/ads/AdsEndCardFlow.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/popups/PopupBase.h"
#include "game/ui/slots/SkinMonsterSlot.h"

#include <algorithm>

void PopupSkinMonster::Show() {
    if (::PopupBase* popup = PopupBase.Get()) popup->Show();
    Init();
}

// Pairs by index up to the shorter list: with 8 rows and 6 slots, the last 2 rows get no card.
void PopupSkinMonster::Init() {
    const std::size_t count = std::min(SkinMonsterModels::DataList.size(), Slots.size());
    for (std::size_t i = 0; i < count; ++i)
        if (SkinMonsterSlot* slot = Slots[i].Get()) slot->Config(SkinMonsterModels::DataList[i]);
}

void PopupSkinMonster::Hide() {
    if (::PopupBase* popup = PopupBase.Get()) popup->Hide();
    AdsManager::Instance()->ShowInter(AdsEndCardFlow::ForInterstitial({}));
}
