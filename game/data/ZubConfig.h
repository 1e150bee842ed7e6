/*
 * Describes saved progress as a tree of plain structs, with ZubConfig at the root and optional
 * sub-records and lists below it. Each struct has a JsonFields table that pairs a stored name with
 * a member pointer, and ZubSave walks these tables when it mends damaged parts. After a load the
 * tree is completed, and the model classes then edit it in place, using Ensure to reach an
 * optional part. Nothing here saves itself: a change lasts only once ZubSave writes the whole
 * tree.
 */
#pragma once

// The saved root record and every record inside it: the stored form of all progress.
// Field names, their order (the field tables) and the nesting are the stored format and
// must stay readable by every later build.
//
// A new record holds no sub-records and no lists (written as null), 0 and false, as an
// old build would have left them; ZubSave::InitData completes a loaded record.

#include <optional>
#include <tuple>
#include <vector>

#include "game/data/GameEnum.h"
#include "game/foundation/JsonUtils.h"

// A saved list or sub-record, absent until created.
template <class T>
using SavedList = std::optional<std::vector<T>>;
template <class T>
using SavedRecord = std::optional<T>;

// The value in `slot`, created empty when it is absent.
template <class T>
T& Ensure(std::optional<T>& slot) {
    // A value already present is kept, so a second call changes nothing; an absent list becomes
    // present but empty. The reference points into the slot and ends when the slot is reset or a
    // load replaces the tree.
    if (!slot) slot.emplace();
    return *slot;
}

struct Leaderboard {
    int MonsterId = 0;
    int Point = 0;
    int TotalTime = 0;

    // The text is the stored name and the pointer says which member it belongs to. A member can be
    // renamed in code while its text stays, but a changed text no longer matches data already
    // saved.
    static constexpr auto JsonFields() {
        return std::tuple{JsonField{"MonsterId", &Leaderboard::MonsterId}, JsonField{"Point", &Leaderboard::Point},
                          JsonField{"TotalTime", &Leaderboard::TotalTime}};
    }
    bool operator==(const Leaderboard&) const = default;
};

struct GameData {
    int MaxLevel = 0;
    int Money = 0;
    int Radar = 0;
    int Speed = 0;
    bool IsPassElderDragon = false;
    SavedList<Leaderboard> Leaderboards;

    static constexpr auto JsonFields() {
        return std::tuple{JsonField{"MaxLevel", &GameData::MaxLevel},
                          JsonField{"Money", &GameData::Money},
                          JsonField{"Radar", &GameData::Radar},
                          JsonField{"Speed", &GameData::Speed},
                          JsonField{"IsPassElderDragon", &GameData::IsPassElderDragon},
                          JsonField{"Leaderboards", &GameData::Leaderboards}};
    }
    // Compares member by member. An absent Leaderboards and a present empty one are unequal, so
    // completing a record can make it differ from an earlier copy.
    bool operator==(const GameData&) const = default;
};

// One skin's ad progress and claim. SkinModels fills it by position, as in {3, 1, false} for skin
// 3 with one ad watched and no claim, so reordering or inserting members changes what those braces
// mean.
struct SkinOwner {
    int Id = 0;
    int NumberWatchAds = 0;
    bool IsClaim = false;

    static constexpr auto JsonFields() {
        return std::tuple{JsonField{"Id", &SkinOwner::Id}, JsonField{"NumberWatchAds", &SkinOwner::NumberWatchAds},
                          JsonField{"IsClaim", &SkinOwner::IsClaim}};
    }
    bool operator==(const SkinOwner&) const = default;
};

struct SkinData {
    // One skin is worn at a time. The default 0 is also the id of the first table skin, so a new
    // record already points at skin 0, though no owner record claims it yet.
    int EquipId = 0;
    SavedList<SkinOwner> Owners;

    static constexpr auto JsonFields() {
        return std::tuple{JsonField{"EquipId", &SkinData::EquipId}, JsonField{"Owners", &SkinData::Owners}};
    }
    bool operator==(const SkinData&) const = default;
};

struct DailyRewardOwner {
    int Day = 0;
    bool IsClaim = false;

    static constexpr auto JsonFields() {
        return std::tuple{JsonField{"Day", &DailyRewardOwner::Day}, JsonField{"IsClaim", &DailyRewardOwner::IsClaim}};
    }
    bool operator==(const DailyRewardOwner&) const = default;
};

