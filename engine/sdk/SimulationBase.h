#pragma once

#include "engine/sdk/SdkLog.h"
#include "engine/sdk/SimulationContext.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::sdk {

// What a simulated SDK throws from a call scripted to fail.
class SdkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Shared by every simulated SDK: the record of calls and reports, scripted failures of calls,
// and delivery of reports through the context. A report that is still on its way when its
// simulation is destroyed is dropped.
class SimulationBase {
public:
    SimulationBase(const SimulationBase&) = delete;
    SimulationBase& operator=(const SimulationBase&) = delete;

    const SdkLog& log() const { return log_; }
    SdkLog& log() { return log_; }

    // The next `times` calls of the named operation record themselves and then throw SdkError
    // with the message; times < 0 fails every call from now on.
    void ThrowOn(std::string call, std::string message = "simulated SDK failure", int times = 1);
    void ClearFailures() { failures_.clear(); }

    SimulationContext& context() const { return context_; }

protected:
    explicit SimulationBase(SimulationContext& context) : context_(context) {}
    ~SimulationBase() = default;

    // Records a call; throws when a failure is scripted for it.
    void Call(std::string name, std::vector<std::string> args = {});
    // Wraps a step so that it does nothing once the simulation is gone.
    template <class F>
    auto Guarded(F step) const {
        return [alive = std::weak_ptr<char>(alive_), step = std::move(step)](auto&&... args) {
            if (!alive.expired()) step(std::forward<decltype(args)>(args)...);
        };
    }
    // Runs a step of the simulation after a delay on the simulation clock.
    void After(Ticks delay, std::function<void()> step);
    // Posts a report to the main thread now; it is recorded when the game receives it.
    void Deliver(bool fromWorker, std::string name, std::vector<std::string> args, std::function<void()> raise);
    // Delivers a report after a delay.
    void Report(Ticks delay, bool fromWorker, std::string name, std::vector<std::string> args,
                std::function<void()> raise);
    Ticks now() const { return context_.now(); }
    // Expires when the simulation is destroyed; objects it hands out test it before calling back.
    std::weak_ptr<char> lifetime() const { return alive_; }
    SimulatedScreen& screen() const { return context_.screen(); }

private:
    struct Failure {
        std::string call;
        std::string message;
        int remaining;
    };

    SimulationContext& context_;
    SdkLog log_;
    std::vector<Failure> failures_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

// Argument text for the record.
std::string ArgText(bool value);
std::string ArgText(double value);
std::string ArgText(std::int64_t value);
inline std::string ArgText(int value) { return ArgText(static_cast<std::int64_t>(value)); }

} // namespace engine::sdk
