/*
 * Shows whether one monster has passed one lesson and, if so, lets a click replay that pair with
 * IsHerobrine set. Config looks the pass record up once and keeps the answer in _isOpen, so a pass
 * earned later opens the slot only at the next Config.
 */
#include "game/ui/classroom/LevelSteveSlot.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/Constants.h"
#include "game/data/GameModels.h"
#include "game/foundation/SoundUtils.h"
#include "game/ui/popups/PopupConfirm.h"
#include "game/ui/slots/SlotWidgets.h"

void LevelSteveSlot::Config(int lesson, int indexMonster) {
    _lessonId = lesson;
    _monsterId = indexMonster;
    const MonsterConfig* monster = MonsterModels::GetConfig(indexMonster);
    // A copy is kept because the locked notice needs the name at click time. An index without a
    // table entry falls back to a default MonsterConfig, so the pointer is not used when it is
    // null.
    _monster = monster ? *monster : MonsterConfig{};
    SlotWidgets::Picture(AvatarIcon, MonsterAvatarList, indexMonster);
    SlotWidgets::Write(TxtLesson, "LESSON " + std::to_string(lesson + 1));
    SlotWidgets::Write(TxtMonsterName, std::string(_monster.Name));
    _isOpen = MonsterModels::GetMonsterLessonPassed(indexMonster, lesson) != nullptr;
    if (engine::Image* image = LevelImage.Get()) image->sprite = _isOpen ? PassSprite : LockSprite;
}

void LevelSteveSlot::OnPointerClick(const engine::PointerEvent&) {
    if (_isOpen) {
        // LessonSlot writes the same three fields but clears IsHerobrine. Both set all three, so
        // nothing is left over from an earlier start.
        GameModels::CurrentLessonId = _lessonId;
        GameModels::CurrentMonsterIndex = _monsterId;
        GameModels::IsHerobrine = true;
        world().LoadScene(std::string(Constants::LoadingScene));
        return;
    }
    SoundUtils::Click();
    PopupConfirm::Instance()->Show("MESSAGES", "KEEP PLAYING " + std::string(_monster.Name) + " TO UNLOCK!", nullptr, nullptr).HideNo();
}
