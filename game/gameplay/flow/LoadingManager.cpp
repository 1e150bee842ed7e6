/*
 * Starts a routine on the first frame that waits out a fixed delay and then opens the game scene
 * by name.
 */
#include "game/gameplay/flow/LoadingManager.h"

#include "engine/core/World.h"
#include "game/data/Constants.h"

#include <string>

void LoadingManager::OnStart() {
    _timeLoading = 2.0f;
    StartRoutine("LoadingRoutine", LoadingRoutine());
}

engine::Routine LoadingManager::LoadingRoutine() {
    co_await engine::WaitSeconds(_timeLoading);
    world().LoadScene(std::string(Constants::GameScene));
}
