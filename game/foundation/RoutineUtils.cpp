#include "game/foundation/RoutineUtils.h"

#include <utility>

engine::Routine RoutineUtils::Run(float time, std::function<void()> callback) {
    co_await engine::WaitSeconds(time);
    if (callback) callback();
    // What the callback holds goes now, not when the routine frame is destroyed.
    callback = nullptr;
}

engine::Routine RoutineUtils::Run(float time, int index, std::function<void(int)> callback) {
    co_await engine::WaitSeconds(time);
    if (callback) callback(index);
    callback = nullptr;
}
