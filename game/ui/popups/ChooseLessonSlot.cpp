/*
 * A press stores the lesson and its monster in the shared GameModels selection and then loads the
 * scene. The selection comes first because level code such as UI_Tutorial reads it when it starts.
 */
#include "game/ui/popups/ChooseLessonSlot.h"

#include "engine/core/World.h"
#include "game/data/ChooseLessonModels.h"
#include "game/data/Constants.h"
#include "game/data/GameModels.h"

#include <string>

void ChooseLessonSlot::OnPointerDown(const engine::PointerEvent&) { OnClick(); }

void ChooseLessonSlot::OnClick() {
    GameModels::CurrentLessonId = LessonId;
    GameModels::CurrentMonsterIndex = ChooseLessonModels::GetMonsterIdForLesson(LessonId);
    world().LoadScene(std::string(Constants::LoadingScene));
}
