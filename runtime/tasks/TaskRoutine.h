#pragma once
#include <coroutine>
#include <cstddef>
#include <exception>
#include <utility>
#include <variant>

#include "engine/core/Routine.h"

namespace Tavix {

// A resumable sequence of steps for a Task; each step ends by yielding a wait of the frame loop
// (`co_yield Engine::WaitSeconds(0.5f);`, `co_yield nullptr;` for the next frame). Unlike an engine
// routine it is stepped by its task, one step at a time, so the task can pause or stop it between steps.
class TaskRoutine {
public:
    using Wait = std::variant<Engine::NextFrame, Engine::EndOfFrame, Engine::WaitSeconds, Engine::WaitRealSeconds,
                              Engine::WaitUntil, Engine::WaitWhile>;

    struct promise_type {
        Wait current;
        std::exception_ptr error;

        TaskRoutine get_return_object() { return TaskRoutine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() { error = std::current_exception(); }

        template <class W>
            requires std::is_constructible_v<Wait, W&&>
        std::suspend_always yield_value(W&& wait) {
            current = std::forward<W>(wait);
            return {};
        }
        std::suspend_always yield_value(std::nullptr_t) {
            current = Engine::NextFrame{};
            return {};
        }
    };

    TaskRoutine() = default;
    explicit TaskRoutine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    TaskRoutine(TaskRoutine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    TaskRoutine& operator=(TaskRoutine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    TaskRoutine(const TaskRoutine&) = delete;
    TaskRoutine& operator=(const TaskRoutine&) = delete;
    ~TaskRoutine() {
        if (handle_) handle_.destroy();
    }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }

    // Runs the next step. True when the step yielded a wait (see Current), false once the routine
    // has ended. A step's failure is thrown here.
    bool MoveNext() {
        if (done()) return false;
        handle_.resume();
        if (auto err = std::exchange(handle_.promise().error, nullptr)) std::rethrow_exception(err);
        return !handle_.done();
    }
    const Wait& Current() const { return handle_.promise().current; }

private:
    std::coroutine_handle<promise_type> handle_;
};

}  // namespace Tavix
