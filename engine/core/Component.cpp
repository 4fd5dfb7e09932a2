/*
 * Implements the enabled flag, named message handlers and routine control shared by components.
 * Hooks and routines depend on the owning object: without an active one, toggling the flag calls
 * no hook and StartRoutine refuses. Accepted routines go on the world's list, and the world
 * resumes and finishes them.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/WorldImpl.h"

namespace Engine {

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
    // A static string gives the returned reference something that outlives the call when there is
    // no object.
    static const std::string empty;
    return gameObject_ ? gameObject_->name() : empty;
}

void Component::enabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (World::Exists()) World::Get().StructureChanged();
    if (!gameObject_ || !gameObject_->activeInHierarchy() || isDestroyed()) return;
    // enabledCalled_ keeps OnEnable and OnDisable paired, and it changes before the hook runs so
    // that a hook toggling the flag again sees the current state.
    if (on && !enabledCalled_) {
        enabledCalled_ = true;
        OnEnable();
    } else if (!on && enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !isDestroyed();
}

void Component::OnMessage(const std::string& name, std::function<void(const MessageArg&)> fn) {
    messages_.emplace_back(name, std::move(fn));
}

bool Component::HandleMessage(const std::string& name, const MessageArg& arg) {
    bool handled = false;
    for (size_t i = 0; i < messages_.size(); ++i)
        if (messages_[i].first == name) {
            // The copy keeps the function alive if the handler registers another one and the
            // vector reallocates; the index loop then reaches the new entry too.
            auto fn = messages_[i].second;
            fn(arg);
            handled = true;
        }
    return handled;
}

RoutineHandle Component::StartRoutine(Routine r) { return StartRoutine(std::string{}, std::move(r)); }

RoutineHandle Component::StartRoutine(const std::string& name, Routine r) {
    // After release the coroutine frame belongs to this function, so the refusal below must
    // destroy it.
    auto h = r.release();
    if (!h) return {};
    if (!gameObject_ || !gameObject_->activeInHierarchy() || isDestroyed()) {
        Log::Warning("Routine '" + name + "' couldn't be started because the object '" +
                     (gameObject_ ? gameObject_->name() : std::string{}) + "' is inactive.");
        h.destroy();
        return {};
    }
    auto& w = World::Get().impl();
    auto st = std::make_shared<RoutineState>();
    st->handle = h;
    st->owner = this;
    st->ownerRef = shared_from_this();
    st->name = name;
    h.promise().state = st.get();
    w.routines.push_back(st);
    w.Resume(st);
    return RoutineHandle{st};
}

void Component::StopRoutine(const RoutineHandle& handle) {
    auto st = handle.state();
    if (!st || st->done || st->owner != this) return;
    // A routine that stops itself is in the middle of a step, so it is only marked; Finish is
    // called here only when no step is running.
    st->stopped = true;
    if (!st->running) World::Get().impl().Finish(st);
}

void Component::StopRoutine(const std::string& name) {
    auto& w = World::Get().impl();
    // Walks a copy, so the loop stays valid if Finish changes the world's list.
    for (auto& r : std::vector<std::shared_ptr<RoutineState>>(w.routines))
        if (r->owner == this && !r->done && r->name == name) {
            r->stopped = true;
            if (!r->running) w.Finish(r);
        }
}

void Component::StopAllRoutines() { World::Get().impl().StopRoutinesOf(this); }

}  // namespace Engine
