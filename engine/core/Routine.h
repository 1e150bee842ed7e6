#pragma once

#include "engine/core/Ticks.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// What a suspended routine waits for. Tested once a frame, after update.
struct RoutineWait {
    enum class Kind { NextFrame, ScaledTime, RealTime, Until };
    Kind kind = Kind::NextFrame;
    std::int64_t startFrame = 0;
    Ticks start = 0;
    Ticks duration = 0;
    std::function<bool()> predicate;
};

// A timed routine: a coroutine owned by a component and advanced by the world.
// Write routines as named member functions taking their parameters by value:
//
//     engine::Routine Loading(float seconds) {
//         co_await engine::WaitSeconds(seconds);
//         ...
//     }
//     StartRoutine("Loading", Loading(1.5f));
//
// A routine may co_await another routine; the caller resumes in the step its child ends.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::coroutine_handle<promise_type> child;  // innermost routine being awaited
        std::coroutine_handle<> parent;             // resumed when this one ends
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto parent = h.promise().parent;
                return parent ? parent : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it at once, as a child, until its first wait.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> caller) noexcept {
        handle_.promise().parent = caller;
        caller.promise().child = handle_;
        return handle_;
    }
    void await_resume() {
        if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
// Fills the innermost routine's wait from the current world's clocks.
void BeginWait(RoutineWait& wait);

struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
        h.promise().wait = std::move(wait);
        h.promise().child = {};
        BeginWait(h.promise().wait);
    }
    void await_resume() const noexcept {}
};
} // namespace detail

// Resumes at the next frame.
inline detail::WaitAwaiter NextFrame() { return {RoutineWait{}}; }
// Resumes on the first frame at which this much scaled game time has passed (never at time scale 0).
// A wait of zero or less still yields one frame.
// Seconds are read as the decimal they were written as, so 0.1f is six frames at 60 fps.
inline detail::WaitAwaiter WaitSeconds(float seconds) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::ScaledTime;
    w.duration = TicksFromFloatSeconds(seconds);
    return {std::move(w)};
}
// The same in real (unscaled) time.
inline detail::WaitAwaiter WaitRealSeconds(float seconds) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::RealTime;
    w.duration = TicksFromFloatSeconds(seconds);
    return {std::move(w)};
}
// Resumes on the first frame, after this one, at which the predicate holds.
// Capture plain pointers or values in the predicate, or name the std::function first: GCC 12
// destroys the captures of a capturing lambda temporary inside a co_await twice.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Until;
    w.predicate = std::move(predicate);
    return {std::move(w)};
}

} // namespace engine
