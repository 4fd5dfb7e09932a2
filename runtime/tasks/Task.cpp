/*
 * Relays the end of a task state to its handle's listeners.
 */
#include "runtime/tasks/Task.h"

namespace Tavix {

Task::Task(TaskRoutine c, bool autoStart, Engine::Object* owner) : task(TaskManager::CreateTask(std::move(c))) {
    task->owner(owner);
    task->Finished.AddListener(Delegate<void(bool)>(this, [this, alive = std::weak_ptr<char>(alive_)](bool manual) {
        if (!alive.expired()) TaskFinished(manual);
    }));
    // Last, because the first step runs at once and checks the owner.
    if (autoStart) Start();
}

}  // namespace Tavix
