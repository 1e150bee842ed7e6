/*
 * Runs the simulation clock and its timers, and passes reports and pause requests to the host.
 * Simulations add timers with After, Advance fires those that are due, and their steps can use
 * Post to reach the main thread.
 */
#include "engine/sdk/SimulationContext.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>
#include <exception>
#include <string>
#include <thread>

namespace engine::sdk {

SdkHost SdkHost::ForWorld(World& world) {
    return SdkHost{
        [&world](std::function<void()> work) { world.queue().Post(std::move(work)); },
        [&world](bool paused) { world.SetApplicationPaused(paused); },
    };
}

SimulationContext::SimulationContext(SdkHost host, SimulationSettings settings)
    : host_(std::move(host)), settings_(settings), screen_(*this) {}

void SimulationContext::Advance(Ticks realStep) {
    // A negative step counts as zero, so the clock never runs backwards.
    const Ticks target = now_ + std::max<Ticks>(realStep, 0);
    for (;;) {
        // Earliest due first; timers are handed out in creation order, so ids break ties FIFO.
        auto next = std::min_element(timers_.begin(), timers_.end(), [](const Timer& a, const Timer& b) {
            return a.due != b.due ? a.due < b.due : a.id < b.id;
        });
        // The search starts afresh each round, so timers added by a step can still fire in this
        // Advance. From 0 to 10, a timer at 3 that asks for a delay of 4 gets its follow-up at 7.
        if (next == timers_.end() || next->due > target) break;
        now_ = std::max(now_, next->due);
        // The step is moved out and its entry erased first, because it may add or cancel timers
        // and so shift the vector.
        std::function<void()> fire = std::move(next->fire);
        timers_.erase(next);
        try {
            fire();
        } catch (const std::exception& e) {
            Log::Error(std::string("SDK simulation timer failed: ") + e.what());
        }
    }
    now_ = target;
}

SimulationContext::TimerId SimulationContext::After(Ticks delay, std::function<void()> fire) {
    TimerId id = nextTimer_++;
    timers_.push_back({now_ + std::max<Ticks>(delay, 0), id, std::move(fire)});
    return id;
}

void SimulationContext::Cancel(TimerId id) {
    std::erase_if(timers_, [id](const Timer& t) { return t.id == id; });
}

void SimulationContext::Post(bool fromWorker, std::function<void()> report) {
    if (!host_.post) return;
    if (!fromWorker) {
        host_.post(std::move(report));
        return;
    }
    std::thread worker([this, work = std::move(report)]() mutable { host_.post(std::move(work)); });
    worker.join();
}

void SimulationContext::SetApplicationPaused(bool paused) {
    if (host_.setApplicationPaused) host_.setApplicationPaused(paused);
}

} // namespace engine::sdk
