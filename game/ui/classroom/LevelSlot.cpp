/*
 * Draws one level button from the saved level counter and the current level, and acts on its
 * click. Config picks the face and sets _isPlay; OnPointerClick reads that flag to choose between
 * starting the level and showing the locked notice.
 */
#include "game/ui/classroom/LevelSlot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/Constants.h"
#include "game/data/GameModels.h"
#include "game/foundation/SoundUtils.h"
#include "game/gameplay/flow/GameManager.h"
#include "game/ui/popups/PopupConfirm.h"

void LevelSlot::SetFace(const std::string& sprite) {
    if (engine::Image* image = LevelImage.Get()) image->sprite = sprite;
}

void LevelSlot::Open() {
    if (engine::Text* number = TxtLevel.Get()) number->gameObject().SetActive(true);
    _isPlay = true;
}

void LevelSlot::Config(int level) {
    const int maxLevel = GameModels::GetData().MaxLevel;
    const int current = GameModels::GetCurrentLevel();
    _level = level;
    if (engine::Text* number = TxtLevel.Get()) number->text = std::to_string(level);
    // With a counter of 3 and a current level of 2, buttons 1 and 3 end with the pass face, 2 with
    // the current face and 4 with the lock face.
    if (level <= maxLevel) {
        SetFace(PassSprite);
        Open();
    } else {
        SetFace(LockSprite);
    }
    // The current level's face wins over the pass or lock face.
    if (level == current) {
        SetFace(CurrentSprite);
        Bubble();
        _isPlay = true;
    }
}

void LevelSlot::Bubble() {
    // The loop never ends by itself, so a second Config would stack another one on the same scale
    // without this kill. The reset to 1 then gives the new loop its starting point; otherwise it
    // would swing between 1.05 and wherever the old one stopped.
    engine::Tweens::Kill(transform());
    transform().SetLocalScale(glm::vec3(1.0f));
    engine::Tweens::LocalScale(transform(), 1.05f, 0.5f).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
}

void LevelSlot::OnPointerClick(const engine::PointerEvent&) {
    engine::Log::Info(std::to_string(_level));
    if (_isPlay) {
        GameManager::GameType = GameEnum::GameType::School;
        // The level is stored before the load is requested, so the next scene can read it.
        GameModels::SetCurrentLevel(_level);
        world().LoadScene(std::string(Constants::LoadingScene));
        return;
    }
    SoundUtils::Click();
    PopupConfirm::Instance()->Show("MESSAGES", "KEEP PLAYING TO UNLOCK!", nullptr, nullptr).HideNo();
}
