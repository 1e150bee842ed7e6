/*
 * Checks the life of the main saved record: first set-up, later starts, completion of missing
 * parts, and recovery from damaged text. Unload followed by Init stands for a restart of the
 * program, since it drops the record in memory and reads the stored text again. Init refreshes the
 * backup after a clean load, puts damaged text aside under the corrupt key, and fills what was
 * lost from the backup if that is clean. Tests therefore arrange the stored text first, unload,
 * then initialise, and compare the record, the preference entries and the log.
 */
#include <string>
#include <vector>

#include "DataTest.h"
#include "game/data/AnimalModels.h"
#include "game/data/ChallengeModels.h"
#include "game/data/LessonModels.h"
#include "game/data/MonsterModels.h"
#include "game/data/SkinModels.h"
#include "game/data/SkinMonsterModels.h"
#include "game/foundation/SoundManager.h"

#include <nlohmann/json.hpp>

using engine::PlayerPrefs;
using Level = engine::LogLevel;

namespace {

using ZubSaveTest = DataTest;

TEST_F(ZubSaveTest, NewDeviceInitStoresTheFirstRunRecordByteForByte) {
    // The selection starts away from its defaults, so the zeros checked below show that Init has
    // set it from the record.
    GameModels::CurrentLessonId = 3;
    GameModels::IsHerobrine = true;

    ZubSave::Init();

    // Compares the whole text, so a renamed key, a new field or another field order fails here.
    EXPECT_EQ(Stored(), kFirstRunRecord);
    EXPECT_EQ(GameModels::CurrentLessonId, 0);
    EXPECT_EQ(GameModels::CurrentMonsterIndex, 0);
    EXPECT_FALSE(GameModels::IsHerobrine);
    // The other entries the set-up writes.
    EXPECT_EQ(PlayerPrefs::GetInt("music"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("sound"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("setting_sensitive"), 0.5f);
    // Checked as well as the value, because a missing entry and a stored 0 would otherwise look
    // alike; the -1 default below serves the same end.
    EXPECT_TRUE(PlayerPrefs::HasKey("setting_control"));
    EXPECT_EQ(PlayerPrefs::GetInt("setting_control", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("current_level"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey(ZubSave::CorruptKey));
    EXPECT_EQ(log.Count(Level::Error), 0u);
}

TEST_F(ZubSaveTest, SecondInitChangesNothingButTheSelection) {
    ZubSave::Init();
    // The first start found no record to load, so this copy holds no backup yet.
    const engine::PrefEntries afterFirst = store->Entries();

    GameModels::CurrentMonsterIndex = 5;
    GameModels::IsHerobrine = true;
    // Without this the record would still be in memory, and Init would not have to read the stored
    // text.
    ZubSave::Unload();
    ZubSave::Init();

    // The clean load refreshes the backup; nothing else is written.
    engine::PrefEntries afterSecond = store->Entries();
    ASSERT_EQ(afterSecond.count(std::string(ZubSave::BackupKey)), 1u);
    EXPECT_EQ(std::get<std::string>(afterSecond.at(std::string(ZubSave::BackupKey))), kFirstRunRecord);
    // Taken out so that every other entry can be compared with the state after the first start in
    // one step.
    afterSecond.erase(std::string(ZubSave::BackupKey));
    EXPECT_EQ(afterSecond, afterFirst);
    EXPECT_EQ(GameModels::CurrentMonsterIndex, 0);
    EXPECT_FALSE(GameModels::IsHerobrine);

    const engine::PrefEntries afterSecondWhole = store->Entries();
    ZubSave::Unload();
    ZubSave::Init();
    // From the third start on, the backup already equals the record, so a restart leaves the whole
    // store as it was.
    EXPECT_EQ(store->Entries(), afterSecondWhole);
}

TEST_F(ZubSaveTest, StartCopiesTheProgressPointerIntoTheSelection) {
    ZubSave::Init();
    LessonModels::GetData() = {2, 5};
    // The pair was written only to the live record. Unload drops that without saving, so it has to
    // be stored first.
    ZubSave::SaveZubConfig();
    GameModels::IsHerobrine = true;

    ZubSave::Unload();
    ZubSave::Init();

    EXPECT_EQ(GameModels::CurrentLessonId, 2);
    EXPECT_EQ(GameModels::CurrentMonsterIndex, 5);
    EXPECT_FALSE(GameModels::IsHerobrine);
}

TEST_F(ZubSaveTest, RecordSetUpWithoutTheStarterPetGetsItAtTheNextStart) {
    // The first set-up flag is present and the second is missing. Only the second step, which
    // gives pet 0, may run on this record.
    StoreRecord(R"({"GameData":{"MaxLevel":1,"Money":40},"AnimalData":{"EquipId":3,"Owners":[3]},"IsFirst":true})");

    ZubSave::Init();

    const ZubConfig& config = ZubSave::ZubConfig();
    EXPECT_EQ(*config.AnimalData->Owners, (std::vector<int>{3, 0}));
    // The starter pet is added behind pet 3 and also equipped in its place. This is why the step
    // must not run twice on the same record.
    EXPECT_EQ(config.AnimalData->EquipId, 0);
    EXPECT_TRUE(config.IsSecond);
    // The set-up was skipped.
    EXPECT_EQ(config.GameData->Money, 40);
    EXPECT_TRUE(config.GameData->Leaderboards->empty());
    EXPECT_FALSE(PlayerPrefs::HasKey("music"));
}

TEST_F(ZubSaveTest, LoadCreatesEveryMissingPartAndKeepsWhatWasRead) {
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"challenges null", R"({"ChallengeData":null,"GameData":{"Money":7},"IsFirst":true,"IsSecond":true})"},
        {"challenges absent", R"({"GameData":{"Money":7},"IsFirst":true,"IsSecond":true})"},
        {"monster skins absent", R"({"GameData":{"Money":7},"ChallengeData":{},"IsFirst":true,"IsSecond":true})"},
        {"lists and owners null at every depth",
         R"({"GameData":{"Money":7,"Leaderboards":null},"SkinData":{"Owners":null},"MonsterData":{"Owners":[{"Id":2,"Lessons":null}]},)"
         R"("ChallengeData":{"OwnerOne":null,"OwnerTwo":{"TotalChest":3,"LevelPassList":null}},"IsFirst":true,"IsSecond":true})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreRecord(c.text);
        ZubSave::Unload();
        // Loads without Init, so neither set-up step can run and any part found below was created
        // by the load itself.
        ZubSave::LoadZubConfig();

        const ZubConfig& config = ZubSave::ZubConfig();
        // Fatal, as the lines below read through these parts and must not go through an empty one.
        ASSERT_TRUE(config.GameData && config.SkinData && config.DailyRewardData && config.AnimalData && config.MonsterData &&
                    config.LessonData && config.SkinMonsterData && config.ChallengeData);
        EXPECT_EQ(config.GameData->Money, 7);
        EXPECT_TRUE(config.GameData->Leaderboards && config.SkinData->Owners && config.DailyRewardData->Owners &&
                    config.AnimalData->Owners && config.MonsterData->Owners && config.SkinMonsterData->Owners);
        for (const MonsterLesson& monster : *config.MonsterData->Owners) EXPECT_TRUE(monster.Lessons);
        const ChallengeData& challenges = *config.ChallengeData;
        ASSERT_TRUE(challenges.OwnerOne && challenges.OwnerTwo && challenges.OwnerThree);
        EXPECT_TRUE(challenges.OwnerOne->LevelPassList && challenges.OwnerTwo->LevelPassList && challenges.OwnerThree->LevelPassList);
        // Completing the record is not a change: the stored text stays until the next save.
        EXPECT_EQ(Stored(), c.text);
        EXPECT_FALSE(PlayerPrefs::HasKey(ZubSave::CorruptKey));
    }
    // What was read stays as it was.
    EXPECT_EQ(ZubSave::ZubConfig().ChallengeData->OwnerTwo->TotalChest, 3);
    EXPECT_EQ(ZubSave::ZubConfig().MonsterData->Owners->at(0).Id, 2);
}

TEST_F(ZubSaveTest, InitTestUnlocksEverythingOnANewDeviceOnce) {
    GameModels::CurrentLessonId = 0;
    // A different set-up from Init: it grants everything at once and takes its own branch on a
    // record that was never set up.
    ZubSave::InitTest();

    const ZubConfig& config = ZubSave::ZubConfig();
    ASSERT_EQ(config.SkinData->Owners->size(), 20u);
    for (int id = 0; id < 20; ++id) EXPECT_TRUE(SkinModels::IsBuy(id)) << id;
    // Each purchase also equips, so the skin granted last is the one worn.
    EXPECT_EQ(config.SkinData->EquipId, 19);
    ASSERT_EQ(config.MonsterData->Owners->size(), 8u);
    for (int monster = 0; monster < 8; ++monster) {
        const MonsterLesson* row = MonsterModels::GetMonsterLesson(monster);
        ASSERT_TRUE(row);
        ASSERT_EQ(row->Lessons->size(), 5u);
        for (int lesson = 0; lesson < 5; ++lesson)
            EXPECT_EQ(*MonsterModels::GetMonsterLessonPassed(monster, lesson), (MonsterLessonPassed{lesson, 5, 100, true}));
    }
    // The same end as 40 calls of MonsterPass from {0, 0}: eight passes move on one lesson, 32
    // reach lesson 4, and the last eight come round to index 0 without leaving it.
    EXPECT_EQ(*config.LessonData, (LessonData{4, 0}));
    EXPECT_TRUE(config.IsFirst);
    // The second flag stays unset, so a later ordinary Init on this record would still add the
    // starter pet.
    EXPECT_FALSE(config.IsSecond);
    // No pet, level counter, leaderboard or boosters, and the selection is left alone.
    EXPECT_TRUE(config.AnimalData->Owners->empty());
    EXPECT_EQ(config.GameData->MaxLevel, 0);
    EXPECT_TRUE(config.GameData->Leaderboards->empty());
    EXPECT_EQ(config.GameData->Radar, 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("current_level"));
    EXPECT_EQ(PlayerPrefs::GetInt("music"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("sound"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("setting_sensitive"), 0.5f);
    EXPECT_EQ(GameModels::CurrentLessonId, 0);
    EXPECT_EQ(GameModels::CurrentMonsterIndex, 0);
    EXPECT_EQ(ZubSave::ZubConfig(), *JsonUtils::ParserDataFromJsonString<ZubConfig>(Stored()).record);

    const std::string first = Stored();
    ZubSave::Unload();
    ZubSave::InitTest();
    // The set-up flag stops a second run. Since buying does not refuse what is already owned, the
    // unchanged text and the 20 rows matter here.
    EXPECT_EQ(Stored(), first);
    EXPECT_EQ(ZubSave::ZubConfig().SkinData->Owners->size(), 20u);
}

TEST_F(ZubSaveTest, StoredTextReadBackEqualsTheRecordAfterEveryChange) {
    ZubSave::Init();
    // One change from each model, applied one after another to the same record. A new function
    // that changes the record belongs here, since a forgotten save shows up as a mismatch.
    const std::vector<void (*)()> changes = {
        [] { GameModels::SetMoney(1234); },
        [] { GameModels::AddLeaderboard(3, 5, 61); },
        [] { LessonModels::MonsterPass(4, 33); },
        [] { SkinModels::WatchAds(3); },
        [] { SkinMonsterModels::WatchAds(GameEnum::MonsterType::ZombiePig); },
        [] { AnimalModels::Buy(7); },
        [] { ChallengeModels::UpdateChallengeOne(420, 0); },
        [] { GameModels::PassElderDragon(); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        changes[i]();
        auto readBack = JsonUtils::ParserDataFromJsonString<ZubConfig>(Stored());
        // Clean means that nothing was dropped or repaired while reading, so the record's own
        // output must always pass its own reader.
        ASSERT_TRUE(readBack.Clean());
        EXPECT_EQ(*readBack.record, ZubSave::ZubConfig());
    }
}

TEST_F(ZubSaveTest, ModelReadBeforeAnyLoadLoadsTheRecordWithoutTheSetUp) {
    StoreRecord(R"({"GameData":{"MaxLevel":1,"Money":40},"IsFirst":true,"IsSecond":true})");
    // Reading a model loads the record on demand when none is in memory, so callers do not have to
    // run Init first.
    EXPECT_EQ(GameModels::GetData().Money, 40);
    EXPECT_TRUE(ZubSave::ZubConfig().ChallengeData->OwnerThree);

    ZubSave::Unload();
    PlayerPrefs::DeleteAll();
    // A set-up device would own skin 0. Its absence shows that loading on demand leaves the set-up
    // to Init.
    EXPECT_EQ(SkinModels::GetOwner(0), nullptr);
    EXPECT_FALSE(ZubSave::ZubConfig().IsFirst);
    EXPECT_FALSE(PlayerPrefs::HasKey("music"));
    // Loading by itself writes nothing, so reading a model cannot create a record on a new device.
    EXPECT_FALSE(PlayerPrefs::HasKey(ZubSave::Key));
}

// Damaged stored texts: each loads without a crash, and whatever could not be read in
// full is kept aside before anything saves over it.
TEST_F(ZubSaveTest, DamagedStoredTextsLoadAndKeepTheRawText) {
    // The brackets balance, so this is well-formed JSON and only its depth makes it unreadable. A
    // reader that recursed once per level could run out of stack here.
    const std::string deep = R"({"GameData":)" + std::string(10000, '[') + std::string(10000, ']') + "}";
    // Unreadable means that no part of the text is used, Repaired that single values or rows were
    // dropped, and Clean that the text was accepted in full, including nulls that are simply
    // filled in.
    enum class Expect { Unreadable, Repaired, Clean };
    struct Case {
        const char* name;
        std::string text;
        Expect expect;
        int money; // what the loaded record holds afterwards
    };
    // The expected money shows how far the damage reaches. An unreadable text loses all of it and
    // gives 0, even where a 5 could be made out. A repaired one loses only the damaged value: 70
    // survives a bad row elsewhere, but money that is itself out of range or a text becomes 0.
    const Case cases[] = {
        {"truncated", std::string(kFirstRunRecord.substr(0, kFirstRunRecord.size() / 2)), Expect::Unreadable, 0},
        {"not JSON", "zubConfig?", Expect::Unreadable, 0},
        {"a list at the top", R"([{"GameData":{"Money":5}}])", Expect::Unreadable, 0},
        {"a number at the top", "42", Expect::Unreadable, 0},
        {"a text at the top", R"("GameData")", Expect::Unreadable, 0},
        {"null at the top", "null", Expect::Unreadable, 0},
        {"10,000-deep nesting", deep, Expect::Unreadable, 0},
        {"invalid UTF-8", "{\"GameData\":{\"Money\":5},\"x\":\"\xff\"}", Expect::Unreadable, 0},
        {"null lists and owners", R"({"GameData":{"Money":70,"Leaderboards":null},"SkinData":null,"ChallengeData":{"OwnerOne":null},"IsFirst":true,"IsSecond":true})",
         Expect::Clean, 70},
        {"duplicate rows",
         R"({"GameData":{"Money":70,"Leaderboards":[{"MonsterId":1,"Point":3},{"MonsterId":1,"Point":9}]},)"
         R"("SkinData":{"EquipId":3,"Owners":[{"Id":3,"NumberWatchAds":1},{"Id":3,"NumberWatchAds":2,"IsClaim":true}]},"IsFirst":true,"IsSecond":true})",
         Expect::Clean, 70},
        {"unknown enumeration name",
         R"({"GameData":{"Money":70},"SkinMonsterData":{"Owners":[{"MonsterType":"Dragon","IsClaim":true},{"MonsterType":"Zombie","NumberWatchAds":1,"IsClaim":true}]},"IsFirst":true,"IsSecond":true})",
         Expect::Repaired, 70},
        {"number out of range", R"({"GameData":{"Money":99999999999,"Radar":2},"IsFirst":true,"IsSecond":true})", Expect::Repaired, 0},
        {"wrong-typed values", R"({"GameData":{"Money":"70","Speed":1.5},"IsFirst":"yes","IsSecond":true})", Expect::Repaired, 0},
        {"null and wrong rows in lists", R"({"GameData":{"Money":70},"AnimalData":{"Owners":[null,2,"x",4]},"IsFirst":true,"IsSecond":true})",
         Expect::Repaired, 70},
        {"a sub-record of the wrong type", R"({"GameData":{"Money":70},"LessonData":[1,2],"IsFirst":true,"IsSecond":true})", Expect::Repaired, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store for each case: a corrupt copy or backup left by the previous case would
        // change how this one recovers.
        auto fresh = std::make_shared<engine::PreferenceStore>();
        PlayerPrefs::Install(fresh);
        engine::LogCapture caseLog;
        StoreRecord(c.text);
        ZubSave::Unload();

        ZubSave::Init();

        EXPECT_EQ(ZubSave::ZubConfig().GameData->Money, c.money);
        switch (c.expect) {
        case Expect::Unreadable:
            EXPECT_EQ(Stored(ZubSave::CorruptKey), c.text);
            EXPECT_TRUE(caseLog.Contains(Level::Error, "could not be read"));
            // No backup on this device: a new record with the first-run set-up.
            EXPECT_EQ(Stored(), kFirstRunRecord);
            break;
        case Expect::Repaired:
            EXPECT_EQ(Stored(ZubSave::CorruptKey), c.text);
            EXPECT_TRUE(caseLog.Contains(Level::Error, "kept in zubConfig_corrupt"));
            // Each dropped value adds its own warning, so the number depends on the case.
            EXPECT_GE(caseLog.Count(Level::Warning), 1u);
            break;
        case Expect::Clean:
            EXPECT_FALSE(PlayerPrefs::HasKey(ZubSave::CorruptKey));
            EXPECT_EQ(caseLog.Count(Level::Error), 0u);
            break;
        }
    }
}

TEST_F(ZubSaveTest, DamagedRowsAreHandledRowByRow) {
    // Three kinds of bad rows in one record: an unknown monster name, a skin listed twice and a
    // leaderboard row listed twice.
    StoreRecord(R"({"SkinMonsterData":{"Owners":[{"MonsterType":"Dragon","IsClaim":true},{"MonsterType":"Zombie","NumberWatchAds":1,"IsClaim":true}]},)"
                R"("SkinData":{"EquipId":3,"Owners":[{"Id":3,"NumberWatchAds":1},{"Id":3,"NumberWatchAds":2,"IsClaim":true}]},)"
                R"("GameData":{"Leaderboards":[{"MonsterId":1,"Point":3},{"MonsterId":1,"Point":9}]},"IsFirst":true,"IsSecond":true})");
    ZubSave::Init();

    // The unknown name drops its own row only.
    ASSERT_EQ(ZubSave::ZubConfig().SkinMonsterData->Owners->size(), 1u);
    EXPECT_TRUE(SkinMonsterModels::IsBuy(GameEnum::MonsterType::Zombie));
    EXPECT_TRUE(log.Contains(Level::Warning, "SkinMonsterData.Owners[0].MonsterType: unknown name \"Dragon\""));
    // Duplicate rows: look-ups take the first and changes go to it.
    EXPECT_FALSE(SkinModels::IsBuy(3));
    SkinModels::WatchAds(3);
    // The first row goes from 1 ad to 2 and is claimed. The second held the same values from the
    // start, so the next check shows that it is still there and unchanged.
    EXPECT_EQ(*SkinModels::GetOwner(3), (SkinOwner{3, 2, true}));
    EXPECT_EQ(ZubSave::ZubConfig().SkinData->Owners->at(1), (SkinOwner{3, 2, true}));
    GameModels::AddLeaderboard(1, 5, 10);
    // 3 + 5 = 8: only the first row counts, and the 9 in the duplicate is not added.
    EXPECT_EQ(GameModels::GetLeaderboard(1)->Point, 8);
}

TEST_F(ZubSaveTest, UnreadableTextRestoresTheLastCleanRecord) {
    ZubSave::Init();
    GameModels::SetMoney(900);
    const std::string good = Stored();
    ZubSave::Unload();
    // The backup is taken on load and not on save, so without this restart it would not hold the
    // 900.
    ZubSave::Init(); // a clean load keeps the backup
    ASSERT_EQ(Stored(ZubSave::BackupKey), good);

    // Cutting the text at 100 characters leaves its braces open, so nothing in it can be read.
    const std::string damaged = good.substr(0, 100);
    StoreRecord(damaged);
    ZubSave::Unload();
    ZubSave::Init();

    EXPECT_EQ(Stored(ZubSave::CorruptKey), damaged);
    // The restored record is written back as the main entry, not only loaded into memory.
    EXPECT_EQ(Stored(), good);
    EXPECT_EQ(GameModels::GetData().Money, 900);
    EXPECT_TRUE(log.Contains(Level::Error, "restored the last record"));
}

// A set-up flag that is not a boolean belongs to a record that was set up: the set-up must
// not run again over what the player has.
TEST_F(ZubSaveTest, ADamagedSetUpFlagKeepsTheEquippedSkinTheChargesAndTheSettings) {
    struct Case {
        const char* name;
        std::string from;
        std::string to;
    };
    // Each pair replaces a proper flag with a wrong type or null. An unset flag is normally absent
    // or false, so any other value still tells that the set-up had been reached.
    const Case cases[] = {
        {"IsFirst as text", R"("IsFirst":true)", R"("IsFirst":"yes")"},
        {"IsFirst as a number", R"("IsFirst":true)", R"("IsFirst":1)"},
        {"IsFirst null", R"("IsFirst":true)", R"("IsFirst":null)"},
        {"IsSecond as a list", R"("IsSecond":true)", R"("IsSecond":[])"},
        {"both", R"("IsFirst":true,"IsSecond":true)", R"("IsFirst":{},"IsSecond":"true")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::Install(std::make_shared<engine::PreferenceStore>());
        ZubSave::Unload();
        ZubSave::Init();
        // From here each value is moved away from what the set-up would write, so a repeated
        // set-up cannot go unnoticed. Radar and speed start at 1, which makes them 4 and 6 later
        // on.
        SkinModels::Buy(3);
        AnimalModels::Buy(5);
        GameModels::SetRadar(3);
        GameModels::SetSpeed(5);
        GameModels::SetCurrentLevel(7);
        ZubSave::SetSensitive(0.9f);
        ZubSave::SetControl(1);
        Quillon::SoundManager::MusicOff();
        std::string text = Stored();
        const std::size_t at = text.find(c.from);
        // Makes sure that the flag was found; otherwise the case would run on an undamaged text.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.from.size(), c.to);
        StoreRecord(text);
        // Opened after the preparation, so it holds only what the damaged load logs.
        engine::LogCapture caseLog;
        ZubSave::Unload();

        ZubSave::Init();

        EXPECT_EQ(SkinModels::GetData().EquipId, 3);
        EXPECT_EQ(AnimalModels::GetData().EquipId, 5);
        // A repeated second step would add another 0 at the end, and would also have equipped pet
        // 0 in place of 5.
        EXPECT_EQ(AnimalModels::GetData().Owners, (std::vector<int>{0, 5})) << "no second starter pet";
        EXPECT_EQ(GameModels::GetData().Radar, 4);
        EXPECT_EQ(GameModels::GetData().Speed, 6);
        EXPECT_EQ(GameModels::GetCurrentLevel(), 7);
        EXPECT_EQ(ZubSave::GetSensitive(), 0.9f);
        EXPECT_EQ(ZubSave::GetSettingControlIndex(), 1);
        EXPECT_FALSE(Quillon::SoundManager::IsMusicOn());
        EXPECT_TRUE(ZubSave::ZubConfig().IsFirst);
        EXPECT_TRUE(ZubSave::ZubConfig().IsSecond);
        EXPECT_EQ(Stored(ZubSave::CorruptKey), text) << "the raw text is kept";
        EXPECT_TRUE(caseLog.Contains(Level::Error, "counted as done"));
    }
}

// One damaged sub-record costs at most the progress made in it since the last clean load.
TEST_F(ZubSaveTest, ADamagedSubRecordIsTakenFromTheCleanBackup) {
    ZubSave::Init();
    LessonModels::MonsterPass(5, 40);
    LessonModels::MonsterPass(4, 50);
    SkinModels::Buy(2);
    ZubSave::Unload();
    ZubSave::Init();  // a clean load: the backup holds two passes and skin 2
    // Copies and not references, since the record they come from is changed below and then
    // unloaded.
    const MonsterData passesAtBackup = *ZubSave::ZubConfig().MonsterData;
    const LessonData pointerAtBackup = LessonModels::GetData();
    // Two passes from {0, 0} move the index to 2. This confirms the state that the backup should
    // hold.
    ASSERT_EQ(pointerAtBackup.CurrentMonsterIndex, 2);

    // Progress since: a third pass and more gold, then the save is damaged in two places.
    LessonModels::MonsterPass(3, 60);
    GameModels::SetMoney(1200);
    SkinModels::Buy(4);
    // The ordered type keeps the keys in their stored order, so the text differs from a real save
    // only in the damaged places.
    nlohmann::ordered_json damaged = nlohmann::ordered_json::parse(Stored());
    damaged["MonsterData"] = "lost";
    // Two plain numbers become the JSON list [2,1], which is the wrong type for a sub-record that
    // should be an object.
    damaged["LessonData"] = {2, 1};
    // Only the list inside this sub-record is damaged; EquipId beside it stays readable and is
    // expected to survive.
    damaged["SkinData"]["Owners"] = 4;
    const std::string text = damaged.dump();
    StoreRecord(text);
    engine::LogCapture caseLog;
    ZubSave::Unload();

    ZubSave::Init();

    // The third pass is lost, as it was made after the last clean load.
    EXPECT_EQ(*ZubSave::ZubConfig().MonsterData, passesAtBackup) << "the passes of the backup";
    EXPECT_EQ(LessonModels::GetData(), pointerAtBackup);
    EXPECT_EQ(GameModels::GetData().Money, 1200) << "undamaged sub-records keep the newest progress";
    // Recovery works field by field, so the newest EquipId meets the older owner list: skin 4 is
    // worn although its purchase is gone.
    EXPECT_EQ(SkinModels::GetData().EquipId, 4) << "the rest of a sub-record keeps its newest values";
    EXPECT_TRUE(SkinModels::IsBuy(2)) << "the owned skins of the backup";
    EXPECT_FALSE(SkinModels::IsBuy(4)) << "bought since the backup";
    EXPECT_EQ(Stored(ZubSave::CorruptKey), text);
    EXPECT_TRUE(caseLog.Contains(Level::Error, "MonsterData: taken from zubConfig_backup"));
    EXPECT_TRUE(caseLog.Contains(Level::Error, "LessonData: taken from zubConfig_backup"));
    EXPECT_TRUE(caseLog.Contains(Level::Error, "SkinData.Owners: taken from zubConfig_backup"));

    // With no clean backup the damaged sub-record starts empty, and the rest stays.
    StoreRecord(text);
    // This backup parses as JSON, but its only value has the wrong type, so it does not count as
    // clean and must not be used.
    PlayerPrefs::SetString(ZubSave::BackupKey, "{\"MonsterData\":7}");
    ZubSave::Unload();
    ZubSave::Init();
    // A present but empty list, not a missing one, so code that walks the owners keeps working.
    EXPECT_EQ(ZubSave::ZubConfig().MonsterData->Owners, std::vector<MonsterLesson>{});
    EXPECT_EQ(LessonModels::GetData(), LessonData{});
    EXPECT_EQ(GameModels::GetData().Money, 1200);
}

TEST_F(ZubSaveTest, FreshRecordAfterAnUnreadableTextIsSetUpAsOnANewDevice) {
    ZubSave::Init();
    // Leaves Init with nothing to restore from, so the unreadable text can only lead to a new
    // record.
    PlayerPrefs::DeleteKey(ZubSave::BackupKey);
    StoreRecord("{\"GameData\":{\"Money\":");
    ZubSave::Unload();

    ZubSave::Init();

    // The level last chosen on the map belonged to the lost record; the set-up starts at 1.
    EXPECT_EQ(Stored(), kFirstRunRecord);
    EXPECT_EQ(GameModels::GetData().MaxLevel, 1);
    EXPECT_EQ(GameModels::GetCurrentLevel(), 1);
}

TEST_F(ZubSaveTest, MonsterTypeIsStoredByNameAndReadBackAsItsNumber) {
    ZubSave::Init();
    SkinMonsterModels::WatchAds(GameEnum::MonsterType::Zombie);
    EXPECT_NE(Stored().find(R"({"MonsterType":"Zombie","NumberWatchAds":1,"IsClaim":true,"IsEquip":true})"), std::string::npos);

    // Forces the next look-up to load the stored text, so the type really makes the trip from name
    // back to number.
    ZubSave::Unload();
    ASSERT_TRUE(SkinMonsterModels::GetOwner(GameEnum::MonsterType::Zombie));
    // The save holds the name while the code works with the number 5, so renaming an enumerator
    // breaks stored rows.
    EXPECT_EQ(static_cast<int>(SkinMonsterModels::GetData().Owners->at(0).MonsterType), 5);
}

} // namespace