struct DailyRewardData {
    int DayIndex = 0;
    SavedList<DailyRewardOwner> Owners;

    static constexpr auto JsonFields() {
        return std::tuple{JsonField{"DayIndex", &DailyRewardData::DayIndex}, JsonField{"Owners", &DailyRewardData::Owners}};
    }
    bool operator==(const DailyRewardData&) const = default;
};

struct AnimalData {
    int EquipId = 0;
    SavedList<int> Owners; // owned pet ids in the order granted; an id may repeat

    static constexpr auto JsonFields() {
        return std::tuple{JsonField{"EquipId", &AnimalData::EquipId}, JsonField{"Owners", &AnimalData::Owners}};
    }
    bool operator==(const AnimalData&) const = default;
};

struct MonsterLessonPassed {
    int LessonId = 0;
    int Point = 0;
    int Time = 0;
    bool IsPassed = false;

    static constexpr auto JsonFields() {
        return std::tuple{JsonField{"LessonId", &MonsterLessonPassed::LessonId}, JsonField{"Point", &MonsterLessonPassed::Point},
                          JsonField{"Time", &MonsterLessonPassed::Time}, JsonField{"IsPassed", &MonsterLessonPassed::IsPassed}};
    }
    bool operator==(const MonsterLessonPassed&) const = default;
};

// Groups the lesson results of one monster. A row read from storage may hold no list, which is why
// InitData visits every row and creates Lessons where it is absent.
struct MonsterLesson {
    int Id = 0;
    SavedList<MonsterLessonPassed> Lessons;

    static constexpr auto JsonFields() {
        return std::tuple{JsonField{"Id", &MonsterLesson::Id}, JsonField{"Lessons", &MonsterLesson::Lessons}};
    }
    bool operator==(const MonsterLesson&) const = default;
};

// The results lie three levels deep: Owners, then each row's Lessons, then the single results.
// This one-member wrapper is part of the stored nesting, so a bare list in its place would change
// the format.
struct MonsterData {
    SavedList<MonsterLesson> Owners;

    static constexpr auto JsonFields() { return std::tuple{JsonField{"Owners", &MonsterData::Owners}}; }
    bool operator==(const MonsterData&) const = default;
};

// The progress pointer: the next lesson-and-monster pair to pass.
struct LessonData {
    // ZubSave::Init copies both numbers into GameModels, so a new record starts at lesson 0 and
    // monster index 0.
    int CurrentLessonId = 0;
    int CurrentMonsterIndex = 0;

    static constexpr auto JsonFields() {
        return std::tuple{JsonField{"CurrentLessonId", &LessonData::CurrentLessonId},
                          JsonField{"CurrentMonsterIndex", &LessonData::CurrentMonsterIndex}};
    }
    bool operator==(const LessonData&) const = default;
};

struct SkinMonsterOwner {
    GameEnum::MonsterType MonsterType = GameEnum::MonsterType::Creeper;
    int NumberWatchAds = 0;
    bool IsClaim = false;
    // Kept per row, so several monster types can wear their skins at once, unlike the single
    // EquipId of SkinData.
    bool IsEquip = false;

    static constexpr auto JsonFields() {
        return std::tuple{JsonField{"MonsterType", &SkinMonsterOwner::MonsterType}, JsonField{"NumberWatchAds", &SkinMonsterOwner::NumberWatchAds},
                          JsonField{"IsClaim", &SkinMonsterOwner::IsClaim}, JsonField{"IsEquip", &SkinMonsterOwner::IsEquip}};
    }
    bool operator==(const SkinMonsterOwner&) const = default;
};

struct SkinMonsterData {
    SavedList<SkinMonsterOwner> Owners;

    static constexpr auto JsonFields() { return std::tuple{JsonField{"Owners", &SkinMonsterData::Owners}}; }
    bool operator==(const SkinMonsterData&) const = default;
};

// The three challenge records differ only in their counter: TotalTime, TotalChest or TotalLevel.
// Each has its own type because the counter's stored name differs.
struct ChallengeOwnerOne {
    int Id = 0;
    int TotalTime = 0; // seconds
    SavedList<int> LevelPassList;
    bool IsClaim = false;

