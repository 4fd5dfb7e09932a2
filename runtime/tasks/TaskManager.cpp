#include "runtime/tasks/TaskManager.h"

#include "engine/core/Time.h"

namespace Tavix {

std::shared_ptr<TaskManager::TaskState> TaskManager::CreateTask(TaskRoutine c) {
    return std::make_shared<TaskState>(std::move(c));
}

void TaskManager::TaskState::owner(Engine::Object* o) {
    owner_ = Engine::Ref<Engine::Object>(o);
    hasOwner_ = o != nullptr;
}

void TaskManager::TaskState::Start() {
    if (started_) return;
    started_ = true;
    running = true;
    TaskManager::instance()->StartRoutine(CallWrapper());
    // The host refused the routine (an inactive manager): nothing will ever run it.
    if (!entered_) running = false;
}

Engine::Routine TaskManager::TaskState::CallWrapper() { return Run(shared_from_this()); }

namespace {
// Clears `running` when the host drops the wrapper part-way (its object destroyed or deactivated).
struct RunningGuard {
    TaskManager::TaskState* state;
    ~RunningGuard() { state->running = false; }
};
}  // namespace

Engine::Routine TaskManager::TaskState::Run(std::shared_ptr<TaskState> self) {
    RunningGuard guard{self.get()};
    self->entered_ = true;
    while (self->running) {
        if (self->OwnerGone()) {
            self->stopped = true;
            self->running = false;
            break;
        }
        if (self->paused) {
            co_await Engine::NextFrame{};
            continue;
        }
        bool more = false;
        try {
            more = self->routine.MoveNext();
        } catch (...) {
            // The failure goes on to the frame loop's log; the task still ends properly.
            self->running = false;
            self->Finished.Dispatch(self->stopped);
            throw;
        }
        if (!more) {
            self->running = false;
            break;
        }
        int frame = Engine::Time::frameCount();
        bool sameFrameAllowed = false;
        const TaskRoutine::Wait& wait = self->routine.Current();
        switch (wait.index()) {
            case 0: co_await Engine::NextFrame{}; break;
            case 1:
                sameFrameAllowed = true;
                co_await Engine::EndOfFrame{};
                break;
            case 2: co_await std::get<Engine::WaitSeconds>(wait); break;
            case 3: co_await std::get<Engine::WaitRealSeconds>(wait); break;
            // A predicate often reads its owner's state: once the owner is gone it is not asked
            // again and the wait ends, so the task can end as stopped.
            case 4:
                sameFrameAllowed = true;
                if (self->hasOwner_) {
                    auto until = std::get<Engine::WaitUntil>(wait).predicate;
                    co_await Engine::WaitUntil([s = self.get(), until] { return s->OwnerGone() || until(); });
                } else {
                    co_await std::get<Engine::WaitUntil>(wait);
                }
                break;
            default:
                sameFrameAllowed = true;
                if (self->hasOwner_) {
                    auto whilst = std::get<Engine::WaitWhile>(wait).predicate;
                    co_await Engine::WaitWhile([s = self.get(), whilst] { return !s->OwnerGone() && whilst(); });
                } else {
                    co_await std::get<Engine::WaitWhile>(wait);
                }
                break;
        }
        // A zero-length wait started during the frame's updates still ends in a later frame.
        while (!sameFrameAllowed && Engine::Time::frameCount() == frame) co_await Engine::NextFrame{};
    }
    if (!self->Finished.empty()) self->Finished.Dispatch(self->stopped);
}

}  // namespace Tavix
