/*
 * Changes gold, boosters, leaderboard rows and level progress in the saved record, saving after
 * each change. The level chosen on the map is the exception: it lives in preferences, and raising
 * the level counter compares the two stores.
 */
#include "game/data/GameModels.h"

#include <algorithm>

#include "engine/prefs/PreferenceStore.h"
#include "game/data/Constants.h"
#include "game/data/Counters.h"
#include "game/data/Lookup.h"
#include "game/data/MonsterModels.h"
#include "game/data/ZubSave.h"

::GameData& GameModels::GetData() { return Ensure(ZubSave::ZubConfig().GameData); }

// The amount is a signed change, not a new balance: 300 gold with -500 gives 0. Check
// IsEnoughMoney before spending, because a shortfall is absorbed silently.
void GameModels::SetMoney(int amount) {
    ::GameData& data = GetData();
    data.Money = FlooredAdd(data.Money, amount);
    ZubSave::SaveZubConfig();
}

bool GameModels::IsEnoughMoney(int amount) { return GetData().Money >= amount; }

void GameModels::SetRadar(int amount) {
    ::GameData& data = GetData();
    data.Radar = FlooredAdd(data.Radar, amount);
    ZubSave::SaveZubConfig();
}

void GameModels::SetSpeed(int amount) {
    ::GameData& data = GetData();
    data.Speed = FlooredAdd(data.Speed, amount);
    ZubSave::SaveZubConfig();
}

Leaderboard* GameModels::GetLeaderboard(int monsterId) {
    auto& rows = Ensure(GetData().Leaderboards);
    return FindFirst(rows, [&](const Leaderboard& r) { return r.MonsterId == monsterId; });
}

// Point sums every grade won with the monster; TotalTime keeps the longest winning level.
void GameModels::AddLeaderboard(int monsterId, int point, int time) {
    // An existing row is updated in place, so each monster keeps one row. Points 12 and time 90,
    // given 4 and 70, become 16 and 90.
    if (Leaderboard* row = GetLeaderboard(monsterId)) {
        if (row->TotalTime < time) row->TotalTime = time;
        row->Point = ClampedAdd(row->Point, point);
    } else {
        // Growing the list can move its rows, so row pointers fetched earlier must not be used
        // afterwards.
        Ensure(GetData().Leaderboards).push_back({monsterId, point, time});
    }
    ZubSave::SaveZubConfig();
}

// Adding zero creates the missing rows without resetting points already earned, so a repeated call
// keeps progress.
void GameModels::InitLeaderboard() {
    for (const MonsterConfig& monster : MonsterModels::DataList) AddLeaderboard(monster.Id, 0, 0);
}

int GameModels::GetCurrentLevel() { return engine::PlayerPrefs::GetInt(CurrentLevelKey); }

void GameModels::SetCurrentLevel(int level) { engine::PlayerPrefs::SetInt(CurrentLevelKey, level); }

// Raises the level counter only while it equals the level chosen last on the map.
void GameModels::SetMaxLevel() {
    ::GameData& data = GetData();
    // With the counter at 7, winning level 7 raises it to 8, while replaying level 3 changes
    // nothing.
    if (data.MaxLevel != GetCurrentLevel()) return;
    data.MaxLevel = std::min(ClampedAdd(data.MaxLevel, 1), Constants::MaxLevel);
    ZubSave::SaveZubConfig();
}

bool GameModels::IsEndLevel() { return GetData().MaxLevel >= Constants::MaxLevel; }

void GameModels::PassElderDragon() {
    GetData().IsPassElderDragon = true;
    ZubSave::SaveZubConfig();
}
