/*
 * Switches the objective panel on each step and decides whether the hand comes with it. The TNT
 * counter is written separately and does not change the step.
 */
#include "game/ui/hud/UI_Tutorial_Fight.h"

#include "engine/ui/Text.h"
#include "game/data/GameModels.h"
#include "game/data/ZubConfig.h"
#include "game/ui/hud/HandHint.h"
#include "game/ui/hud/PanelList.h"

#include <string>

void UI_Tutorial_Fight::Show(int step) {
    // The level counter must equal 5: at 4 or 6 the first step shows no hand.
    if (step == 0 && GameModels::GetData().MaxLevel == 5) {
        HandHint::Set(HandTutorial, true);
        StartRoutine("HideHandRoutine", HideHandRoutine());
    } else {
        // Moving on to step 1 within the 8 s removes the hand at once instead of leaving it to the
        // timer.
        HandHint::Set(HandTutorial, false);
    }
    PanelList::ShowOnly(TutorialList, step);
}

engine::Routine UI_Tutorial_Fight::HideHandRoutine() {
    co_await engine::WaitSeconds(HandTime);
    HandHint::Set(HandTutorial, false);
}

void UI_Tutorial_Fight::UpdateTnt(int found, int total) {
    if (engine::Text* text = TxtNumberTnt.Get())
        text->text = "FIND <color=green>" + std::to_string(found) + "/" + std::to_string(total) + "</color> TNT";
}
