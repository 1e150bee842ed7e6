#pragma once

#include <string>
#include <string_view>

// The per-lesson monster rotation: the monster index each lesson plays next, in
// "ChooseLesson_Monster_" + lesson id. Every write is flushed at once, so a rotation
// survives a crash right after a level.
class ChooseLessonModels {
public:
    static constexpr std::string_view MonsterKeyPrefix = "ChooseLesson_Monster_";

    static int GetMonsterIdForLesson(int lessonId);
    // Stores monsterIndex AND 7, so the rotation wraps from 7 to 0.
    static void SaveMonsterIdForLesson(int lessonId, int monsterIndex);
    static void IncrementMonsterIdForLesson(int lessonId);

    static int GetLessonId() { return LessonId; }
    static void SetLessonId(int id) { LessonId = id; }
    static int GetMonsterId() { return MonsterId; }
    static void SetMonsterId(int id) { MonsterId = id; }

    static inline int LessonId = 0;
    static inline int MonsterId = 0;

private:
    static std::string KeyFor(int lessonId) { return std::string(MonsterKeyPrefix) + std::to_string(lessonId); }
};
