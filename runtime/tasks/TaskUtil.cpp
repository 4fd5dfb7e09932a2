/*
 * Delayed calls as one-wait routines, each run by a Task started at once.
 */
#include "runtime/tasks/TaskUtil.h"

namespace Tavix {

std::shared_ptr<Task> TaskUtil::DelayCall(float delay, std::function<void()> action, bool realtime,
                                          Engine::Object* owner) {
    auto routine = realtime ? WaitRealtime(delay, std::move(action)) : WaitTime(delay, std::move(action));
    return std::make_shared<Task>(std::move(routine), true, owner);
}

// By-value parameters live in the coroutine frame, so the action outlasts the caller.
TaskRoutine TaskUtil::WaitTime(float delay, std::function<void()> action) {
    co_yield Engine::WaitSeconds(delay);
    if (action) action();
}

TaskRoutine TaskUtil::WaitRealtime(float delay, std::function<void()> action) {
    // Even a delay of 0 resumes only in a later frame.
    co_yield Engine::WaitRealSeconds(delay);
    if (action) action();
}

}  // namespace Tavix
