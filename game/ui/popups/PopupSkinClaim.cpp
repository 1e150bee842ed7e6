/*
 * Offers the monster skin that PopupScore::Show stored in GameManager, in return for a rewarded
 * ad, and then returns to the score card. A reward leads to Grant, which buys the skin and
 * schedules Hide one second later. Hide clears the claim and reopens the score card. _isOpen marks
 * the offer as live between Show and Hide, so neither a late reward nor a repeated Hide takes
 * effect.
 */
#include "game/ui/popups/PopupSkinClaim.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/MonsterModels.h"
#include "game/data/SkinMonsterModels.h"
#include "game/foundation/SoundUtils.h"
#include "game/gameplay/flow/GameManager.h"
#include "game/services/ads/AdsEndCardFlow.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/popups/PopupBase.h"
#include "game/ui/popups/PopupScore.h"
#include "game/ui/popups/SkinClaimSlot.h"

#include <string>

void PopupSkinClaim::Show() {
    _isOpen = true;
    SoundUtils::SkinClaim();
    if (::PopupBase* base = PopupBase.Get()) base->Show();
    for (auto& entry : HideList)
        if (engine::GameObject* o = entry.Get()) o->SetActive(false);
    const GameEnum::MonsterType claim = GameManager::Instance()->SkinClaimId();
    if (engine::Text* title = TxtTitle.Get())
        if (const MonsterConfig* config = MonsterModels::GetConfigByType(claim)) title->text = "SKIN " + std::string(config->Name);
    // Switches on the first slot of the claimed type and stops; the other slots are not touched,
    // so they have to be off beforehand.
    for (auto& entry : Slots)
        if (SkinClaimSlot* slot = entry.Get(); slot && slot->Type == claim) {
            slot->SetActive(true);
            break;
        }
    StartRoutine("NoThankRoutine", NoThankRoutine());
}

engine::Routine PopupSkinClaim::NoThankRoutine() {
    co_await engine::WaitSeconds(NoThankDelay);
    if (engine::GameObject* button = ButtonNoThanks.Get()) button->SetActive(true);
}

void PopupSkinClaim::OnClickClaim() {
    // The ad may outlast the popup, so the reward reaches it through a Ref that is checked first.
    engine::Ref<PopupSkinClaim> self = this;
    AdsManager::Instance()->ShowRewardVideo(AdsRewardID::SkinClaim, AdsEndCardFlow::RewardFor(AdsRewardID::SkinClaim, [self] {
        if (PopupSkinClaim* popup = self.Get()) popup->Grant();
    }), nullptr);
}

// Needs a live offer, because Hide resets the claim id to None and no skin would be left to buy.
// The pending "Hide" call marks the second after a grant, when _isOpen is still true.
void PopupSkinClaim::Grant() {
    // A second reward of the same offer grants nothing more.
    if (!_isOpen || IsInvoking("Hide")) return;
    // Reads the claim id while it still stands; the delayed Hide clears it.
    SkinMonsterModels::Buy(GameManager::Instance()->SkinClaimId());
    if (engine::GameObject* button = ButtonClaim.Get()) button->SetActive(false);
    if (engine::GameObject* panel = SelectedPanel.Get()) panel->SetActive(true);
    // The decline must not reappear over the granted skin.
    StopRoutine("NoThankRoutine");
    if (engine::GameObject* button = ButtonNoThanks.Get()) button->SetActive(false);
    // The pause leaves the selected panel on view for a second before the score card takes over.
    Invoke("Hide", 1.0f, [this] { Hide(); });
}

void PopupSkinClaim::Hide() {
    if (!_isOpen) return;
    _isOpen = false;
    // If Hide is called directly during that second, the scheduled call is dropped, so it cannot
    // close a later offer.
    CancelInvoke("Hide");
    GameManager::Instance()->SetSkinClaimId(GameEnum::MonsterType::None);
    // Must be set before PopupScore::Show below, which would otherwise send an unowned skin
    // straight back to this offer.
    PopupScore::Instance()->IsIgnoreSkinClaim = true;
    if (::PopupBase* base = PopupBase.Get()) base->Exit();
    PopupScore::Instance()->Show();
}
