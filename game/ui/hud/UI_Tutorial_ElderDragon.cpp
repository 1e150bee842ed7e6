/*
 * A step opens its panel and the hand together; a routine then takes away the hand alone, and the
 * panel stays until another step replaces it. The fire counter is written separately and does not
 * change the step.
 */
#include "game/ui/hud/UI_Tutorial_ElderDragon.h"

#include "engine/ui/Text.h"
#include "game/ui/hud/HandHint.h"
#include "game/ui/hud/PanelList.h"

#include <string>

void UI_Tutorial_ElderDragon::Show(int step) {
    HandHint::Set(HandTutorial, true);
    StartRoutine("HideHandRoutine", HideHandRoutine());
    PanelList::ShowOnly(TutorialList, step);
}

engine::Routine UI_Tutorial_ElderDragon::HideHandRoutine() {
    co_await engine::WaitSeconds(HandTime);
    HandHint::Set(HandTutorial, false);
}

void UI_Tutorial_ElderDragon::UpdateMagma(int done, int total) {
    if (engine::Text* text = TxtNumberMagma.Get())
        text->text = "DESTROY <color=green>" + std::to_string(done) + "/" + std::to_string(total) + "</color>";
}
