/*
 * Gives TimerUtils a callback at start that moves the reward day on, and on each Show pairs reward
 * row i with slot i.
 */
#include "game/ui/popups/PopupDailyReward.h"

#include "game/data/Constants.h"
#include "game/data/DailyRewardModels.h"
#include "game/foundation/TimerUtils.h"
#include "game/ui/popups/PopupBase.h"
#include "game/ui/slots/DailyRewardSlot.h"

#include <algorithm>

void PopupDailyReward::OnStart() {
    TimerUtils::DailyGift(Constants::DailyRewardKey, [](std::string_view key) {
        if (key == Constants::DailyRewardKey) DailyRewardModels::NextDay();
    });
}

void PopupDailyReward::Show() {
    if (::PopupBase* popup = PopupBase.Get()) popup->Show();
    // The shorter list sets the limit: with 7 rows and 5 slots, rows 0 to 4 are shown and the last
    // two are not.
    const std::size_t count = std::min(DailyRewardModels::DataList.size(), Slots.size());
    for (std::size_t i = 0; i < count; ++i)
        if (DailyRewardSlot* slot = Slots[i].Get()) slot->Config(DailyRewardModels::DataList[i]);
}

void PopupDailyReward::Hide() {
    if (::PopupBase* popup = PopupBase.Get()) popup->Hide();
}
