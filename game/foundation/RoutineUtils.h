#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <functional>

// Makers of call-back-later routines for any component to run:
//
//     StartRoutine("Later", RoutineUtils::Run(2.0f, [this] { Open(); }));
//
// The wait is game time (engine::WaitSeconds), so it stands still while game time is stopped,
// and the routine ends unrun with the component that runs it. A component of its own so a
// scene may carry it; it has no fields.
class RoutineUtils : public engine::Component {
public:
    // Waits `time` seconds of game time, then calls `callback` if one was given and lets it go.
    static engine::Routine Run(float time, std::function<void()> callback);
    // The same, calling `callback(index)`.
    static engine::Routine Run(float time, int index, std::function<void(int)> callback);
};
