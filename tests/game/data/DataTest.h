#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/prefs/PreferenceStore.h"
#include "game/data/GameContext.h"
#include "game/data/GameModels.h"
#include "game/data/MonsterChooseModels.h"
#include "game/data/ZubSave.h"
#include "engine/core/Log.h"

// The class-level selection as a new process starts with it.
inline void ResetSelection() {
    GameModels::CurrentLessonId = 0;
    GameModels::CurrentMonsterIndex = 0;
    GameModels::IsHerobrine = false;
    MonsterChooseModels::SelectedMonsterId = -1;
    MonsterChooseModels::SelectedMonsterLevelId = -1;
    MonsterChooseModels::IsChooseMonsterMode = false;
    GameContext::IsOpenSkin = false;
}

// A new device for every test: a fresh preference store, no record in memory, the
// class-level selection at its defaults, and every log line captured.
class DataTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::Install(store);
        ZubSave::Unload();
        ResetSelection();
    }
    void TearDown() override { ZubSave::Unload(); }

    static std::string Stored(std::string_view key = ZubSave::Key) { return engine::PlayerPrefs::GetString(key); }

    // Puts a stored record on the device, as an earlier run left it.
    void StoreRecord(std::string_view text) { engine::PlayerPrefs::SetString(ZubSave::Key, text); }

    // A record that has only been through the first-run set-up.
    static ZubConfig SetUpRecord() {
        ZubSave::Init();
        ZubConfig copy = ZubSave::ZubConfig();
        return copy;
    }

    std::shared_ptr<engine::PreferenceStore> store = std::make_shared<engine::PreferenceStore>();
    engine::LogCapture log;
};

// The stored record of a new device just after the first-run set-up.
inline constexpr std::string_view kFirstRunRecord =
    R"({"GameData":{"MaxLevel":1,"Money":0,"Radar":1,"Speed":1,"IsPassElderDragon":false,"Leaderboards":[)"
    R"({"MonsterId":0,"Point":0,"TotalTime":0},{"MonsterId":1,"Point":0,"TotalTime":0},)"
    R"({"MonsterId":2,"Point":0,"TotalTime":0},{"MonsterId":3,"Point":0,"TotalTime":0},)"
    R"({"MonsterId":4,"Point":0,"TotalTime":0},{"MonsterId":5,"Point":0,"TotalTime":0},)"
    R"({"MonsterId":6,"Point":0,"TotalTime":0},{"MonsterId":7,"Point":0,"TotalTime":0}]},)"
    R"("SkinData":{"EquipId":0,"Owners":[{"Id":0,"NumberWatchAds":0,"IsClaim":true}]},)"
    R"("DailyRewardData":{"DayIndex":0,"Owners":[]},"AnimalData":{"EquipId":0,"Owners":[0]},"MonsterData":{"Owners":[]},)"
    R"("LessonData":{"CurrentLessonId":0,"CurrentMonsterIndex":0},"SkinMonsterData":{"Owners":[]},)"
    R"("ChallengeData":{"OwnerOne":{"Id":0,"TotalTime":0,"LevelPassList":[],"IsClaim":false},)"
    R"("OwnerTwo":{"Id":0,"TotalChest":0,"LevelPassList":[],"IsClaim":false},)"
    R"("OwnerThree":{"Id":0,"TotalLevel":0,"LevelPassList":[],"IsClaim":false}},)"
    R"("IsFirst":true,"IsSecond":true})";
