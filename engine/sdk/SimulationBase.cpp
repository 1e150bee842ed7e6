/*
 * Gives the simulations their call log, scripted failures and delayed reports. A call is logged at
 * once, while a report waits for its delay on the simulation clock, then passes through the host's
 * post and is logged when it runs. Both stages test a weak pointer to the simulation's lifetime
 * token before they touch its members.
 */
#include "engine/sdk/SimulationBase.h"

#include <algorithm>
#include <sstream>

namespace engine::sdk {

void SimulationBase::ThrowOn(std::string call, std::string message, int times) {
    if (times == 0) return;
    failures_.push_back({std::move(call), std::move(message), times});
}

void SimulationBase::Call(std::string name, std::vector<std::string> args) {
    SdkRecord record{SdkRecord::Kind::Call, std::move(name), std::move(args), now()};
    // Scripts for the same call are used up in the order they were added.
    auto failure = std::find_if(failures_.begin(), failures_.end(), [&](const Failure& f) { return f.call == record.name; });
    if (failure == failures_.end()) {
        log_.Add(std::move(record));
        return;
    }
    record.threw = true;
    // The message is copied because the erase below invalidates the iterator.
    std::string message = failure->message;
    // With times 2 the count goes 2, 1, 0 and the second throw removes the entry; a negative count
    // is never lowered and keeps failing.
    if (failure->remaining > 0 && --failure->remaining == 0) failures_.erase(failure);
    log_.Add(std::move(record));
    throw SdkError(message);
}

void SimulationBase::After(Ticks delay, std::function<void()> step) {
    context_.After(delay, std::function<void()>(Guarded(std::move(step))));
}

void SimulationBase::Deliver(bool fromWorker, std::string name, std::vector<std::string> args,
                             std::function<void()> raise) {
    std::weak_ptr<char> alive = alive_;
    context_.Post(fromWorker, [this, alive, fromWorker, name = std::move(name), args = std::move(args),
                               raise = std::move(raise)]() mutable {
        if (alive.expired()) return;
        log_.Add({SdkRecord::Kind::Report, std::move(name), std::move(args), now(), false, fromWorker});
        if (raise) raise();
    });
}

void SimulationBase::Report(Ticks delay, bool fromWorker, std::string name, std::vector<std::string> args,
                            std::function<void()> raise) {
    After(delay, [this, fromWorker, name = std::move(name), args = std::move(args), raise = std::move(raise)]() mutable {
        Deliver(fromWorker, std::move(name), std::move(args), std::move(raise));
    });
}

std::string ArgText(bool value) { return value ? "true" : "false"; }

std::string ArgText(double value) {
    // A stream prints 0.5 as "0.5", where std::to_string would give "0.500000".
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string ArgText(std::int64_t value) { return std::to_string(value); }

} // namespace engine::sdk
