/*
 * Drives one animal card through buying, claiming by ad and equipping. Each action records its
 * result in AnimalModels first and then calls Config, which derives the visible buttons from that
 * record.
 */
#include "game/ui/slots/AnimalSlot.h"

#include "game/foundation/SoundUtils.h"
#include "game/ui/hud/UI_Animal.h"
#include "game/ui/hud/UI_PanelGold.h"
#include "game/ui/popups/PopupAnimal.h"
#include "game/ui/slots/SlotWidgets.h"

#include <string>

// Keeps a pointer to the row, not a copy, so the row must outlive the card. Gold 0 on an unowned
// animal shows the claim button; 500 shows the buy button with "500". Drawing the equipped card
// also updates UI_Animal.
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

// Stops before recording anything when the price cannot be met.
void AnimalSlot::OnClickBuy() {
    if (!_c) return;
    const AnimalConfig& row = *_c;
    if (!SlotWidgets::AffordOrClose(PopupAnimal::Instance()->PopupBase, row.Gold)) return;
    AnimalModels::Buy(row.Id);
    Config(row);
    SoundUtils::Buy();
    UI_PanelGold::Instance()->UpdateGold(-row.Gold);
}

// The card may be gone when the reward arrives, so it is looked up again through the Ref.
void AnimalSlot::OnClickWatchAds() {
    if (!_c) return;
    engine::Ref<AnimalSlot> self = this;
    SlotWidgets::WatchRewarded(AdsRewardID::Animal, [self] {
        AnimalSlot* card = self.Get();
        if (!card || !card->_c) return;
        AnimalModels::Buy(card->_c->Id);
        card->Config(*card->_c);
        SoundUtils::Buy();
    });
}

void AnimalSlot::OnClickEquip() {
    if (!_c) return;
    AnimalModels::Equip(_c->Id);
    Config(*_c);
    SoundUtils::Equip();
}
