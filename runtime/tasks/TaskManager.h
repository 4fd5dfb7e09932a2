#pragma once
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "runtime/signals/Multicast.h"
#include "runtime/singletons/SingletonMB.h"
#include "runtime/tasks/TaskRoutine.h"

namespace Tavix {

// The host on which every task runs; made on first use and kept across scene changes.
class TaskManager : public SingletonMB<TaskManager> {
public:
    class TaskState : public std::enable_shared_from_this<TaskState> {
    public:
        explicit TaskState(TaskRoutine c) : routine(std::move(c)) {}

        // Raised once when the task ends: true when Stop (or the owner's end) ended it.
        Multicast<bool> Finished;
        TaskRoutine routine;
        bool running = false;
        bool paused = false;
        bool stopped = false;

        bool Running() const { return running; }
        bool Paused() const { return paused; }
        // Runs the first step at once. A task runs once; later calls do nothing.
        void Start();
        void Stop() {
            stopped = true;
            running = false;
        }
        void Pause() { paused = true; }
        void Unpause() { paused = false; }

        // Once this object is destroyed the routine is not advanced again and the task ends as stopped.
        void owner(Engine::Object* o);

        // The routine that steps the wrapped one on the task manager.
        Engine::Routine CallWrapper();

    private:
        static Engine::Routine Run(std::shared_ptr<TaskState> self);
        bool OwnerGone() const { return hasOwner_ && !owner_; }

        Engine::Ref<Engine::Object> owner_;
        bool hasOwner_ = false;
        bool started_ = false;  // a wrapper was handed to the manager
        bool entered_ = false;  // the wrapper's first step ran
    };

    // A new task state over the routine; not started.
    static std::shared_ptr<TaskState> CreateTask(TaskRoutine c);
};

}  // namespace Tavix
