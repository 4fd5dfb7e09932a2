// When the world needs its next frame: the frame loop sleeps between frames that nothing needs.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/WorldImpl.h"

namespace Engine {
namespace {
constexpr double kNever = std::numeric_limits<double>::infinity();
}

void World::Impl::ClearWakes() {
    awake = false;
    wakeAt = kNever;
    wakeAtGame = kNever;
}

double World::Impl::UntilGameTime(double t) const {
    if (!(timeScale > 0) || std::isinf(t)) return kNever;
    return std::max(0.0, (t - time) / timeScale);
}

void World::KeepAwake() { impl_->awake = true; }

void World::WakeAt(double unscaledTime) { impl_->wakeAt = std::min(impl_->wakeAt, unscaledTime); }

void World::WakeAtGameTime(double time) { impl_->wakeAtGame = std::min(impl_->wakeAtGame, time); }

double World::SecondsUntilNeeded() const {
    const Impl& s = *impl_;
    if (s.awake || !s.pendingScene.empty() || !s.destroyQueue.empty() || !s.componentDestroyQueue.empty())
        return 0.0;
    for (const Component* c : s.behaviours)
        if (c && !c->started_ && c->isActiveAndEnabled()) return 0.0;
    double until = std::max(0.0, s.wakeAt - s.unscaledTime);
    until = std::min(until, s.UntilGameTime(s.wakeAtGame));
    for (const auto& d : s.delayedDestroys)
        if (!d.go.expired()) until = std::min(until, s.UntilGameTime(d.at));
    using W = RoutineState::Wait;
    for (const auto& r : s.routines) {
        if (r->done) continue;
        switch (r->wait) {
            case W::Seconds: until = std::min(until, s.UntilGameTime(r->resumeAt)); break;
            case W::RealSeconds: until = std::min(until, std::max(0.0, r->resumeAt - s.unscaledTime)); break;
            case W::Child: break;  // the child routine is in the list itself
            default: return 0.0;   // next frame, end of frame, predicates: every frame
        }
    }
    return until;
}

int World::AddStaleCheck(std::function<bool()> stale) {
    int id = impl_->nextHookId++;
    impl_->staleChecks.push_back({id, std::move(stale)});
    return id;
}

void World::RemoveStaleCheck(int id) {
    std::erase_if(impl_->staleChecks, [id](const Impl::StaleCheck& c) { return c.id == id; });
}

bool World::ShownFrameStale() {
    // Copied: a check may add or remove checks.
    auto checks = impl_->staleChecks;
    for (auto& c : checks)
        if (c.fn && c.fn()) return true;
    return false;
}

bool World::paused() const { return impl_->paused; }

int World::AddPauseListener(std::function<void(bool)> fn) {
    int id = impl_->nextPauseListenerId++;
    impl_->pauseListeners.push_back({id, std::move(fn)});
    return id;
}

void World::RemovePauseListener(int id) {
    for (auto& l : impl_->pauseListeners)
        if (l.id == id) l.fn = nullptr;  // removed lazily so a listener may remove itself
}

}  // namespace Engine
