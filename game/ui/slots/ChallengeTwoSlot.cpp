/*
 * Shows a chest counter against its goal and lets the player claim the reward by watching a
 * rewarded ad. Config does all the painting, at each enabling and again once the ad has paid out.
 * The click handler itself changes neither the record nor the row; both wait for the callback.
 */
#include "game/ui/slots/ChallengeTwoSlot.h"

#include "game/data/ChallengeModels.h"
#include "game/foundation/SoundUtils.h"
#include "game/services/ads/AdsEndCardFlow.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/hud/UI_Steve.h"
#include "game/ui/slots/SlotWidgets.h"

#include <string>

void ChallengeTwoSlot::OnEnabled() { Config(); }

void ChallengeTwoSlot::Config() {
    auto& owner = ChallengeModels::GetData().OwnerTwo;
    _c = owner ? &*owner : nullptr;
    // All three go off before the record is tested, so a row without one cannot keep the state of
    // an earlier enabling.
    SlotWidgets::Show(Description, false);
    SlotWidgets::Show(ButtonClaim, false);
    SlotWidgets::Show(ClaimPanel, false);
    SlotWidgets::Write(TxtDescription, std::string(ChallengeModels::CTwo.Description));
    if (!_c) return;

    SlotWidgets::Write(TxtChest, std::to_string(_c->TotalChest) + "/" + std::to_string(ChallengeModels::CTwo.TotalChest));
    SlotWidgets::GreenWhen(TxtChest, _c->TotalChest >= ChallengeModels::CTwo.TotalChest);
    SlotWidgets::ShowChallengeState(Description, ButtonClaim, ClaimPanel, _c->IsClaim, ChallengeModels::IsCanClaimChallengeTwo());
}

void ChallengeTwoSlot::OnClickClaim() {
    // The callback holds this Ref instead of a plain pointer so that it can test whether the row
    // still exists.
    engine::Ref<ChallengeTwoSlot> self = this;
    AdsManager::Instance()->ShowRewardVideo(AdsRewardID::ChallengeSkin, AdsEndCardFlow::RewardFor(AdsRewardID::ChallengeSkin, [self] {
                                                ChallengeModels::ClaimChallengeTwo();
                                                UI_Steve::Instance()->ShowByEquip();
                                                if (ChallengeTwoSlot* row = self.Get()) row->Config();
                                                SoundUtils::Buy();
                                            }),
                                            nullptr);
}
