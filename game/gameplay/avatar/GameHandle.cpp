/*
 * Runs one endless routine that adds 1 to TotalTime after each one-second wait.
 */
#include "game/gameplay/avatar/GameHandle.h"

void GameHandle::OnStart() { StartRoutine("TimerRoutine", TimerRoutine()); }

engine::Routine GameHandle::TimerRoutine() {
    for (;;) {
        co_await engine::WaitSeconds(1.0f);
        ++TotalTime;
    }
}
