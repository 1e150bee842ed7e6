/*
 * Moves a saved day index through the reward table and records which days were claimed. A day with
 * no row counts as unclaimed, so rows appear only on claiming. Paying out the gold is left to the
 * caller.
 */
#include "game/data/DailyRewardModels.h"

#include <algorithm>

#include "game/data/Counters.h"
#include "game/data/Lookup.h"
#include "game/data/ZubSave.h"

namespace {

DailyRewardOwner* FindOwner(int day) {
    auto& owners = Ensure(DailyRewardModels::GetData().Owners);
    return FindFirst(owners, [&](const DailyRewardOwner& o) { return o.Day == day; });
}

} // namespace

::DailyRewardData& DailyRewardModels::GetData() { return Ensure(ZubSave::ZubConfig().DailyRewardData); }

void DailyRewardModels::NextDay() {
    ::DailyRewardData& data = GetData();
    // The index stops at 8, the last table day, however many more days pass.
    data.DayIndex = std::min(ClampedAdd(data.DayIndex, 1), static_cast<int>(DataList.size()));
    ZubSave::SaveZubConfig();
}

bool DailyRewardModels::IsCanClaim(int day) { return day == GetData().DayIndex && !IsClaimed(day); }

bool DailyRewardModels::IsClaimed(int day) {
    const DailyRewardOwner* owner = FindOwner(day);
    return owner && owner->IsClaim;
}

void DailyRewardModels::Claim(int day) {
    if (DailyRewardOwner* owner = FindOwner(day)) owner->IsClaim = true;
    else Ensure(GetData().Owners).push_back({day, true});
    ZubSave::SaveZubConfig();
}

const DailyRewardConfig* DailyRewardModels::GetConfig(int day) {
    return FindFirst(DataList, [&](const DailyRewardConfig& r) { return r.Day == day; });
}

// With eight rows this turns true once the index reaches 8, whether or not that day has been
// claimed.
bool DailyRewardModels::IsEndDailyReward() { return GetData().DayIndex > static_cast<int>(DataList.size()) - 1; }
