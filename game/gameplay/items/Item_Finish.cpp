/*
 * Shows the same interlude for a contact and for an overlap, so the finish works with a solid
 * collider or a trigger.
 */
#include "game/gameplay/items/Item_Finish.h"

#include "game/gameplay/items/PlayerTouch.h"
#include "game/ui/hud/UI_BeforeFinish.h"

void Item_Finish::OnCollideBegin(const engine::Contact& contact) {
    if (PlayerTouch::IsPlayer(contact)) UI_BeforeFinish::Instance()->Show();
}

void Item_Finish::OnOverlapBegin(engine::Collider& other) {
    if (PlayerTouch::IsPlayer(other)) UI_BeforeFinish::Instance()->Show();
}
