/*
 * Labels the button with the saved lesson and, on a press, copies that lesson into GameModels and
 * loads the loading scene. The press reads the lesson data again, so it does not depend on what
 * the label says.
 */
#include "game/ui/hud/UI_ButtonStart.h"

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/data/Constants.h"
#include "game/data/GameModels.h"
#include "game/data/LessonModels.h"
#include "game/data/MonsterModels.h"
#include "game/ui/hud/UI_FadeTutorialBegin.h"

#include <string>

void UI_ButtonStart::OnEnabled() {
    MonoBase::OnEnabled();
    UI_FadeTutorialBegin::Instance()->ShowTutorialClassroom();
}

void UI_ButtonStart::OnStart() {
    const LessonData& pointer = LessonModels::GetData();
    const MonsterConfig* monster = MonsterModels::GetConfig(pointer.CurrentMonsterIndex);
    // A stored index outside the table names no monster; the lesson still reads.
    const std::string name = monster ? std::string(monster->Name) : std::string();
    // Lesson ids count from 0, so a stored id of 4 reads as LESSON 5.
    if (engine::Text* text = TxtLesson.Get()) text->text = "LESSON " + std::to_string(pointer.CurrentLessonId + 1) + " - " + name;
}

void UI_ButtonStart::OnPointerDown(const engine::PointerEvent&) {
    const LessonData& pointer = LessonModels::GetData();
    // The choice is written before the scene load is requested. The Herobrine flag is cleared with
    // it, or it would keep its last value.
    GameModels::CurrentLessonId = pointer.CurrentLessonId;
    GameModels::CurrentMonsterIndex = pointer.CurrentMonsterIndex;
    GameModels::IsHerobrine = false;
    world().LoadScene(std::string(Constants::LoadingScene));
}
