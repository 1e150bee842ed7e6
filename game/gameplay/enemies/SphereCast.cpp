/*
 * Reports reach on each update, including "nothing found", which lets a listener notice the target
 * leaving.
 */
#include "game/gameplay/enemies/SphereCast.h"

#include "engine/physics/Physics.h"

void SphereCast::OnUpdate() {
    if (CastCallback.Empty()) return;
    const int found = engine::Physics::OverlapSphere(trans->position(), Radius, _hits, Mask, true);
    CastCallback.Invoke(found > 0);
}
