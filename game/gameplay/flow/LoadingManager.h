#pragma once

#include "engine/core/Routine.h"
#include "game/foundation/MonoBase.h"

// "LoadingScene", which every level start passes through: 2 s of game time, then
// "GameScene". What set the current selection before decides what the level plays.
class LoadingManager : public Quillon::MonoBase {
public:
    float _timeLoading = 2.0f;  // set to 2 before the first frame, whatever the scene says

    void OnStart() override;
    engine::Routine LoadingRoutine();
};
