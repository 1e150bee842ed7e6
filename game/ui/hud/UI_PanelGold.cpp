/*
 * Changes the saved money first and then reads the label's number back from it, so the label shows
 * the stored result.
 */
#include "game/ui/hud/UI_PanelGold.h"

#include "engine/ui/Text.h"
#include "game/data/GameModels.h"

#include <string>

// Adding 0 just fills the label.
void UI_PanelGold::OnStart() { UpdateGold(0); }

void UI_PanelGold::UpdateGold(int gold) {
    GameModels::SetMoney(gold);
    if (engine::Text* text = TxtGold.Get()) text->text = std::to_string(GameModels::GetData().Money);
}
