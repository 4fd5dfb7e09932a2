#pragma once
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "runtime/tasks/Task.h"
#include "runtime/tasks/TaskRoutine.h"

namespace Tavix {

struct TaskUtil final {
    TaskUtil() = delete;

    // Calls `action` once after `delay` seconds of scaled time (real time when `realtime`). The wait
    // starts now; the action never runs inside this call, nor after Stop, nor once `owner` (when
    // given) is destroyed.
    static std::shared_ptr<Task> DelayCall(float delay, std::function<void()> action, bool realtime = false,
                                           Engine::Object* owner = nullptr);
    static TaskRoutine WaitTime(float delay, std::function<void()> action);
    static TaskRoutine WaitRealtime(float delay, std::function<void()> action);
};

}  // namespace Tavix
