/*
 * Writes the lesson label at start, hands a pause click to the pause popup, and switches the
 * listed controls as one group, skipping empty entries.
 */
#include "game/ui/hud/UI_Hud.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/GameModels.h"
#include "game/ui/popups/PopupPause.h"

#include <string>

void UI_Hud::OnStart() {
    if (engine::Text* text = TxtLevel.Get()) text->text = "LESSON " + std::to_string(GameModels::CurrentLessonId + 1);
}

void UI_Hud::ShowController(bool show) {
    for (auto& control : ControlList)
        if (engine::GameObject* o = control.Get()) o->SetActive(show);
}

void UI_Hud::OnClickPause() { PopupPause::Instance()->Show(); }
