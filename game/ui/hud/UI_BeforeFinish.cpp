#include "game/ui/hud/UI_BeforeFinish.h"

#include "engine/core/GameObject.h"
#include "game/foundation/SoundManager.h"
#include "game/foundation/SoundUtils.h"
#include "game/gameplay/avatar/SteveController.h"

void UI_BeforeFinish::Show() {
    if (_isShown) return;
    _isShown = true;
    SteveController::Instance()->TheEnd();
    if (engine::GameObject* panel = Panel.Get()) panel->SetActive(true);
    if (Quillon::SoundManager* sound = Quillon::SoundManager::Instance()) sound->StopAllMusic();
    StartRoutine("FinishRoutine", FinishRoutine());
    SoundUtils::MonsterTalkEasy();
    BeforeFinishCallback.Invoke();
}

engine::Routine UI_BeforeFinish::FinishRoutine() {
    co_await engine::WaitSeconds(Delay);
    if (engine::GameObject* panel = Panel.Get()) panel->SetActive(false);
}
