/*
 * Paints a skin card from its row and saved data, runs its actions and keeps its preview model
 * moving. Config clears the card and then takes one branch: a skin with a record shows its mark,
 * Equip or the ad count, and one without shows its challenge, ads or price. The actions go through
 * SkinModels first and repaint afterwards; the preview routine runs apart from all this.
 */
#include "game/ui/slots/SkinSlot.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"
#include "engine/ui/Text.h"
#include "game/foundation/SoundUtils.h"
#include "game/ui/hud/UI_PanelGold.h"
#include "game/ui/hud/UI_Steve.h"
#include "game/ui/popups/PopupSkin.h"
#include "game/ui/slots/SlotWidgets.h"

#include <string>

using SlotWidgets::Show;

void SkinSlot::OnStart() {
    _anim = gameObject().GetComponentInChildren<engine::Animator>();
    _timeAnim = engine::Random::Shared().Range(3.0f, 15.0f);
    StartRoutine("AnimRoutine", AnimRoutine(_timeAnim));
}

engine::Routine SkinSlot::AnimRoutine(float pause) {
    while (true) {
        // The wait stands first, so with a pause of 5 the plays start at about 5, 10 and 15
        // seconds.
        co_await engine::WaitSeconds(pause);
        if (engine::Animator* anim = _anim.Get()) anim->Play("Attack");
    }
}

void SkinSlot::Config(const SkinConfig& c) {
    _c = &c;
    Show(ButtonBuy, false);
    Show(ButtonWatchAds, false);
    Show(ButtonEquip, false);
    Show(EquipIcon, false);
    Show(LockIcon, false);
    const bool challenge = c.Type == GameEnum::SkinType::Challenge;
    if (challenge) Show(PanelChallenge, false);

    if (const SkinOwner* owner = SkinModels::GetOwner(c.Id)) {
        // Being equipped is not part of the skin's own record: when EquipId moves to another skin,
        // this card falls back to its Equip button at the next repaint.
        if (owner->IsClaim && SkinModels::GetData().EquipId == c.Id) {
            Show(EquipIcon, true);
            UI_Steve::Instance()->ShowById(c.Id);
        } else if (owner->IsClaim) {
            Show(ButtonEquip, true);
        } else {
            SlotWidgets::ShowAdProgress(LockIcon, ButtonWatchAds, TxtWatchAds, owner->NumberWatchAds, c.NumberWatchAds);
        }
    } else if (challenge) {
        // Tested before ads and price, so a challenge row without a record shows neither, whatever
        // its numbers say.
        Show(PanelChallenge, true);
    } else if (c.NumberWatchAds != 0) {
        SlotWidgets::ShowAdProgress(LockIcon, ButtonWatchAds, TxtWatchAds, 0, c.NumberWatchAds);
    } else {
        SlotWidgets::ShowPrice(LockIcon, ButtonBuy, TxtGold, c.Gold);
    }
}

void SkinSlot::OnClickBuy() {
    if (!_c) return;
    const SkinConfig& row = *_c;
    if (!SlotWidgets::AffordOrClose(PopupSkin::Instance()->PopupBase, row.Gold)) return;
    SkinModels::Buy(row.Id);
    Config(row);
    PopupSkin::Instance()->Init();
    SoundUtils::Buy();
    UI_PanelGold::Instance()->UpdateGold(-row.Gold);
}

void SkinSlot::OnClickWatchAds() {
    if (!_c) return;
    engine::Ref<SkinSlot> self = this;
    SlotWidgets::WatchRewarded(AdsRewardID::Skin, [self] {
        SkinSlot* card = self.Get();
        // The skin's id is read from the card, so with the card gone the watched ad is not
        // counted.
        if (!card || !card->_c) return;
        SkinModels::WatchAds(card->_c->Id);
        card->Config(*card->_c);
        PopupSkin::Instance()->Init();
    });
}

void SkinSlot::OnClickEquip() {
    if (!_c) return;
    SkinModels::Equip(_c->Id);
    PopupSkin::Instance()->Init();
    SoundUtils::Equip();
}
