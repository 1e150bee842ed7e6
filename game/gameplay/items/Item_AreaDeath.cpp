/*
 * Hides its mesh at start and passes the avatar's contact on to SteveController. Only the renderer
 * is disabled, so the collision keeps working.
 */
#include "game/gameplay/items/Item_AreaDeath.h"

#include "engine/render/RenderComponents.h"
#include "game/gameplay/avatar/SteveController.h"
#include "game/gameplay/items/PlayerTouch.h"

void Item_AreaDeath::OnStart() {
    if (engine::Renderer* mesh = Mesh.Get()) mesh->SetEnabled(false);
}

void Item_AreaDeath::OnCollideBegin(const engine::Contact& contact) {
    if (PlayerTouch::IsPlayer(contact)) SteveController::Instance()->DeathDirect();
}
