/*
 * Decides once, at start, whether the elder gate can be seen, and turns each press into a scene
 * change or a message. The level limit is asked for again at every press, not remembered from
 * OnStart.
 */
#include "game/ui/UI_ButtonElderDragon.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/data/Constants.h"
#include "game/data/GameModels.h"
#include "game/foundation/SoundUtils.h"
#include "game/gameplay/flow/GameManager.h"
#include "game/ui/popups/PopupConfirm.h"

#include <string>

void UI_ButtonElderDragon::OnStart() {
    const ::GameData& data = GameModels::GetData();
    const bool shown = data.MaxLevel >= 1 && !data.IsPassElderDragon;
    // Gate may be left unset; the button still hides itself.
    if (engine::GameObject* gate = Gate.Get()) gate->SetActive(shown);
    if (!shown) gameObject().SetActive(false);
}

void UI_ButtonElderDragon::OnPointerDown(const engine::PointerEvent&) { OnClick(); }

void UI_ButtonElderDragon::OnClick() {
    SoundUtils::Click();
    if (GameModels::IsEndLevel()) {
        // Set before the load, because a static value outlives the scene that is being left.
        GameManager::GameType = GameEnum::GameType::ElderDragon;
        world().LoadScene(std::string(Constants::LoadingScene));
        return;
    }
    PopupConfirm::Instance()
        ->Show(LockedTitle, "PASS " + std::to_string(Constants::MaxLevel) + " LEVEL TO ENTER ELDER GATE", nullptr, nullptr)
        .HideNo();
}
