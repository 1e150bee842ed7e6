/*
 * Checks the settings and rotation counters that live under their own preference keys, outside the
 * main record. Plain settings are only changed in memory and leave the store dirty, while the
 * lesson and monster level counters are flushed as soon as they change. The tests tell the two
 * apart through IsDirty, and read values both by raw key and by getter to pin the key names. The
 * last test replaces the store with one whose backend fails.
 */
#include "DataTest.h"
#include "game/data/ChooseLessonModels.h"
#include "game/data/GameSave.h"
#include "game/data/MonsterChooseModels.h"

using engine::PlayerPrefs;
using Level = engine::LogLevel;

namespace {

using SettingsTest = DataTest;

TEST_F(SettingsTest, SensitivityReadsZeroUntilTheFirstRunSetUpStoresHalf) {
    EXPECT_EQ(ZubSave::GetSensitive(), 0.0f);
    ZubSave::Init();
    EXPECT_EQ(ZubSave::GetSensitive(), 0.5f);
}

TEST_F(SettingsTest, FlagsAreOnOnlyForTheirExactValue) {
    struct Case {
        int stored;
        bool drag, night, firstLogin, rated;
    };
    // Each flag is on for exactly one number: night mode for 0, the other three for 1. Values such
    // as 2 or -1 switch all of them off, so a test for non-zero would be wrong here.
    const Case cases[] = {{0, false, true, false, false}, {1, true, false, true, true}, {2, false, false, false, false}, {-1, false, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        ZubSave::SetJoyStickDrag(c.stored);
        ZubSave::SetMode(c.stored);
        // These two go in by key because their setters take no value and could not store 0, 2 or
        // -1.
        PlayerPrefs::SetInt("first_login", c.stored);
        PlayerPrefs::SetInt("rating", c.stored);
        EXPECT_EQ(ZubSave::IsDragJoyStick(), c.drag);
        EXPECT_EQ(ZubSave::IsNightMode(), c.night);
        EXPECT_EQ(ZubSave::IsFirstLogin(), c.firstLogin);
        EXPECT_EQ(GameSave::IsRate(), c.rated);
    }
}

TEST_F(SettingsTest, SettersStoreUnderTheirKeysWithoutFlushing) {
    ZubSave::SetSensitive(0.75f);
    ZubSave::SetCameraView(1);
    ZubSave::SetControl(1);
    ZubSave::SetCameraDistanceIndex(2);
    ZubSave::SetFirstLogin();
    GameSave::Rate();
    EXPECT_EQ(PlayerPrefs::GetFloat("setting_sensitive"), 0.75f);
    EXPECT_EQ(ZubSave::GetSettingCameraIndex(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("setting_control"), 1);
    EXPECT_EQ(ZubSave::GetSettingControlIndex(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("setting_camera_distance"), 2);
    EXPECT_EQ(ZubSave::GetSettingCameraDistanceIndex(), 2);
    EXPECT_TRUE(ZubSave::IsFirstLogin());
    EXPECT_TRUE(GameSave::IsRate());
    // None of the setters above has flushed; the values would be lost if the process ended before
    // something else saves the store.
    EXPECT_TRUE(store->IsDirty());
}

TEST_F(SettingsTest, ModeButtonFlipsTheMenuLook) {
    // With nothing stored the look counts as night, so the first press stores 1 and the second
    // goes back to 0.
    for (int expected : {1, 0}) {
        ZubSave::SetMode(ZubSave::IsNightMode() ? 1 : 0);
        EXPECT_EQ(ZubSave::GetMode(), expected);
    }
}

TEST_F(SettingsTest, LessonRotationWrapsAndFlushesAtOnce) {
    struct Case {
        const char* name;
        int lesson;
        int storedBefore;
        void (*act)(int lesson);
        int storedAfter;
    };
    // Eight monsters rotate, so only the low three bits count: 7 + 1 = 8 becomes 0, and 9 is saved
    // as 1. The huge entry also ends in three set bits and goes to 0, but adding 1 to it as an int
    // would overflow.
    const Case cases[] = {
        {"increment from 7 wraps to 0", 3, 7, [](int l) { ChooseLessonModels::IncrementMonsterIdForLesson(l); }, 0},
        {"increment from 2", 0, 2, [](int l) { ChooseLessonModels::IncrementMonsterIdForLesson(l); }, 3},
        {"save keeps the low three bits", 1, 0, [](int l) { ChooseLessonModels::SaveMonsterIdForLesson(l, 9); }, 1},
        {"a damaged huge entry still wraps", 2, 2147483647, [](int l) { ChooseLessonModels::IncrementMonsterIdForLesson(l); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A capture for each case, so a message from an earlier one cannot satisfy the check.
        engine::LogCapture caseLog;
        const std::string key = "ChooseLesson_Monster_" + std::to_string(c.lesson);
        // Leaves the store dirty, so the clean state checked below can only come from the flush
        // inside the call.
        PlayerPrefs::SetInt(key, c.storedBefore);
        c.act(c.lesson);
        EXPECT_EQ(ChooseLessonModels::GetMonsterIdForLesson(c.lesson), c.storedAfter);
        EXPECT_TRUE(caseLog.Contains(Level::Info, "Monster Index: " + std::to_string(c.storedAfter)));
        EXPECT_FALSE(store->IsDirty());
    }
    EXPECT_EQ(ChooseLessonModels::GetMonsterIdForLesson(4), 0);
}

TEST_F(SettingsTest, MonsterLevelCounterCountsToFourThenWrapsAndFlushes) {
    struct Case {
        int before, after;
    };
    // The counter takes the values 0 to 4 and goes back to 0 after 4. An entry far past the limit
    // also restarts at 0.
    for (const Case& c : {Case{4, 0}, Case{0, 1}, Case{3, 4}, Case{2147483647, 0}}) {
        SCOPED_TRACE(c.before);
        PlayerPrefs::SetInt("ChooseMonsterLevel_2", c.before);
        MonsterChooseModels::IncrementMonsterLevelProgress(2);
        EXPECT_EQ(MonsterChooseModels::GetMonsterLevelProgress(2), c.after);
        EXPECT_FALSE(store->IsDirty());
    }
    // Until a chooser tile is used, wins advance the counter of monster -1.
    MonsterChooseModels::IncrementMonsterLevelProgress(MonsterChooseModels::SelectedMonsterId);
    // The selected id is -1 because the fixture resets the selection, and the key is built from it
    // without a check.
    EXPECT_EQ(PlayerPrefs::GetInt("ChooseMonsterLevel_-1"), 1);
}

TEST_F(SettingsTest, FailedFlushIsLoggedAndTheValueKept) {
    auto backend = std::make_unique<engine::MemoryPrefsBackend>();
    // Set before the backend is moved into the store, as the pointer is empty after that.
    backend->FailNextSaves(1);
    PlayerPrefs::Install(std::make_shared<engine::PreferenceStore>(std::move(backend)));
    MonsterChooseModels::SetMonsterLevelProgress(1, 3);
    EXPECT_EQ(MonsterChooseModels::GetMonsterLevelProgress(1), 3);
    // The fixture's own store is no longer the installed one, so the dirty flag is read through
    // PlayerPrefs. It stays set because the write failed, so a later flush can still write the
    // value.
    EXPECT_TRUE(PlayerPrefs::Store().IsDirty());
    EXPECT_TRUE(log.Contains(Level::Error, "preferences could not be written"));
}

} // namespace
