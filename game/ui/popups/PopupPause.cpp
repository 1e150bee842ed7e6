/*
 * Opens the pause popup and clears the listed controls off the screen, then puts them back on
 * Hide. Show and Hide work as a pair through hidden_, which tells whether wasActive_ holds states
 * still to be restored. The menu and marketplace buttons skip the restore, since they load another
 * scene.
 */
#include "game/ui/popups/PopupPause.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/data/Constants.h"
#include "game/data/GameContext.h"
#include "game/ui/popups/PopupBase.h"
#include "game/ui/popups/PopupSettings.h"

void PopupPause::Show() {
    if (::PopupBase* base = PopupBase.Get()) base->Show();
    // A second Show while open keeps the states of the first: they are the ones to restore.
    if (!hidden_) {
        wasActive_.assign(HideList.size(), false);
        for (std::size_t i = 0; i < HideList.size(); ++i)
            if (engine::GameObject* o = HideList[i].Get()) wasActive_[i] = o->activeSelf();
        hidden_ = true;
    }
    // A separate pass after the recording: an object listed twice would otherwise be saved as on
    // and then as off, and end up off after Hide.
    for (auto& entry : HideList)
        if (engine::GameObject* o = entry.Get()) o->SetActive(false);
}

void PopupPause::Hide() {
    if (::PopupBase* base = PopupBase.Get()) base->Hide();
    // Without an open Show there are no states to give back, and old ones could undo later
    // changes.
    if (!hidden_) return;
    hidden_ = false;
    for (std::size_t i = 0; i < HideList.size() && i < wasActive_.size(); ++i)
        if (engine::GameObject* o = HideList[i].Get()) o->SetActive(wasActive_[i]);
}

void PopupPause::OnClickSetting() { PopupSettings::Instance()->Show(); }

void PopupPause::OnClickMarketPlace() {
    GameContext::IsOpenSkin = true;
    engine::World::Current()->LoadScene(std::string(Constants::MenuScene));
}

void PopupPause::OnClickMenu() { engine::World::Current()->LoadScene(std::string(Constants::MenuScene)); }
