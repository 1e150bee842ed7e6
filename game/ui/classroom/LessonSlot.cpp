/*
 * Turns a lesson and monster pair into one of three row states and, on play, hands that pair to
 * the loading scene through the static fields of GameModels. Config has to run before OnClickPlay,
 * which starts whatever pair Config last kept.
 */
#include "game/ui/classroom/LessonSlot.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/data/Constants.h"
#include "game/data/GameModels.h"
#include "game/data/LessonUtils.h"
#include "game/data/MonsterModels.h"
#include "game/ui/slots/SlotWidgets.h"

#include <string>

using SlotWidgets::Write;

void LessonSlot::Config(const LessonConfig& l, int monsterId) {
    _l = l;
    _monsterId = monsterId;
    // The markers go off first because the side panel configures the same slot again for another
    // monster, and the branches below only switch on what they need.
    SlotWidgets::Show(LockIcon, false);
    SlotWidgets::Show(ButtonPlay, false);
    SlotWidgets::Show(PointCircle, false);
    // Lesson ids count from 0, so id 0 reads "LESSON 1".
    Write(TxtLesson, "LESSON " + std::to_string(l.Id + 1));
    Write(TxtLessonTitle, std::string(l.Title));

    const LessonData& pointer = LessonModels::GetData();
    // The pass record is tested before the pointer, so a passed lesson that the pointer also names
    // shows its grade and not "/".
    if (const MonsterLessonPassed* passed = MonsterModels::GetMonsterLessonPassed(monsterId, l.Id)) {
        SlotWidgets::Show(PointCircle, true);
        SlotWidgets::Show(ButtonPlay, true);
        Write(TxtPoint, LessonUtils::ConvertPointToString(passed->Point));
    } else if (pointer.CurrentMonsterIndex == monsterId && pointer.CurrentLessonId == l.Id) {
        SlotWidgets::Show(ButtonPlay, true);
        SlotWidgets::Show(PointCircle, true);
        Write(TxtPoint, "/");
    } else {
        SlotWidgets::Show(LockIcon, true);
    }
}

void LessonSlot::OnClickPlay() {
    GameModels::CurrentLessonId = _l.Id;
    GameModels::CurrentMonsterIndex = _monsterId;
    GameModels::IsHerobrine = false;
    world().LoadScene(std::string(Constants::LoadingScene));
}
