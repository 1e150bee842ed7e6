/*
 * Sends both kinds of touch to one method, where the order matters: TheEnd takes the avatar out of
 * play before the interlude is shown.
 */
#include "game/gameplay/items/Item_PrisonEscape_Finish.h"

#include "game/gameplay/avatar/SteveController.h"
#include "game/gameplay/items/PlayerTouch.h"
#include "game/ui/hud/UI_BeforeFinish.h"

void Item_PrisonEscape_Finish::OnCollideBegin(const engine::Contact& contact) {
    if (PlayerTouch::IsPlayer(contact)) Finish();
}

void Item_PrisonEscape_Finish::OnOverlapBegin(engine::Collider& other) {
    if (PlayerTouch::IsPlayer(other)) Finish();
}

void Item_PrisonEscape_Finish::Finish() {
    SteveController::Instance()->TheEnd();
    UI_BeforeFinish::Instance()->Show();
}
