/*
 * Decides what follows a death or a win: which pass is recorded, which monster and lesson come
 * next, and which scene loads. The choice travels through GameModels, so it has to be stored
 * before the loading scene is requested. Herobrine mode records no pass here.
 */
#include "game/gameplay/flow/HerobrineContent.h"

#include "engine/core/World.h"
#include "game/data/ChooseLessonModels.h"
#include "game/data/Constants.h"
#include "game/data/GameModels.h"
#include "game/data/LessonModels.h"
#include "game/data/MonsterChooseModels.h"
#include "game/data/MonsterModels.h"
#include "game/gameplay/flow/GameManager.h"

#include <string>

void HerobrineContent::Load(std::string_view scene) { world().LoadScene(std::string(scene)); }

bool HerobrineContent::IsCurrentPairPassed() {
    return MonsterModels::IsLessonPassed(GameModels::CurrentMonsterIndex, GameModels::CurrentLessonId);
}

void HerobrineContent::PopupScore(int point) {
    // A pair already passed keeps its first record, so replaying it cannot change the points or
    // the time.
    if (GameModels::IsHerobrine || IsCurrentPairPassed()) return;
    LessonModels::MonsterPass(point, GameManager::Instance()->TotalTime());
}

void HerobrineContent::PopupDied_Passed() {
    if (GameModels::IsHerobrine) {
        Load(Constants::MenuScene);
        return;
    }
    // A pair passed before gets no second record, but the paid pass still leaves the level.
    if (!IsCurrentPairPassed()) LessonModels::MonsterPass(4, GameManager::Instance()->TotalTime());
    MonsterChooseModels::IncrementMonsterLevelProgress(MonsterChooseModels::SelectedMonsterId);
    const int lesson = GameModels::CurrentLessonId;
    ChooseLessonModels::SaveMonsterIdForLesson(lesson, ChooseLessonModels::GetMonsterIdForLesson(lesson) + 1);
    // Read back through the getter rather than computed again, so the selection matches what the
    // lesson's record returns.
    GameModels::CurrentMonsterIndex = ChooseLessonModels::GetMonsterIdForLesson(lesson);
    Load(Constants::LoadingScene);
}

void HerobrineContent::PopupWin_Next() {
    constexpr int lastMonster = static_cast<int>(MonsterModels::DataList.size()) - 1;
    constexpr int lastLesson = static_cast<int>(LessonModels::DataList.size()) - 1;
    int monster = GameModels::CurrentMonsterIndex + 1;
    int lesson = GameModels::CurrentLessonId;
    if (monster > lastMonster) {
        monster = 0;
        // Past the last monster, play moves to monster 0 of the next lesson. On the last lesson
        // the index is held, so its final monster leads back to monster 0 of that same lesson.
        lesson = lesson + 1 > lastLesson ? lastLesson : lesson + 1;
    }
    // In Herobrine mode only pairs already passed can follow. Returning before the assignments
    // leaves the current selection untouched.
    if (GameModels::IsHerobrine && !MonsterModels::IsLessonPassed(monster, lesson)) {
        Load(Constants::MenuScene);
        return;
    }
    GameModels::CurrentMonsterIndex = monster;
    GameModels::CurrentLessonId = lesson;
    Load(Constants::LoadingScene);
}
