#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/data/GameEnum.h"
#include "game/foundation/SingletonGame.h"

#include <string>
#include <vector>

class Monster;
class SteveController;

// The level manager of "GameScene". When the scene is created it activates the one avatar
// variant of MonsterList whose Type is the current selection's (the hero, type 8, in
// Herobrine mode), places the lesson resource, sets 60 frames per second, starts the lesson's
// music, the play-time counter and the two level-start analytics events; before its first
// frame it moves the banner to the top right.
//
// The scene gives it MonsterList, one Monster per type 0 to 8, all inactive. The resource is
// "lessons/Lesson_<lesson>_<monster>", or "lessons/Level_ElderDragon" when GameType is
// ElderDragon; a missing one is logged as a content error and the level has no lesson.
class GameManager : public Quillon::SingletonGame<GameManager> {
public:
    static constexpr const char* LessonFolder = "lessons/";
    static constexpr const char* ElderDragonResource = "lessons/Level_ElderDragon";

    // Test mode: wipe every preference, rebuild the record as on a new device and play
    // LessonIndex with MonsterIndex. The lesson root must already be in the scene.
    bool IsTest = false;
    int MonsterIndex = 0;
    int LessonIndex = 0;
    engine::Ref<SteveController> Steve;  // held for the scene; nothing reads it
    std::vector<engine::Ref<Monster>> MonsterList;

    // Class-level: what the last start asked for. The elder gate stores ElderDragon, the menu
    // puts School back when it opens, so a reload after a death keeps the level.
    static inline GameEnum::GameType GameType = GameEnum::GameType::School;

    int TotalTime() const { return totalTime_; }
    void SetTotalTime(int seconds) { totalTime_ = seconds; }
    GameEnum::MonsterType SkinClaimId() const { return skinClaimId_; }
    void SetSkinClaimId(GameEnum::MonsterType type) { skinClaimId_ = type; }

    void OnWake() override;
    void OnStart() override;

    void LoadMonster();
    void LoadMap();
    engine::Routine StartTimeRoutine();

    // The resource LoadMap places for the current selection and GameType.
    static std::string LessonResource();

private:
    int totalTime_ = 0;
    GameEnum::MonsterType skinClaimId_ = GameEnum::MonsterType::Creeper;
};
