/*
 * Opens the panel at start when lesson id and monster index are both 0; the button's handler
 * closes it without looking at either.
 */
#include "game/ui/hud/UI_Tutorial.h"

#include "engine/core/GameObject.h"
#include "game/data/GameModels.h"

void UI_Tutorial::OnStart() {
    if (GameModels::CurrentLessonId == 0 && GameModels::CurrentMonsterIndex == 0)
        if (engine::GameObject* panel = Panel.Get()) panel->SetActive(true);
}

void UI_Tutorial::OnClickHide() {
    if (engine::GameObject* panel = Panel.Get()) panel->SetActive(false);
}
