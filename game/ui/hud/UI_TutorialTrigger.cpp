/*
 * Each Show swaps the visible hint and restarts one shared closing timer.
 */
#include "game/ui/hud/UI_TutorialTrigger.h"

#include "game/ui/hud/PanelList.h"

void UI_TutorialTrigger::Show(int id) {
    PanelList::ShowOnly(TutorialList, id);
    // Without the stop, an earlier timer would close this hint early: shown 3 s after the last
    // one, it would stay 1.9 s.
    StopRoutine("HideTutorialRoutine");
    StartRoutine("HideTutorialRoutine", HideTutorialRoutine());
}

engine::Routine UI_TutorialTrigger::HideTutorialRoutine() {
    co_await engine::WaitSeconds(HideDelay);
    PanelList::HideAll(TutorialList);
}
