/*
 * Ends a level in two steps: Show does the immediate work and starts FinishRoutine, which waits
 * and then swaps the panel for the score popup. The _isShown flag is set first and never cleared
 * here, so one object goes through this once.
 */
#include "game/ui/hud/UI_BeforeFinish.h"

#include "engine/core/GameObject.h"
#include "game/foundation/SoundManager.h"
#include "game/foundation/SoundUtils.h"
#include "game/data/GameModels.h"
#include "game/gameplay/avatar/SteveController.h"
#include "game/ui/popups/PopupScore.h"
#include "game/ui/slots/MonsterSlot.h"

void UI_BeforeFinish::Show() {
    if (_isShown) return;
    _isShown = true;
    SteveController::Instance()->TheEnd();
    if (engine::GameObject* panel = Panel.Get()) panel->SetActive(true);
    if (Quillon::SoundManager* sound = Quillon::SoundManager::Instance()) sound->StopAllMusic();
    StartRoutine("FinishRoutine", FinishRoutine());
    SoundUtils::MonsterTalkEasy();
    // In Herobrine mode the player counts as Steve, whatever CurrentMonsterIndex holds.
    const auto player = GameModels::IsHerobrine ? GameEnum::MonsterType::Steve
                                                : static_cast<GameEnum::MonsterType>(GameModels::CurrentMonsterIndex);
    for (auto& entry : MonsterLookList)
        if (MonsterSlot* figure = entry.Get(); figure && figure->Type == player) {
            figure->SetActive(false);
            break;
        }
    // Subscribers are called last, when the panel is already on and the wait has been started.
    BeforeFinishCallback.Invoke();
}

engine::Routine UI_BeforeFinish::FinishRoutine() {
    co_await engine::WaitSeconds(Delay);
    if (engine::GameObject* panel = Panel.Get()) panel->SetActive(false);
    PopupScore::Instance()->Show();
}
