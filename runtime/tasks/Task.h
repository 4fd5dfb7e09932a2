#pragma once
#include <memory>

#include "engine/core/Object.h"
#include "runtime/signals/Multicast.h"
#include "runtime/tasks/TaskManager.h"
#include "runtime/tasks/TaskRoutine.h"

namespace Tavix {

// Handle on a frame-stepped routine run by the task manager. The task does not depend on its
// handle: dropping the handle lets it run on; Stop ends it before its next step.
class Task {
public:
    // With autoStart the routine's first step runs inside the constructor. An owner, when given,
    // ends the task (as stopped) once it is destroyed, before the routine is advanced again.
    explicit Task(TaskRoutine c, bool autoStart = true, Engine::Object* owner = nullptr);
    ~Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    bool Running() const { return task->Running(); }
    bool Paused() const { return task->Paused(); }
    void Start() { task->Start(); }
    void Stop() { task->Stop(); }
    void Pause() { task->Pause(); }
    void Unpause() { task->Unpause(); }

    // Raised once when the task ends, with true when Stop ended it.
    Multicast<bool> Finished;
    std::shared_ptr<TaskManager::TaskState> task;

private:
    void TaskFinished(bool manual) { Finished.Dispatch(manual); }

    // Expires with this handle, so the state never calls into a handle that is gone.
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);
};

}  // namespace Tavix
