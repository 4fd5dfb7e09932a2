#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace Engine {

// What a routine waits for before its next step.
struct NextFrame {};
struct EndOfFrame {};
// Scaled seconds: does not advance while the time scale is 0. A single object may be shared by
// any number of routines; the wait's start is kept per routine, not in the object.
struct WaitSeconds {
    float seconds = 0.0f;
    explicit WaitSeconds(float s) : seconds(s) {}
};
// Real (unscaled) seconds.
struct WaitRealSeconds {
    float seconds = 0.0f;
    explicit WaitRealSeconds(float s) : seconds(s) {}
};
// Resumes once the predicate is true (polled each frame, first test at the next frame).
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
};
// Resumes once the predicate is false.
struct WaitWhile {
    std::function<bool()> predicate;
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
};

struct RoutineState;
class Routine;

namespace detail {
struct RoutineAwaiter {
    RoutineState* state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
};
}  // namespace detail

// A routine: a coroutine stepped by the frame loop and owned by a component.
// Start it with Component::StartRoutine; its first step runs inside that call.
class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() { error = std::current_exception(); }

        detail::RoutineAwaiter await_transform(const NextFrame&);
        detail::RoutineAwaiter await_transform(const EndOfFrame&);
        detail::RoutineAwaiter await_transform(const WaitSeconds&);
        detail::RoutineAwaiter await_transform(const WaitRealSeconds&);
        detail::RoutineAwaiter await_transform(const WaitUntil&);
        detail::RoutineAwaiter await_transform(const WaitWhile&);
        // Waiting on a nested routine starts it at once on the same owner and resumes when it ends.
        detail::RoutineAwaiter await_transform(Routine&& child);
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    std::coroutine_handle<promise_type> release() {
        auto h = handle_;
        handle_ = {};
        return h;
    }
    bool valid() const { return static_cast<bool>(handle_); }

private:
    std::coroutine_handle<promise_type> handle_;
};

// Handle on a started routine; empty once it ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool running() const;
    explicit operator bool() const { return running(); }
    std::shared_ptr<RoutineState> state() const { return state_.lock(); }

private:
    std::weak_ptr<RoutineState> state_;
};

}  // namespace Engine
