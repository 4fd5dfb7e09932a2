/*
 * Parks coroutines on the frame loop, resumes them when their wait is over, and logs task errors
 * that nobody looked at. Awaiting a TaskWait adds an entry to the single Runner, which hooks
 * itself into the current world on demand. Its two phase hooks resume the entries that are ready
 * and keep the rest. Cancellation takes the same path: the task is resumed as usual and
 * await_resume throws TaskCanceled inside it.
 */
#include "engine/tasks/Task.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Engine {

namespace detail {

TaskStateBase::~TaskStateBase() {
    // A forgotten task's error is left to ReportIfForgotten, and cancellation counts as a quiet
    // end.
    if (done && error && !observed && !forgotten && !IsCanceledError(error)) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Log::Error(std::string("Unobserved task error: ") + e.what());
        } catch (...) {
            Log::Error("Unobserved task error");
        }
    }
}

void TaskStateBase::ReportIfForgotten() {
    if (!forgotten || !error || observed) return;
    // Marked before logging, so calling Forget again does not report the same error twice.
    observed = true;
    if (IsCanceledError(error)) return;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error(std::string("Task failed: ") + e.what());
    } catch (...) {
        Log::Error("Task failed with an unknown error");
    }
}

}  // namespace detail

bool IsCanceledError(const std::exception_ptr& e) {
    if (!e) return false;
    try {
        std::rethrow_exception(e);
    } catch (const TaskCanceled&) {
        return true;
    } catch (...) {
        return false;
    }
}

namespace {

struct Parked {
    std::coroutine_handle<> handle;
    // Points into the suspended coroutine's frame, so it must not be touched once `handle` has
    // been resumed.
    TaskWait* wait;
    double resumeAt;
    int frame;
};

struct Runner {
    uint64_t worldId = 0;
    std::vector<Parked> parked;

    void Ensure() {
        World& w = World::Get();
        if (worldId == w.id()) return;
        worldId = w.id();
        parked.clear();
        w.AddPhaseHook(FramePhase::Routines, [this] { Run(false); });
        w.AddPhaseHook(FramePhase::EndOfFrame, [this] { Run(true); });
        w.AddTeardownHook([this] { CancelAll(); });
    }

    void Run(bool endOfFrame) {
        // Resumed tasks may park again, which appends to `parked`, so the pass walks a list of its
        // own. A task that parks anew during the end-of-frame pass therefore waits for a later
        // one.
        auto list = std::move(parked);
        parked.clear();
        std::vector<Parked> keep;
        int frame = Time::frameCount();
        for (auto& p : list) {
            bool ready = false;
            if (p.wait->token.cancelled()) {
                p.wait->canceled = true;
                ready = true;
            } else {
                switch (p.wait->kind) {
                    // A task parked in frame 10 resumes in frame 11 at the earliest.
                    case TaskWait::Kind::NextFrame: ready = !endOfFrame && frame > p.frame; break;
                    case TaskWait::Kind::EndOfFrame: ready = endOfFrame; break;
                    case TaskWait::Kind::Seconds:
                        // The tolerance keeps rounding from costing a frame: a wait due at 2.0 is
                        // ready at 1.9999995.
                        ready = !endOfFrame && Time::timeAsDouble() + 1e-6 >= p.resumeAt;
                        break;
                    case TaskWait::Kind::RealSeconds:
                        ready = !endOfFrame && Time::unscaledTimeAsDouble() + 1e-6 >= p.resumeAt;
                        break;
                    case TaskWait::Kind::Until:
                        ready = !endOfFrame && frame > p.frame && (!p.wait->predicate || p.wait->predicate());
                        break;
                }
            }
            if (ready) p.handle.resume();
            else keep.push_back(p);
        }
        // Tasks parked while resuming others were appended to the fresh list.
        keep.insert(keep.end(), parked.begin(), parked.end());
        parked = std::move(keep);
        AskForWakes();
    }

    // Tells the world when the parked tasks need a frame, so the loop may sleep until then.
    void AskForWakes() {
        World& w = World::Get();
        for (auto& p : parked) {
            switch (p.wait->kind) {
                case TaskWait::Kind::Seconds: w.WakeAtGameTime(p.resumeAt); break;
                case TaskWait::Kind::RealSeconds: w.WakeAt(p.resumeAt); break;
                default: w.KeepAwake(); break;
            }
            // A timed wait whose token has fired needs a frame now to unwind, not at its due time.
            if (p.wait->token.cancelled()) w.KeepAwake();
        }
    }

    void CancelAll() {
        // Unwinds every waiting task so no frame is leaked when the world goes away.
        for (int pass = 0; pass < 8 && !parked.empty(); ++pass) {
            auto list = std::move(parked);
            parked.clear();
            for (auto& p : list) {
                p.wait->canceled = true;
                p.handle.resume();
            }
        }
        // Reset last: a task that parks again while unwinding must still find this world's id, or
        // Ensure would clear the list and add the hooks again.
        worldId = 0;
    }
};

Runner& TheRunner() {
    static Runner r;
    return r;
}

}  // namespace

void TaskWait::await_suspend(std::coroutine_handle<> h) {
    auto& r = TheRunner();
    r.Ensure();
    double at = 0;
    // A 0.5 second delay begun at game time 3.0 is due at 3.5; untimed kinds keep 0, which Run
    // does not read for them.
    if (kind == Kind::Seconds) at = Time::timeAsDouble() + seconds;
    if (kind == Kind::RealSeconds) at = Time::unscaledTimeAsDouble() + seconds;
    r.parked.push_back({h, this, at, Time::frameCount()});
}

void TaskWait::await_resume() const {
    // The token is read again because a predicate may have fired it after Run's own check.
    if (canceled || token.cancelled()) throw TaskCanceled();
}

int Tasks::pendingCount() { return static_cast<int>(TheRunner().parked.size()); }

}  // namespace Engine
