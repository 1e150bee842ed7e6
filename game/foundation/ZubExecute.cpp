/*
 * Keeps the first copy to wake across scene changes; the static flag, shared by all copies, makes
 * later ones skip that step.
 */
#include "game/foundation/ZubExecute.h"

#include "engine/core/World.h"

namespace ZubGame {

void ZubExecute::OnWake() {
    SingletonGame::OnWake();
    if (IsInit) return;
    IsInit = true;
    world().KeepAcrossScenes(gameObject());
}

} // namespace ZubGame
