#include "game/ui/slots/AnimalSlot.h"

#include "game/data/GameModels.h"
#include "game/foundation/SoundUtils.h"
#include "game/services/ads/AdsEndCardFlow.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/hud/UI_Animal.h"
#include "game/ui/hud/UI_PanelGold.h"
#include "game/ui/popups/PopupAnimal.h"
#include "game/ui/popups/PopupBase.h"
#include "game/ui/slots/SlotWidgets.h"

#include <string>

void AnimalSlot::Config(const AnimalConfig& c) {
    _c = &c;
    SlotWidgets::Show(ButtonBuy, false);
    SlotWidgets::Show(ButtonClaim, false);
    SlotWidgets::Show(ButtonEquip, false);
    SlotWidgets::Show(PanelEquip, false);
    if (AnimalModels::IsBuy(c.Id)) {
        if (AnimalModels::GetData().EquipId == c.Id) {
            SlotWidgets::Show(PanelEquip, true);
            UI_Animal::Instance()->Show(c.Id);
        } else {
            SlotWidgets::Show(ButtonEquip, true);
        }
    } else if (c.Gold < 1) {
        SlotWidgets::Show(ButtonClaim, true);
    } else {
        SlotWidgets::Show(ButtonBuy, true);
        SlotWidgets::Write(TxtCoin, std::to_string(c.Gold));
    }
}

void AnimalSlot::Show() {
    if (_c) Config(*_c);
}

void AnimalSlot::OnClickBuy() {
    if (!_c) return;
    const AnimalConfig& row = *_c;
    if (GameModels::GetData().Money < row.Gold) {
        if (::PopupBase* popup = PopupAnimal::Instance()->PopupBase.Get()) popup->Exit();
        return;
    }
    AnimalModels::Buy(row.Id);
    Config(row);
    SoundUtils::Buy();
    UI_PanelGold::Instance()->UpdateGold(-row.Gold);
}

void AnimalSlot::OnClickWatchAds() {
    if (!_c) return;
    engine::Ref<AnimalSlot> self = this;
    AdsManager::Instance()->ShowRewardVideo(AdsRewardID::Animal,
                                            AdsEndCardFlow::RewardFor(AdsRewardID::Animal,
                                                                      [self] {
                                                                          AnimalSlot* card = self.Get();
                                                                          if (!card || !card->_c) return;
                                                                          AnimalModels::Buy(card->_c->Id);
                                                                          card->Config(*card->_c);
                                                                          SoundUtils::Buy();
                                                                      }),
                                            AdsEndCardFlow::ForRewarded({}));
}

void AnimalSlot::OnClickEquip() {
    if (!_c) return;
    AnimalModels::Equip(_c->Id);
    Config(*_c);
    SoundUtils::Equip();
}
