#pragma once

#include "engine/core/Routine.h"
#include "game/foundation/SingletonGame.h"

// Counts whole seconds of game time from its first frame, for the play-time challenge.
class GameHandle : public Quillon::SingletonGame<GameHandle> {
public:
    int TotalTime = 0;

    void OnStart() override;
    engine::Routine TimerRoutine();
};
