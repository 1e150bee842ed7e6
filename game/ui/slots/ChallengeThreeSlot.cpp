/*
 * Shows a level counter against its goal and claims the challenge's reward through a rewarded ad.
 * Config reads the record and the claim check afresh on each call, and here it runs at each
 * enabling and after a paid claim. Progress made while the row stays enabled therefore does not
 * show until one of these happens.
 */
#include "game/ui/slots/ChallengeThreeSlot.h"

#include "game/data/ChallengeModels.h"
#include "game/foundation/SoundUtils.h"
#include "game/services/ads/AdsEndCardFlow.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/hud/UI_Steve.h"
#include "game/ui/slots/SlotWidgets.h"

#include <string>

void ChallengeThreeSlot::OnEnabled() { Config(); }

void ChallengeThreeSlot::Config() {
    auto& owner = ChallengeModels::GetData().OwnerThree;
    _c = owner ? &*owner : nullptr;
    SlotWidgets::Show(Description, false);
    SlotWidgets::Show(ButtonClaim, false);
    SlotWidgets::Show(ClaimPanel, false);
    SlotWidgets::Write(TxtDescription, std::string(ChallengeModels::CThree.Description));
    if (!_c) return;

    SlotWidgets::Write(TxtLevel, std::to_string(_c->TotalLevel) + "/" + std::to_string(ChallengeModels::CThree.TotalLevel));
    // With a goal of 10, a total of 4 leaves the colour of "4/10" alone, while 10 or more turns it
    // green.
    SlotWidgets::GreenWhen(TxtLevel, _c->TotalLevel >= ChallengeModels::CThree.TotalLevel);
    SlotWidgets::ShowChallengeState(Description, ButtonClaim, ClaimPanel, _c->IsClaim, ChallengeModels::IsCanClaimChallengeThree());
}

void ChallengeThreeSlot::OnClickClaim() {
    engine::Ref<ChallengeThreeSlot> self = this;
    AdsManager::Instance()->ShowRewardVideo(AdsRewardID::ChallengeSkin, AdsEndCardFlow::RewardFor(AdsRewardID::ChallengeSkin, [self] {
                                                ChallengeModels::ClaimChallengeThree();
                                                UI_Steve::Instance()->ShowByEquip();
                                                // Has to follow the claim, because the row takes its
                                                // claimed state from the record.
                                                if (ChallengeThreeSlot* row = self.Get()) row->Config();
                                                SoundUtils::Buy();
                                            }),
                                            nullptr);
}
