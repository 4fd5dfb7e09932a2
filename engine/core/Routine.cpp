/*
 * Runs coroutines as routines driven by the frame loop. Each co_await records in the RoutineState
 * what the routine waits for; RunRoutines checks those records and calls Resume on the ones that
 * are ready. Finish ends a routine, reports its error, frees its coroutine, stops its child and
 * wakes a waiting parent. A started child has its own state in the same list, linked to its parent
 * both ways.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/WorldImpl.h"

namespace Engine {

using W = RoutineState::Wait;

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        // Cleared so that only one Routine destroys the coroutine.
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool RoutineHandle::running() const {
    auto s = state_.lock();
    return s && !s->done;
}

detail::RoutineAwaiter Routine::promise_type::await_transform(const NextFrame&) {
    state->wait = W::NextFrame;
    return {state};
}
detail::RoutineAwaiter Routine::promise_type::await_transform(const EndOfFrame&) {
    state->wait = W::EndOfFrame;
    return {state};
}
detail::RoutineAwaiter Routine::promise_type::await_transform(const WaitSeconds& w) {
    state->wait = W::Seconds;
    // An absolute deadline on the world's clock: a 0.5 second wait begun at time 10 ends at 10.5.
    state->resumeAt = World::Get().impl().time + w.seconds;
    return {state};
}
detail::RoutineAwaiter Routine::promise_type::await_transform(const WaitRealSeconds& w) {
    state->wait = W::RealSeconds;
    state->resumeAt = World::Get().impl().unscaledTime + w.seconds;
    return {state};
}
detail::RoutineAwaiter Routine::promise_type::await_transform(const WaitUntil& w) {
    state->wait = W::Until;
    state->predicate = w.predicate;
    return {state};
}
detail::RoutineAwaiter Routine::promise_type::await_transform(const WaitWhile& w) {
    state->wait = W::While;
    state->predicate = w.predicate;
    return {state};
}

detail::RoutineAwaiter Routine::promise_type::await_transform(Routine&& child) {
    // Takes the coroutine out of the Routine, whose destructor would otherwise destroy it; from
    // here Finish frees it through the state.
    auto h = child.release();
    if (!h) {
        state->wait = W::None;
        return {state};
    }
    auto& w = World::Get().impl();
    auto st = std::make_shared<RoutineState>();
    st->handle = h;
    // Sharing the parent's owner means that destroying the owner ends both routines.
    st->owner = state->owner;
    st->ownerRef = state->ownerRef;
    h.promise().state = st.get();
    // Only a raw pointer to the parent is at hand, so the list is searched for the shared pointer
    // that the weak link needs.
    for (auto& r : w.routines)
        if (r.get() == state) st->parent = r;
    state->wait = W::Child;
    state->child = st;
    w.routines.push_back(st);
    // The child runs at once up to its first wait. If it ends there, Finish leaves the parent
    // alone because it is still running, so the check below clears the wait instead.
    w.Resume(st);
    if (st->done) {
        state->wait = W::None;
        state->child.reset();
    }
    return {state};
}

void World::Impl::Resume(const std::shared_ptr<RoutineState>& r) {
    if (r->done || !r->handle) return;
    // Cleared before resuming, because the coroutine records its next wait while it runs.
    r->wait = W::None;
    r->predicate = nullptr;
    r->parkedFrame = frameCount;
    // While set, RunRoutines skips this routine and Finish on its parent does not destroy it in
    // the middle of its own code.
    r->running = true;
    r->handle.resume();
    r->running = false;
    // A routine stopped while it was running is ended here, once control has come back from it.
    if (r->handle.done() || r->stopped) Finish(r);
}

void World::Impl::Finish(const std::shared_ptr<RoutineState>& r) {
    if (r->done) return;
    // Set before anything else so that a nested Finish on the same routine returns at once.
    r->done = true;
    if (r->handle) {
        if (auto err = r->handle.promise().error) {
            // Rethrown only to read the message; the error is logged and goes no further.
            try {
                std::rethrow_exception(err);
            } catch (const std::exception& e) {
                Log::Error(std::string("Routine failed: ") + e.what());
            } catch (...) {
                Log::Error("Routine failed with an unknown error");
            }
        }
        r->handle.destroy();
        r->handle = {};
    }
    if (auto c = r->child) {
        c->stopped = true;
        // A running child is only marked; its own Resume finishes it when it next gives up
        // control.
        if (!c->running) Finish(c);
    }
    r->child.reset();
    // A parent waiting on this routine goes on (a running parent is inside its own wait and checks itself).
    if (auto p = r->parent.lock();
        p && !p->done && !p->running && p->wait == W::Child && p->child.get() == r.get()) {
        p->child.reset();
        if (p->stopped) Finish(p);
        else Resume(p);
    }
}

void World::Impl::RunRoutines(bool endOfFrame) {
    // The count is fixed up front, so routines started during this pass are not visited until the
    // next one. Holding a shared pointer to each entry keeps it valid if the list grows and moves.
    size_t n = routines.size();
    for (size_t i = 0; i < n; ++i) {
        auto r = routines[i];
        if (r->done || r->running) continue;
        // The weak reference is tested first because owner may point to a freed object once it has
        // expired.
        if (r->ownerRef.expired() || r->owner->isDestroyed()) {
            r->stopped = true;
            Finish(r);
            continue;
        }
        bool go = false;
        // Whatever a routine waits for, it resumes in a later frame than the one it began waiting in
        // (except for the end of the current frame).
        bool laterFrame = frameCount > r->parkedFrame;
        switch (r->wait) {
            case W::None:
            case W::NextFrame: go = !endOfFrame && laterFrame; break;
            case W::EndOfFrame: go = endOfFrame; break;
            // The small tolerance stops rounding in the summed time from costing a frame:
            // 0.2999995 already meets a deadline of 0.3.
            case W::Seconds: go = !endOfFrame && laterFrame && time + 1e-6 >= r->resumeAt; break;
            case W::RealSeconds: go = !endOfFrame && laterFrame && unscaledTime + 1e-6 >= r->resumeAt; break;
            case W::Until: go = !endOfFrame && laterFrame && r->predicate && r->predicate(); break;
            case W::While: go = !endOfFrame && laterFrame && r->predicate && !r->predicate(); break;
            // Not polled here: Finish on the child resumes the parent.
            case W::Child: go = false; break;
        }
        if (go) Resume(r);
    }
    // Removed only after the loop, since erasing earlier would shift the indices still to be
    // visited.
    std::erase_if(routines, [](const std::shared_ptr<RoutineState>& r) { return r->done; });
}

}  // namespace Engine
