#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/tasks/CancelToken.h"

namespace Engine {

// Raised inside a task whose cancel token fired while it waited; ends it quietly.
class TaskCanceled : public std::runtime_error {
public:
    TaskCanceled() : std::runtime_error("task canceled") {}
};

namespace detail {

struct TaskStateBase {
    bool done = false;
    bool forgotten = false;
    bool observed = false;
    std::exception_ptr error;
    std::coroutine_handle<> continuation;
    virtual ~TaskStateBase();
    void ReportIfForgotten();
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

template <class T>
struct FinalAwaiter {
    std::shared_ptr<TaskState<T>> state;
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> h) noexcept {
        auto keep = state;
        auto cont = keep->continuation;
        keep->continuation = {};
        keep->done = true;
        h.destroy();
        keep->ReportIfForgotten();
        if (cont) return cont;
        return std::noop_coroutine();
    }
    void await_resume() const noexcept {}
};

template <class T>
struct PromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalAwaiter<T> final_suspend() noexcept { return {state}; }
    void unhandled_exception() { state->error = std::current_exception(); }
};

}  // namespace detail

// An awaitable task on the frame loop. It starts at once (eagerly) and runs until its first wait;
// awaiting it resumes the awaiter when it completes. Dropping the Task does not stop it.
template <class T = void>
class Task {
public:
    struct promise_type : detail::PromiseBase<T> {
        Task get_return_object() { return Task{this->state}; }
        template <class U>
        void return_value(U&& v) { this->state->value.emplace(std::forward<U>(v)); }
    };

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> s) : state_(std::move(s)) {}

    bool isDone() const { return state_ && state_->done; }
    bool isFaulted() const { return state_ && state_->done && state_->error; }
    bool isCanceled() const;
    // Result of a completed task; rethrows its error.
    T result() const {
        state_->observed = true;
        if (state_->error) std::rethrow_exception(state_->error);
        return *state_->value;
    }
    // Lets the task run on with nobody waiting; an uncaught error is logged.
    void Forget() {
        if (!state_) return;
        state_->forgotten = true;
        if (state_->done) state_->ReportIfForgotten();
    }

    bool await_ready() const noexcept { return !state_ || state_->done; }
    void await_suspend(std::coroutine_handle<> h) { state_->continuation = h; }
    T await_resume() { return result(); }

private:
    std::shared_ptr<detail::TaskState<T>> state_;
};

template <>
class Task<void> {
public:
    struct promise_type : detail::PromiseBase<void> {
        Task get_return_object() { return Task{this->state}; }
        void return_void() {}
    };

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<void>> s) : state_(std::move(s)) {}

    bool isDone() const { return !state_ || state_->done; }
    bool isFaulted() const { return state_ && state_->done && state_->error; }
    bool isCanceled() const;
    void result() const {
        if (!state_) return;
        state_->observed = true;
        if (state_->error) std::rethrow_exception(state_->error);
    }
    void Forget() {
        if (!state_) return;
        state_->forgotten = true;
        if (state_->done) state_->ReportIfForgotten();
    }

    bool await_ready() const noexcept { return !state_ || state_->done; }
    void await_suspend(std::coroutine_handle<> h) { state_->continuation = h; }
    void await_resume() { result(); }

private:
    std::shared_ptr<detail::TaskState<void>> state_;
};

bool IsCanceledError(const std::exception_ptr& e);

template <class T>
bool Task<T>::isCanceled() const {
    return state_ && state_->done && IsCanceledError(state_->error);
}
inline bool Task<void>::isCanceled() const { return state_ && state_->done && IsCanceledError(state_->error); }

// Waits that park a task on the frame loop. Each takes an optional cancel token; when it fires
// the waiting task is ended with TaskCanceled and the code after the wait never runs.
struct TaskWait {
    enum class Kind { NextFrame, Seconds, RealSeconds, Until, EndOfFrame };
    Kind kind = Kind::NextFrame;
    double seconds = 0.0;
    std::function<bool()> predicate;
    CancelToken token;
    bool canceled = false;  // set by the runner when the token fired or the world went away

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const;
};

struct Tasks final {
    Tasks() = delete;
    static TaskWait Yield(CancelToken t = {}) { return {TaskWait::Kind::NextFrame, 0, {}, std::move(t)}; }
    static TaskWait NextFrame(CancelToken t = {}) { return Yield(std::move(t)); }
    static TaskWait EndOfFrame(CancelToken t = {}) { return {TaskWait::Kind::EndOfFrame, 0, {}, std::move(t)}; }
    static TaskWait Delay(double seconds, bool ignoreTimeScale = false, CancelToken t = {}) {
        return {ignoreTimeScale ? TaskWait::Kind::RealSeconds : TaskWait::Kind::Seconds, seconds, {}, std::move(t)};
    }
    static TaskWait WaitUntil(std::function<bool()> p, CancelToken t = {}) {
        return {TaskWait::Kind::Until, 0, std::move(p), std::move(t)};
    }
    static TaskWait WaitWhile(std::function<bool()> p, CancelToken t = {}) {
        return {TaskWait::Kind::Until, 0, [p = std::move(p)] { return !p(); }, std::move(t)};
    }
    // Number of tasks parked on the frame loop.
    static int pendingCount();
};

}  // namespace Engine
