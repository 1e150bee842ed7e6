/*
 * Fills the death and camera-view events with static default handlers, which reach the display and
 * popups through their singletons. The revival event gets no default handler here.
 */
#include "game/gameplay/avatar/PlayerCallback.h"

#include "game/ui/hud/UI_ButtonCameraDistance.h"
#include "game/ui/hud/UI_Heart.h"
#include "game/ui/popups/PopupDied.h"
#include "game/ui/popups/PopupReborn.h"

void PlayerCallback::OnStart() {
    PlayerDeath();
    PlayerCameraView();
}

// Appends without a check, so calling this again after OnStart would make one death cost two
// hearts.
void PlayerCallback::PlayerDeath() { PlayerDeathCallback.Add(&PlayerCallback::DefaultDeath); }

void PlayerCallback::PlayerCameraView() { PlayerCameraViewCallback.Add(&PlayerCallback::DefaultCameraView); }

void PlayerCallback::DefaultDeath() {
    // The heart goes before the test, so losing the last one already opens the reborn popup.
    UI_Heart::Instance()->UpdateHeart(-1);
    if (UI_Heart::Instance()->IsDeath()) {
        PopupReborn::Instance()->Show();
    } else {
        PopupDied::Instance()->Show();
    }
}

void PlayerCallback::DefaultCameraView(GameEnum::ViewType view) {
    if (view == GameEnum::ViewType::FirstPerson) {
        UI_ButtonCameraDistance::Instance()->Hide();
    } else if (view == GameEnum::ViewType::ThirdPerson) {
        UI_ButtonCameraDistance::Instance()->Show();
    }
}
