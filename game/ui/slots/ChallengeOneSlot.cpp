/*
 * Paints a challenge row from saved progress and pays out its claim after a rewarded ad. Each
 * enabling runs Config, which hides the three state objects and, when a record exists, refreshes
 * the play time and picks the state to show. A click only starts the ad; the callback handed over
 * with it makes the claim and runs Config again, so the row is painted from the record as the
 * claim left it.
 */
#include "game/ui/slots/ChallengeOneSlot.h"

#include "game/data/ChallengeModels.h"
#include "game/foundation/SoundUtils.h"
#include "game/foundation/StringUtils.h"
#include "game/gameplay/avatar/GameHandle.h"
#include "game/services/ads/AdsEndCardFlow.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/hud/UI_Steve.h"
#include "game/ui/slots/SlotWidgets.h"

#include <string>

void ChallengeOneSlot::OnEnabled() { Config(); }

void ChallengeOneSlot::Config() {
    // The record is taken before the refresh, which would create it: a missing one shows the
    // text only.
    auto& owner = ChallengeModels::GetData().OwnerOne;
    _c = owner ? &*owner : nullptr;
    SlotWidgets::Show(Description, false);
    SlotWidgets::Show(ButtonClaim, false);
    SlotWidgets::Show(ClaimPanel, false);
    SlotWidgets::Write(TxtDescription, std::string(ChallengeModels::COne.Description));
    if (!_c) return;

    // The play time of this scene; no flow reports a passed level.
    ChallengeModels::UpdateChallengeOne(GameHandle::Instance()->TotalTime, 0);
    // A record without a level list counts as zero passed levels, so with a goal of 3 the label
    // reads "0/3".
    const std::size_t levels = _c->LevelPassList ? _c->LevelPassList->size() : 0;
    SlotWidgets::Write(TxtTimer, StringUtils::ConvertSecondTo_M_S(_c->TotalTime));
    SlotWidgets::Write(TxtLevel, std::to_string(levels) + "/" + std::to_string(ChallengeModels::COne.NumberLevelPass));
    SlotWidgets::GreenWhen(TxtTimer, _c->TotalTime >= ChallengeModels::COne.TotalTime);
    SlotWidgets::GreenWhen(TxtLevel, levels >= static_cast<std::size_t>(ChallengeModels::COne.NumberLevelPass));
    SlotWidgets::ShowChallengeState(Description, ButtonClaim, ClaimPanel, _c->IsClaim, ChallengeModels::IsCanClaimChallengeOne());
}

void ChallengeOneSlot::OnClickClaim() {
    // The row may be gone by the time the ad pays out: the claim is still made then, and only the
    // repaint is skipped.
    engine::Ref<ChallengeOneSlot> self = this;
    AdsManager::Instance()->ShowRewardVideo(AdsRewardID::ChallengeSkin, AdsEndCardFlow::RewardFor(AdsRewardID::ChallengeSkin, [self] {
                                                ChallengeModels::ClaimChallengeOne();
                                                UI_Steve::Instance()->ShowByEquip();
                                                if (ChallengeOneSlot* row = self.Get()) row->Config();
                                                SoundUtils::Buy();
                                            }),
                                            nullptr);
}
