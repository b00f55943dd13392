#pragma once
// Routines: C++20 coroutines that wait across frames. `co_await Wait::seconds(2.5f)`,
// `co_await Wait::nextFrame()`, `co_await Wait::until(pred)`, `co_await operation`.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace pw {

// What a suspended routine waits for; checked once a frame, after Update.
struct RoutineWait {
    enum class Kind { None, Seconds, RealSeconds, NextFrame, Until } kind = Kind::None;
    double start = 0;
    double duration = 0;
    int64_t frame = 0;
    std::function<bool()> predicate;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    // Hands the coroutine to the scheduler.
    Handle release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

// Identifies a started routine, for StopCoroutine. Zero is "none".
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
// Fills in the wait of the suspending routine.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};
}  // namespace detail

namespace Wait {
// Game time (scaled); resumes in the first frame at least this much later, and never in
// the frame it started waiting (also for zero or less).
detail::WaitAwaiter seconds(float s);
// Unscaled time.
detail::WaitAwaiter secondsRealtime(float s);
// Resumes in the next frame.
detail::WaitAwaiter nextFrame();
// Resumes in the first frame (from the next one on) where the predicate holds.
detail::WaitAwaiter until(std::function<bool()> predicate);
}  // namespace Wait

}  // namespace pw