    static constexpr auto JsonFields() {
        return std::tuple{JsonField{"Id", &ChallengeOwnerOne::Id}, JsonField{"TotalTime", &ChallengeOwnerOne::TotalTime},
                          JsonField{"LevelPassList", &ChallengeOwnerOne::LevelPassList}, JsonField{"IsClaim", &ChallengeOwnerOne::IsClaim}};
    }
    bool operator==(const ChallengeOwnerOne&) const = default;
};

struct ChallengeOwnerTwo {
    int Id = 0;
    int TotalChest = 0;
    SavedList<int> LevelPassList;
    bool IsClaim = false;

    static constexpr auto JsonFields() {
        return std::tuple{JsonField{"Id", &ChallengeOwnerTwo::Id}, JsonField{"TotalChest", &ChallengeOwnerTwo::TotalChest},
                          JsonField{"LevelPassList", &ChallengeOwnerTwo::LevelPassList}, JsonField{"IsClaim", &ChallengeOwnerTwo::IsClaim}};
    }
    bool operator==(const ChallengeOwnerTwo&) const = default;
};

struct ChallengeOwnerThree {
    int Id = 0;
    int TotalLevel = 0;
    SavedList<int> LevelPassList;
    bool IsClaim = false;

    static constexpr auto JsonFields() {
        return std::tuple{JsonField{"Id", &ChallengeOwnerThree::Id}, JsonField{"TotalLevel", &ChallengeOwnerThree::TotalLevel},
                          JsonField{"LevelPassList", &ChallengeOwnerThree::LevelPassList}, JsonField{"IsClaim", &ChallengeOwnerThree::IsClaim}};
    }
    bool operator==(const ChallengeOwnerThree&) const = default;
};

// Fixed slots instead of a list, so a challenge is reached by member and not by Id. InitData
// creates all three along with their level lists.
struct ChallengeData {
    SavedRecord<ChallengeOwnerOne> OwnerOne;
    SavedRecord<ChallengeOwnerTwo> OwnerTwo;
    SavedRecord<ChallengeOwnerThree> OwnerThree;

    static constexpr auto JsonFields() {
        return std::tuple{JsonField{"OwnerOne", &ChallengeData::OwnerOne}, JsonField{"OwnerTwo", &ChallengeData::OwnerTwo},
                          JsonField{"OwnerThree", &ChallengeData::OwnerThree}};
    }
    bool operator==(const ChallengeData&) const = default;
};

struct ZubConfig {
    // The member has the same name as its type, and inside the struct the plain name would mean
    // the member. The leading :: picks the type at global scope.
    SavedRecord<::GameData> GameData;
    SavedRecord<::SkinData> SkinData;
    SavedRecord<::DailyRewardData> DailyRewardData;
    SavedRecord<::AnimalData> AnimalData;
    SavedRecord<::MonsterData> MonsterData;
    SavedRecord<::LessonData> LessonData;
    SavedRecord<::SkinMonsterData> SkinMonsterData;
    SavedRecord<::ChallengeData> ChallengeData;
    bool IsFirst = false;  // the first-run set-up has been done
    bool IsSecond = false; // the starter pet has been granted

    // MendSubRecords starts from this table: a sub-record of the wrong type is taken from the
    // backup or emptied, while its neighbours stay as read. A new sub-record must be listed here
    // to get that, and needs a line in InitData to exist after every load.
    static constexpr auto JsonFields() {
        return std::tuple{JsonField{"GameData", &ZubConfig::GameData},
                          JsonField{"SkinData", &ZubConfig::SkinData},
                          JsonField{"DailyRewardData", &ZubConfig::DailyRewardData},
                          JsonField{"AnimalData", &ZubConfig::AnimalData},
                          JsonField{"MonsterData", &ZubConfig::MonsterData},
                          JsonField{"LessonData", &ZubConfig::LessonData},
                          JsonField{"SkinMonsterData", &ZubConfig::SkinMonsterData},
                          JsonField{"ChallengeData", &ZubConfig::ChallengeData},
                          JsonField{"IsFirst", &ZubConfig::IsFirst},
                          JsonField{"IsSecond", &ZubConfig::IsSecond}};
    }
    bool operator==(const ZubConfig&) const = default;
};
