/*
 * Sets up a level as its scene wakes: the current selection in GameModels picks both the avatar to
 * activate and the lesson prefab to load. A routine then counts play time, which HerobrineContent
 * reads when it records a pass.
 */
#include "game/gameplay/flow/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/data/GameModels.h"
#include "game/data/ZubSave.h"
#include "game/foundation/PrefapUtils.h"
#include "game/foundation/SoundUtils.h"
#include "game/gameplay/avatar/Monster.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/GameAnalytic.h"

void GameManager::OnWake() {
    MonoBase::OnWake();
    if (IsTest) {
        // The order matters: the wipe and the rebuild come first, so the indices chosen for the
        // test are written last and LoadMonster reads them.
        engine::PlayerPrefs::DeleteAll();
        ZubSave::Init();
        GameModels::CurrentMonsterIndex = MonsterIndex;
        GameModels::CurrentLessonId = LessonIndex;
        engine::Log::Info("Lesson: " + std::to_string(GameModels::CurrentLessonId));
        LoadMonster();
    } else {
        LoadMonster();
        LoadMap();
    }
    engine::Time::SetTargetFrameRate(60);
    SoundUtils::GamePlay();
    StartRoutine("StartTimeRoutine", StartTimeRoutine());
    GameAnalytic::PlayLevelFunnel();
    GameAnalytic::PlayLevel();
}

void GameManager::OnStart() { AdsManager::Instance()->ChangeBannerPosition(engine::sdk::AdViewPosition::TopRight); }

void GameManager::LoadMonster() {
    // Herobrine mode overrides the stored monster index without changing it.
    const auto wanted = GameModels::IsHerobrine ? GameEnum::MonsterType::Steve
                                                : static_cast<GameEnum::MonsterType>(GameModels::CurrentMonsterIndex);
    for (const engine::Ref<Monster>& entry : MonsterList) {
        Monster* monster = entry.Get();
        // The first match wins and empty entries are skipped. If no entry matches, the loop ends
        // without activating an avatar.
        if (monster && monster->Type == wanted) {
            monster->gameObject().SetActive(true);
            return;
        }
    }
}

std::string GameManager::LessonResource() {
    if (GameType == GameEnum::GameType::ElderDragon) return ElderDragonResource;
    // Lesson 3 with monster 2 gives "lessons/Lesson_3_2".
    return std::string(LessonFolder) + "Lesson_" + std::to_string(GameModels::CurrentLessonId) + "_" +
           std::to_string(GameModels::CurrentMonsterIndex);
}

void GameManager::LoadMap() {
    const std::string path = LessonResource();
    if (!Quillon::PrefapUtils::LoadPrefab(path, true, nullptr))
        engine::Log::Error("GameManager: no lesson resource \"" + path + "\"; the level has no lesson");
}

engine::Routine GameManager::StartTimeRoutine() {
    while (true) {
        co_await engine::WaitSeconds(1.0f);
        // Waiting before counting means only completed seconds are added: leaving after 59.5 s
        // leaves the total at 59.
        ++totalTime_;
    }
}
