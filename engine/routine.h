// Timed routines: C++20 coroutines that wait a number of seconds between their steps.
//
//   engine::Routine CanvasPause::CorDevam(float sure) {
//       animator->SetBool("cikis", true);
//       co_await engine::Wait(sure);
//       ...
//   }
//   StartRoutine(CorDevam(sureGecikmeDevam));
//
// A routine belongs to the component that started it and is destroyed with it. Write routines as
// member functions that take their values as parameters: a lambda coroutine's captures dangle
// after its first suspension.
#pragma once

#include <coroutine>
#include <exception>
#include <limits>
#include <utility>

namespace engine {

class Routine {
public:
    struct promise_type {
        double waitSeconds = 0.0;  // what the current suspension waits for
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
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

    bool Done() const { return !handle_ || handle_.done(); }
    // Runs the routine up to its next wait; returns that wait in seconds.
    double Step() {
        if (Done()) return 0.0;
        handle_.promise().waitSeconds = 0.0;
        handle_.resume();
        return handle_.promise().waitSeconds;
    }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// co_await Wait(s): resume in the first frame at least s seconds of game time later.
// Wait(0) resumes in the next frame. The world knows when a waiting routine is due and the window
// sleeps until then: a routine that watches something each frame through Wait(0) in a loop keeps
// the window awake, so wait for the time itself (or for WaitForWake).
struct Wait {
    double seconds;
    explicit Wait(double s) : seconds(s < 0.0 || s != s ? 0.0 : s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().waitSeconds = seconds; }
    void await_resume() const noexcept {}
};

// co_await WaitForWake(): resume only once the owner wakes its routines (World::WakeRoutines),
// e.g. a wait for the end of a pause.
struct WaitForWake : Wait {
    WaitForWake() : Wait(std::numeric_limits<double>::infinity()) {}
};

}  // namespace engine
