#pragma once

#include "engine/core/Ticks.h"
#include "engine/sdk/SimulatedScreen.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace engine {
class World;
}

namespace engine::sdk {

// Where simulated SDKs deliver their reports and how they pause the application.
struct SdkHost {
    // Runs work on the main thread at the start of the next frame. Callable from any thread.
    std::function<void(std::function<void()>)> post;
    // Main thread only; called from posted work.
    std::function<void(bool)> setApplicationPaused;

    // Posts to the world's main-thread queue and pauses the world itself.
    static SdkHost ForWorld(World& world);
};

struct SimulationSettings {
    Ticks cardCountdown = TicksFromSeconds(5);     // until a full-screen card can be closed
    std::optional<Ticks> autoCloseCardsAfter;       // headless runs: cards close by themselves
    std::optional<Ticks> autoAnswerDialogsAfter;    // headless runs: dialogs answer themselves
    std::size_t autoAnswerButton = 0;               // with this button
};

// The clock, the screen and the delivery path that the simulated SDKs share. The app calls
// Advance with the frame's real step every frame, also while the application is paused, and
// before it steps the world; tests call it by hand. Delays are timers on this clock and fire
// only inside Advance, so nothing an SDK reports ever arrives inside the call that asked.
// Main thread only, except that the host's post is used from worker threads.
class SimulationContext {
public:
    explicit SimulationContext(SdkHost host, SimulationSettings settings = {});
    SimulationContext(const SimulationContext&) = delete;
    SimulationContext& operator=(const SimulationContext&) = delete;

    // Moves the clock on by a step, firing the timers that fall due in (due time, order) order.
    void Advance(Ticks realStep);
    Ticks now() const { return now_; }

    SimulatedScreen& screen() { return screen_; }
    const SimulatedScreen& screen() const { return screen_; }
    SimulationSettings& settings() { return settings_; }
    const SimulationSettings& settings() const { return settings_; }

    // For the simulations.
    using TimerId = std::uint64_t;
    TimerId After(Ticks delay, std::function<void()> fire);
    void Cancel(TimerId id);
    std::size_t pendingTimers() const { return timers_.size(); }
    // Hands a report to the main thread. From a worker, a real thread posts it; the worker is
    // joined before this returns, so reports keep their order and runs stay repeatable.
    void Post(bool fromWorker, std::function<void()> report);
    void SetApplicationPaused(bool paused);

private:
    struct Timer {
        Ticks due;
        TimerId id;
        std::function<void()> fire;
    };

    SdkHost host_;
    SimulationSettings settings_;
    SimulatedScreen screen_;
    std::vector<Timer> timers_;
    Ticks now_ = 0;
    TimerId nextTimer_ = 1;
};

} // namespace engine::sdk
