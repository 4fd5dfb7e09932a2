#pragma once
#include <chrono>
#include <string>
#include <type_traits>

#include "core/logging/LogHook.h"
#include "core/time/TimeUtil.h"
#include "engine/tasks/Task.h"

namespace Tavix {

// Wraps a task between a start and a finish log hook; the timed form also reports how long
// the task took. Hooks without subscribers are skipped. When the wrapped task fails, its error
// passes on and the finish hook is not called.
struct TaskLogExtension final {
    TaskLogExtension() = delete;

    using TimeSpan = std::chrono::system_clock::duration;

    static inline LogHook<const std::string&> OnStartLog;
    static inline LogHook<const std::string&> OnFinishLog;
    static inline LogHook<const std::string&> OnStartTimeLog;
    static inline LogHook<const std::string&, TimeSpan> OnFinishTimeLog;

    template <class T>
    static Engine::Task<T> WithLog(Engine::Task<T> task, std::string message) {
        OnStartLog.Invoke(message);
        if constexpr (std::is_void_v<T>) {
            co_await task;
            OnFinishLog.Invoke(message);
        } else {
            T result = co_await task;
            OnFinishLog.Invoke(message);
            co_return result;
        }
    }

    // The time is measured on TimeUtil's clock (UTC), so a change of the local zone while the
    // task runs does not count.
    template <class T>
    static Engine::Task<T> WithTimeLog(Engine::Task<T> task, std::string message) {
        const TimeUtil::TimePoint started = TimeUtil::Now();
        OnStartTimeLog.Invoke(message);
        if constexpr (std::is_void_v<T>) {
            co_await task;
            OnFinishTimeLog.Invoke(message, TimeUtil::Now() - started);
        } else {
            T result = co_await task;
            OnFinishTimeLog.Invoke(message, TimeUtil::Now() - started);
            co_return result;
        }
    }
};

}  // namespace Tavix
