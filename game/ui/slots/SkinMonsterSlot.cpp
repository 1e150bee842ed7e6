/*
 * Turns a skin row and its saved record into a card and carries out the card's actions. Config
 * hides every button and icon, then switches on what the record calls for. An action changes the
 * data through SkinMonsterModels before it calls the popup's Init, since the cards are painted
 * from that data.
 */
#include "game/ui/slots/SkinMonsterSlot.h"

#include "game/foundation/SoundUtils.h"
#include "game/ui/hud/UI_MonsterInClass.h"
#include "game/ui/hud/UI_PanelGold.h"
#include "game/ui/popups/PopupSkinMonster.h"
#include "game/ui/slots/SlotWidgets.h"

#include <string>

using SlotWidgets::Show;

void SkinMonsterSlot::Config(const SkinMonsterConfig& c) {
    _c = &c;
    Show(ButtonBuy, false);
    Show(ButtonWatchAds, false);
    Show(ButtonEquip, false);
    Show(EquipIcon, false);
    Show(LockIcon, false);
    Show(ButtonRemove, false);

    if (const SkinMonsterOwner* owner = SkinMonsterModels::GetOwner(c.MonsterType)) {
        if (owner->IsClaim && owner->IsEquip) {
            Show(ButtonRemove, true);
            // Painting also dresses the classroom model, so the Equip and UnEquip handlers make no
            // call of their own for it: the rebuild through Init brings the card to this branch or
            // the next.
            UI_MonsterInClass::Instance()->ChangeSkin(c.MonsterType);
        } else if (owner->IsClaim) {
            UI_MonsterInClass::Instance()->RemoveSkin(c.MonsterType);
            Show(ButtonEquip, true);
        } else {
            SlotWidgets::ShowAdProgress(LockIcon, ButtonWatchAds, TxtWatchAds, owner->NumberWatchAds, c.NumberWatchAds);
        }
    } else if (c.NumberWatchAds != 0) {
        // No record means no ad counted yet: a row needing 3 starts at "0/3", and one needing 0 is
        // sold for gold below.
        SlotWidgets::ShowAdProgress(LockIcon, ButtonWatchAds, TxtWatchAds, 0, c.NumberWatchAds);
    } else {
        SlotWidgets::ShowPrice(LockIcon, ButtonBuy, TxtGold, c.Gold);
    }
}

void SkinMonsterSlot::OnClickBuy() {
    if (!_c) return;
    const SkinMonsterConfig& row = *_c;
    // Comes before Buy so that a short purse changes nothing: with 50 gold and a price of 80 the
    // popup closes and the method ends here.
    if (!SlotWidgets::AffordOrClose(PopupSkinMonster::Instance()->PopupBase, row.Gold)) return;
    SkinMonsterModels::Buy(row.MonsterType);
    Config(row);
    PopupSkinMonster::Instance()->Init();
    SoundUtils::Buy();
    UI_PanelGold::Instance()->UpdateGold(-row.Gold);
}

void SkinMonsterSlot::OnClickWatchAds() {
    if (!_c) return;
    engine::Ref<SkinMonsterSlot> self = this;
    SlotWidgets::WatchRewarded(AdsRewardID::SkinMonster, [self] {
        SkinMonsterSlot* card = self.Get();
        if (!card || !card->_c) return;
        SkinMonsterModels::WatchAds(card->_c->MonsterType);
        card->Config(*card->_c);
        PopupSkinMonster::Instance()->Init();
    });
}

void SkinMonsterSlot::OnClickEquip() {
    if (!_c) return;
    SkinMonsterModels::Equip(_c->MonsterType);
    PopupSkinMonster::Instance()->Init();
    SoundUtils::Equip();
}

void SkinMonsterSlot::OnClickUnEquip() {
    if (!_c) return;
    SkinMonsterModels::UnEquip(_c->MonsterType);
    PopupSkinMonster::Instance()->Init();
}
