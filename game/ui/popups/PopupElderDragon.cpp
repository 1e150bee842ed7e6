/*
 * Ends the elder-dragon level: Show silences the level, opens the card and records the win, and
 * both buttons load the menu scene. The win is saved in Show itself, so it does not depend on
 * which button follows.
 */
#include "game/ui/popups/PopupElderDragon.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/data/Constants.h"
#include "game/data/GameModels.h"
#include "game/foundation/SoundManager.h"
#include "game/foundation/SoundUtils.h"
#include "game/gameplay/flow/GameManager.h"
#include "game/ui/popups/PopupBase.h"

#include <string>

void PopupElderDragon::Show() {
    GameManager::Instance()->StopAllRoutines();
    // Comes before the win cues, so the stop applies to what the level was playing and not to
    // them.
    if (Quillon::SoundManager* sound = Quillon::SoundManager::Instance()) sound->StopAllMusic();
    SoundUtils::Win();
    SoundUtils::Clap();
    if (::PopupBase* base = PopupBase.Get()) base->Show();
    for (const engine::Ref<engine::GameObject>& entry : HideList)
        if (engine::GameObject* o = entry.Get()) o->SetActive(false);
    GameModels::PassElderDragon();
}

void PopupElderDragon::Hide() {
    if (::PopupBase* base = PopupBase.Get()) base->Hide();
}

void PopupElderDragon::OnClickNext() { world().LoadScene(std::string(Constants::MenuScene)); }
void PopupElderDragon::OnClickMenu() { world().LoadScene(std::string(Constants::MenuScene)); }

// An index outside the list, such as -1 or EffectList.size(), still waits out the time and then
// switches nothing on.
engine::Routine PopupElderDragon::EffectRoutine(int i, float time) {
    co_await engine::WaitSeconds(time);
    if (i >= 0 && static_cast<std::size_t>(i) < EffectList.size())
        if (engine::GameObject* effect = EffectList[static_cast<std::size_t>(i)].Get()) effect->SetActive(true);
}
