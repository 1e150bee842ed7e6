#include "game/ui/hud/UI_TutorialTrigger.h"

#include "engine/core/GameObject.h"

void UI_TutorialTrigger::Show(int id) {
    HideAll();
    if (id >= 0 && static_cast<std::size_t>(id) < TutorialList.size())
        if (engine::GameObject* panel = TutorialList[static_cast<std::size_t>(id)].Get()) panel->SetActive(true);
    StopRoutine("HideTutorialRoutine");
    StartRoutine("HideTutorialRoutine", HideTutorialRoutine());
}

engine::Routine UI_TutorialTrigger::HideTutorialRoutine() {
    co_await engine::WaitSeconds(HideDelay);
    HideAll();
}

void UI_TutorialTrigger::HideAll() {
    for (auto& panel : TutorialList)
        if (engine::GameObject* o = panel.Get()) o->SetActive(false);
}
