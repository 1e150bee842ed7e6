/*
 * Opens and fills the banner in OnStart, then hands its closing to a routine that waits ShowTime.
 * With a monster index other than 0 none of this runs and the panel keeps its authored state.
 */
#include "game/ui/hud/UI_LessonTitle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/GameModels.h"
#include "game/data/LessonModels.h"

#include <string>

void UI_LessonTitle::OnStart() {
    if (GameModels::CurrentMonsterIndex != 0) return;
    if (engine::GameObject* panel = Panel.Get()) panel->SetActive(true);
    // A lesson id without a row leaves the banner's authored text.
    if (const LessonConfig* row = LessonModels::GetConfig(GameModels::CurrentLessonId))
        if (engine::Text* title = TxtTitle.Get()) title->text = "LESSON " + std::to_string(row->Id + 1) + " : " + std::string(row->Title);
    StartRoutine("HideRoutine", HideRoutine());
}

engine::Routine UI_LessonTitle::HideRoutine() {
    co_await engine::WaitSeconds(ShowTime);
    // The handle is resolved again after the wait, because the panel may have gone during those
    // seconds.
    if (engine::GameObject* panel = Panel.Get()) panel->SetActive(false);
}
