/*
 * Forwards the avatar's entry together with this volume's Id, keeping no record of earlier
 * entries.
 */
#include "game/gameplay/items/Item_Tutorial_Trigger.h"

#include "game/gameplay/items/PlayerTouch.h"
#include "game/ui/hud/UI_TutorialTrigger.h"

void Item_Tutorial_Trigger::OnOverlapBegin(engine::Collider& other) {
    if (PlayerTouch::IsPlayer(other)) UI_TutorialTrigger::Instance()->Show(Id);
}
