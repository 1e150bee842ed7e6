/*
 * Keeps a running total and its label together; OnStart adds 0 just to write the label.
 */
#include "game/ui/hud/UI_Gold.h"

#include "engine/ui/Text.h"
#include "game/data/Counters.h"

#include <string>

void UI_Gold::OnStart() { UpdateGold(0); }

void UI_Gold::UpdateGold(int amount) {
    totalGoldClaim_ = ClampedAdd(totalGoldClaim_, amount);
    if (engine::Text* text = TxtGold.Get()) text->text = std::to_string(totalGoldClaim_);
}
