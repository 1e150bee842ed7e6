/*
 * Paints a day card in one of three looks and claims the day's gold on a press. DailyRewardModels
 * decides both the look and whether a press counts, so the card keeps no claim state of its own.
 * After a press the claim comes first, then the repaint that reads it, and last the gold effects.
 */
#include "game/ui/slots/DailyRewardSlot.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/StringUtils.h"
#include "game/ui/hud/UI_CollectEffect.h"
#include "game/ui/hud/UI_PanelGold.h"

#include <string>

void DailyRewardSlot::Config(const DailyRewardConfig& c) {
    c_ = c;
    if (engine::GameObject* gold = GoldPanel.Get()) gold->SetActive(true);
    if (engine::GameObject* claimed = ClaimPanel.Get()) claimed->SetActive(false);
    if (engine::Text* day = TxtDay.Get()) day->text = "D" + std::to_string(c_.Day);
    if (engine::Text* gold = TxtGold.Get()) gold->text = StringUtils::FormatCurrency(c_.Gold);

    engine::Image* image = MainImage.Get();
    if (DailyRewardModels::IsCanClaim(c_.Day)) {
        if (image) image->sprite = CurrentSprite;
        // A pulse started by an earlier opening would fight this one over the scale.
        StopPulse();
        // Swings between scale 1.0 and 1.1, 0.3 s each way, so a full beat takes 0.6 s; -1 repeats
        // it until StopPulse.
        engine::Tweens::LocalScale(transform(), 1.1f, 0.3f).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
    } else if (!DailyRewardModels::IsClaimed(c_.Day)) {
        if (image) image->sprite = LockSprite;
    } else {
        if (image) image->sprite = ClaimSprite;
        if (engine::GameObject* gold = GoldPanel.Get()) gold->SetActive(false);
        if (engine::GameObject* claimed = ClaimPanel.Get()) claimed->SetActive(true);
    }
}

void DailyRewardSlot::OnPointerDown(const engine::PointerEvent&) {
    if (!DailyRewardModels::IsCanClaim(c_.Day)) return;
    DailyRewardModels::Claim(c_.Day);
    Config(c_);
    // Config stops a pulse only in its claimable branch, so a card that has just become claimed
    // needs this call.
    StopPulse();
    UI_CollectEffect::Instance()->Show();
    UI_PanelGold::Instance()->UpdateGold(c_.Gold);
}

void DailyRewardSlot::StopPulse() {
    engine::Tweens::Kill(transform());
    transform().SetLocalScale(glm::vec3(1.0f));
}
