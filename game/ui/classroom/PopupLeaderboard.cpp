/*
 * Ranks a copy of the saved leaderboard each time the popup is shown and writes it into the slots
 * from the top, leaving the saved order untouched.
 */
#include "game/ui/classroom/PopupLeaderboard.h"

#include "game/data/GameModels.h"
#include "game/ui/classroom/LeaderSlot.h"
#include "game/ui/popups/PopupBase.h"

#include <algorithm>

void PopupLeaderboard::Show() {
    if (::PopupBase* popup = PopupBase.Get()) popup->Show();
    Init();
}

void PopupLeaderboard::Init() {
    // A record without the list reads as no rows.
    const SavedList<Leaderboard>& saved = GameModels::GetData().Leaderboards;
    std::vector<Leaderboard> rows = saved.value_or(std::vector<Leaderboard>{});
    // Time only breaks a tie in points: 12 points in 90 comes before 12 points in 100, and both
    // come before 9 points.
    std::ranges::stable_sort(rows, [](const Leaderboard& a, const Leaderboard& b) {
        return a.Point != b.Point ? a.Point > b.Point : a.TotalTime < b.TotalTime;
    });
    // The shorter list sets the limit, so rows beyond the last slot are not shown.
    const std::size_t count = std::min(rows.size(), Slots.size());
    for (std::size_t i = 0; i < count; ++i)
        if (LeaderSlot* slot = Slots[i].Get()) slot->Config(rows[i]);
}

void PopupLeaderboard::Hide() {
    if (::PopupBase* popup = PopupBase.Get()) popup->Hide();
}
