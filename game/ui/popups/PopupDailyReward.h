#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/SingletonGame.h"

#include <vector>

class PopupBase;
class DailyRewardSlot;

// The daily reward calendar: one card per reward day, in day order. The reward day moves on
// once per calendar day on which the menu starts (before the popup's first frame), however
// many days lie between; opening the popup only shows the cards.
class PopupDailyReward : public Quillon::SingletonGame<PopupDailyReward> {
public:
    engine::Ref<::PopupBase> PopupBase;
    std::vector<engine::Ref<DailyRewardSlot>> Slots;

    void OnStart() override;
    void Show();
    void Hide();
};
