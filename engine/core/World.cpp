/*
 * Runs the object world frame by frame: clock, phase hooks, component callbacks and the teardown
 * of objects. Step drives this in a fixed order, and what Destroy queues is carried out near the
 * end of the frame by ProcessDestroys. structureVersion ties the parts together: the start pass,
 * the update lists and the type searches compare it with the value they last saw to decide whether
 * their kept results still hold. Callbacks may change the world while it is being walked, so lists
 * are copied, walked by index or have entries nulled, and destroyed objects stay in the graveyard
 * until the frame ends.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "engine/core/ChangeJournal.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/WorldImpl.h"

namespace Engine {
namespace {
World* g_world = nullptr;
}

World::World() : impl_(std::make_unique<Impl>()) {
    // Throwing here leaves the first world registered: the destructor does not run for an object
    // whose constructor threw, so g_world is not reset.
    if (g_world) throw std::logic_error("only one World may exist at a time");
    static uint64_t nextId = 1;
    impl_->self = this;
    impl_->id = nextId++;
    impl_->ClearWakes();
    ChangeJournal::Clear();
    g_world = this;
    Log::SetMainThread();
}

World::~World() {
    // Tear down every object; hooks and routines go with the impl.
    auto& s = *impl_;
    // Moved out so that a hook which adds another does not disturb this loop; one added now is not
    // run.
    auto teardown = std::move(s.teardown);
    for (auto& fn : teardown)
        if (fn) fn();
    // Copied because DestroyNow erases each root from the list. A root already destroyed by
    // another's hook can still be asked isDestroyed, since the graveyard keeps its memory until it
    // is cleared below.
    std::vector<GameObject*> roots = s.roots;
    for (auto* go : roots)
        if (!go->isDestroyed()) s.DestroyNow(go);
    // Routines go before the graveyard is cleared, so whatever their frames release can still
    // reach the destroyed objects.
    for (auto& r : s.routines)
        if (r->handle) {
            r->handle.destroy();
            r->handle = {};
        }
    s.routines.clear();
    s.graveyard.clear();
    s.objects.clear();
    Resources::Clear();
    ChangeJournal::Clear();
    // Cleared last, so that hooks and OnDestroy handlers run above can still call World::Get.
    g_world = nullptr;
}

World& World::Get() {
    if (!g_world) throw std::logic_error("no World exists");
    return *g_world;
}

bool World::Exists() { return g_world != nullptr; }

uint64_t World::structureVersion() const { return impl_->structureVersion; }
// Kept results are compared with this number for equality, so code that changes activation,
// enabled flags or the hierarchy has to bump it, or searches and update passes go on using old
// lists.
void World::StructureChanged() { ++impl_->structureVersion; }

size_t World::NewTypeSlot() {
    // The counter is shared by the whole process while the lists belong to one world. A new world
    // can thus be asked for a slot far past its end, which is why TypeListAt grows on demand.
    static std::atomic<size_t> next{0};
    return next++;
}

World::TypeList& World::TypeListAt(size_t slot) const {
    auto& lists = impl_->typeLists;
    if (slot >= lists.size()) lists.resize(slot + 1);
    return lists[slot];
}

uint64_t World::id() const { return impl_->id; }

void World::AddTeardownHook(std::function<void()> fn) { impl_->teardown.push_back(std::move(fn)); }

int World::AddPhaseHook(FramePhase phase, std::function<void()> fn) {
    // Ids are drawn from one counter for all phases, so RemovePhaseHook needs no phase to find the
    // hook.
    int id = impl_->nextHookId++;
    impl_->hooks[static_cast<int>(phase)].push_back({id, std::move(fn)});
    return id;
}

void World::RemovePhaseHook(int id) {
    for (auto& list : impl_->hooks)
        for (auto& h : list)
            if (h.id == id) h.fn = nullptr;  // removed lazily so a hook may remove itself
}

void World::Impl::RunHooks(FramePhase p) {
    auto& list = hooks[static_cast<int>(p)];
    // The size is read again each round, so a hook added to this phase by a running hook still
    // runs in the same frame. Removed hooks keep their place until the loop is over, so indices do
    // not shift.
    for (size_t i = 0; i < list.size(); ++i) {
        auto fn = list[i].fn;  // copy: the hook may add or remove hooks
        if (fn) fn();
    }
    std::erase_if(list, [](const Hook& h) { return !h.fn; });
}

void World::Step(float dt) {
    auto& s = *impl_;
    if (!(dt >= 0)) dt = 0;  // NaN too
    s.ClearWakes();
    s.unscaledDeltaTime = dt;
    s.deltaTime = dt * s.timeScale;
    s.unscaledTime += dt;
    s.time += s.deltaTime;
    ++s.frameCount;

    Log::DrainPending();
    s.RunHooks(FramePhase::Input);
    s.RunStarts();
    s.RunHooks(FramePhase::Start);

    s.fixedAccumulator += s.deltaTime;
    int guard = 0;
    // Runs as many fixed steps as the scaled time covers and carries the rest over. With a fixed
    // step of 0.25 and 0.625 accumulated, two steps run and 0.125 waits for the next frame. A
    // fixed step of zero or less runs none, which also avoids an endless loop.
    while (s.fixedDeltaTime > 0 && s.fixedAccumulator >= s.fixedDeltaTime && guard++ < 8) {
        s.fixedAccumulator -= s.fixedDeltaTime;
        s.fixedTime += s.fixedDeltaTime;
        s.RunUpdates(2);
        s.RunHooks(FramePhase::FixedUpdate);
    }
    // After eight steps the time left is dropped, so one long frame does not burden those after
    // it. With a step of 0.25 and 3 seconds due, eight steps cover 2 seconds and the last second
    // is discarded.
    if (guard >= 8) s.fixedAccumulator = 0;

    s.RunUpdates(0);
    s.RunHooks(FramePhase::Update);
    s.RunRoutines(false);
    s.RunHooks(FramePhase::Routines);
    s.RunHooks(FramePhase::Tweens);
    s.RunUpdates(1);
    s.RunHooks(FramePhase::LateUpdate);
    s.RunHooks(FramePhase::Render);
    s.RunRoutines(true);
    s.RunHooks(FramePhase::EndOfFrame);
    s.ProcessDestroys();
    s.RunHooks(FramePhase::Destroy);
    s.SwitchScene();
    s.RunHooks(FramePhase::SceneSwitch);
    // Frees what was destroyed during the frame. Until here raw pointers to those objects can
    // still be read, which the passes and callbacks above rely on.
    s.graveyard.clear();
    if (s.behavioursDirty) {
        std::erase(s.behaviours, nullptr);
        s.behavioursDirty = false;
    }
}

void World::Steps(int n, float dt) {
    for (int i = 0; i < n; ++i) Step(dt);
}

void World::Impl::RunStarts() {
    // A component can only become ready to start through a structure change, so an unchanged
    // version spares the walk over all behaviours.
    if (startsCheckedAt == structureVersion) return;
    // What a Start changes is seen by the next frame's pass.
    startsCheckedAt = structureVersion;
    for (size_t i = 0; i < behaviours.size(); ++i) {
        Component* c = behaviours[i];
        if (c && !c->started_ && c->isActiveAndEnabled()) {
            // Set before the call, so that nothing done inside Start can lead to a second one.
            c->started_ = true;
            c->Start();
        }
    }
}

// Runs one callback over the behaviours: which is 0 for Update, 1 for LateUpdate, and 2 for
// FixedUpdate. The count is taken on entry, so behaviours appended during the pass wait for a
// later one.
void World::Impl::RunUpdates(int which) {
    const size_t n = behaviours.size();
    const uint8_t idleBit = which == 0 ? Component::kIdleUpdate
                            : which == 1 ? Component::kIdleLateUpdate
                                         : Component::kIdleFixedUpdate;
    PassList& pass = passes[which];
    if (pass.stale || pass.builtAt != structureVersion) {
        // Left out: gone, inactive, and started ones whose default for this pass already ran.
        // An inactive or disabled one comes back with the structure change that wakes it.
        pass.at.clear();
        for (size_t i = 0; i < n; ++i) {
            const Component* c = behaviours[i];
            if (!c || !c->enabled_ || !c->gameObject_->activeInHierarchy()) continue;
            // Components not yet started stay listed in every pass. Starting one does not bump
            // structureVersion, so a LateUpdate list that left it out would not be rebuilt once it
            // had started.
            if (c->started_ && (c->idlePasses_ & idleBit)) continue;
            pass.at.push_back(i);
        }
        pass.builtAt = structureVersion;
        pass.stale = false;
    }
    auto visit = [&](size_t i) {
        Component* c = behaviours[i];
        if (!c || !c->enabled_ || !c->gameObject_->activeInHierarchy()) return;
        if (!c->started_) {
            // Only the Update pass starts a component late; the other two pass over it until it
            // has started.
            if (which != 0) return;
            c->started_ = true;
            pass.stale = true;
            c->Start();
            // Start may have destroyed, disabled or deactivated its own component. The slot is
            // tested first, because destruction sets it to null.
            if (!behaviours[i] || !c->isActiveAndEnabled()) return;
        }
        if (c->idlePasses_ & idleBit) {
            pass.stale = true;
            return;
        }
        switch (which) {
            case 0: c->Update(); break;
            case 1: c->LateUpdate(); break;
            default: c->FixedUpdate(); break;
        }
        // The call itself may set the idle bit, and the stale mark then drops the component when
        // the list is next built. Reading c is valid even if the call destroyed it, as the
        // graveyard still holds it.
        if (c->idlePasses_ & idleBit) pass.stale = true;
    };
    // The list holds for as long as the structure it was built from; once a call changes that
    // (an object activated, a component added or enabled), the rest of the pass looks at every
    // behaviour there was when it began, as it always has.
    const uint64_t built = pass.builtAt;
    const std::vector<size_t>& at = pass.at;  // only rebuilt above, never during the calls
    size_t next = 0;
    for (size_t k = 0; k < at.size(); ++k) {
        if (structureVersion != built) break;
        visit(at[k]);
        next = at[k] + 1;
    }
    // Goes on by plain index from just after the last one visited. With list 0, 3, 5 and n = 7, a
    // change made by 3 leads to 4, 5 and 6 being looked at; 1 and 2 wait for the next pass even if
    // they were just activated. The test also catches a change made by the last listed entry.
    if (structureVersion != built)
        for (size_t i = next; i < n; ++i) visit(i);
}

void World::Destroy(GameObject* go, float delay) {
    if (!go || go->isDestroyed()) return;
    auto sp = std::static_pointer_cast<GameObject>(go->shared_from_this());
    // Delays count in scaled time, so they stand still while the time scale is 0. A delayed entry
    // does not set pendingDestroy_, so a plain Destroy can still take the object earlier.
    if (delay > 0) {
        impl_->delayedDestroys.push_back({sp, impl_->time + delay});
        return;
    }
    if (go->pendingDestroy_) return;
    go->pendingDestroy_ = true;
    impl_->destroyQueue.push_back(sp);
}

void World::Destroy(Component* c) {
    if (!c || c->isDestroyed()) return;
    // The transform is refused because the code for objects reads go->transform_ without a check.
    if (dynamic_cast<Transform*>(c)) {
        Log::Error("Destroying the transform is not permitted; destroy the object instead.");
        return;
    }
    // The same component may be queued twice; ProcessDestroys skips the second entry because it is
    // destroyed or gone by then.
    impl_->componentDestroyQueue.push_back(std::static_pointer_cast<Component>(c->shared_from_this()));
}

void World::DestroyImmediate(GameObject* go) {
    if (!go || go->isDestroyed()) return;
    impl_->DestroyNow(go);
}

void World::DestroyImmediate(Component* c) {
    if (!c || c->isDestroyed()) return;
    if (dynamic_cast<Transform*>(c)) {
        Log::Error("Destroying the transform is not permitted; destroy the object instead.");
        return;
    }
    impl_->DestroyComponentNow(c);
}

void World::Impl::ProcessDestroys() {
    for (size_t i = 0; i < delayedDestroys.size();) {
        if (auto go = delayedDestroys[i].go.lock(); !go || go->isDestroyed()) {
            delayedDestroys.erase(delayedDestroys.begin() + static_cast<long>(i));
        } else if (delayedDestroys[i].at <= time) {
            // The entry is erased before the call, since handlers may add delayed destroys and
            // move the storage. The pointer locked in the first condition lives through all
            // branches and keeps the object alive. The index stays put because the next entry has
            // moved into this place.
            delayedDestroys.erase(delayedDestroys.begin() + static_cast<long>(i));
            DestroyNow(go.get());
        } else {
            ++i;
        }
    }
    // OnDestroy handlers may destroy more; keep going until the queues are empty.
    for (int pass = 0; pass < 16 && (!destroyQueue.empty() || !componentDestroyQueue.empty()); ++pass) {
        // Taking the queue out lets handlers add to an empty one, which the next round handles.
        // After 16 rounds whatever is still queued waits for the next frame, so handlers that keep
        // destroying cannot hang this one.
        auto comps = std::move(componentDestroyQueue);
        componentDestroyQueue.clear();
        for (auto& w : comps)
            if (auto c = w.lock(); c && !c->isDestroyed()) DestroyComponentNow(c.get());
        auto gos = std::move(destroyQueue);
        destroyQueue.clear();
        for (auto& w : gos)
            if (auto go = w.lock(); go && !go->isDestroyed()) DestroyNow(go.get());
    }
}

void World::Impl::StopRoutinesOf(const Component* c) {
    for (auto& r : routines)
        if (r->owner == c && !r->done) {
            r->stopped = true;
            // A routine that is executing right now, perhaps the very one that led here, is only
            // flagged; finishing it would pull its state from under it.
            if (!r->running) Finish(r);
        }
}

void World::Impl::DestroyComponentNow(Component* c) {
    // Holds the component through its own teardown, in which its object's list gives up its
    // reference.
    auto keep = c->shared_from_this();
    ++structureVersion;
    if (c->enabledCalled_) {
        // enabledCalled_ pairs each OnDisable with an earlier OnEnable. Clearing it before the
        // call keeps a nested disable from running the hook twice.
        c->enabledCalled_ = false;
        c->OnDisable();
    }
    StopRoutinesOf(c);
    if (c->awoken_) c->OnDestroy();
    c->markDestroyed();
    // Bumped again because a search made inside OnDisable or OnDestroy may have kept a list that
    // still holds this component.
    ++structureVersion;
    for (auto& b : behaviours)
        if (b == c) {
            // Nulled, not erased: an update pass under way addresses this list by index, and
            // erasing would shift the entries after it.
            b = nullptr;
            behavioursDirty = true;
        }
    if (GameObject* go = c->gameObject_) {
        auto& list = go->components_;
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->get() == c) {
                graveyard.push_back(*it);
                list.erase(it);
                break;
            }
    }
}

void World::Impl::DestroyNow(GameObject* go) {
    if (go->isDestroyed()) return;
    auto keep = std::static_pointer_cast<GameObject>(go->shared_from_this());
    // Keeps a Destroy call made from one of the hooks below from queueing this object again.
    go->pendingDestroy_ = true;
    ++structureVersion;
    // Disable the whole subtree first, then tear down children before the parent.
    if (go->activeInHierarchy_) SetActiveRecursive(go, false);
    // A destroy from inside a disable hook finds the object inactive with later components still enabled.
    for (auto& c : std::vector<std::shared_ptr<Component>>(go->components_))
        if (!c->isDestroyed() && c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->OnDisable();
        }
    // Copied because each destroyed child removes itself from the parent's list. Children go last
    // to first, and their OnDestroy runs while the parent still exists.
    std::vector<Transform*> kids = go->transform_->children_;
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (!(*it)->gameObject()->isDestroyed()) DestroyNow((*it)->gameObject());
    // Copy: a destroy hook may destroy a sibling at once, which erases it from the list.
    for (auto& c : std::vector<std::shared_ptr<Component>>(go->components_)) {
        StopRoutinesOf(c.get());
        if (c->awoken_ && !c->isDestroyed()) c->OnDestroy();
    }
    ++structureVersion;
    for (auto& c : go->components_) {
        c->markDestroyed();
        for (auto& b : behaviours)
            if (b == c.get()) {
                b = nullptr;
                behavioursDirty = true;
            }
        graveyard.push_back(c);
    }
    if (Transform* p = go->transform_->parent_) {
        p->RemoveChild(go->transform_);
        go->transform_->parent_ = nullptr;
        // Losing the parent changes the world placement, so values cached in the transform must
        // count as outdated.
        go->transform_->Changed();
    } else {
        std::erase(roots, go);
    }
    go->markDestroyed();
    graveyard.push_back(keep);
    objects.erase(go->instanceId());
}

void World::Impl::SetActiveRecursive(GameObject* go, bool parentActive) {
    // Active in the hierarchy means the own flag and all ancestors' flags are on: a child with
    // activeSelf_ set under an inactive parent is off.
    bool now = parentActive && go->activeSelf_;
    if (now == go->activeInHierarchy_) {
        // Unchanged here; children may still differ only if their own flags do, which they don't.
        return;
    }
    go->activeInHierarchy_ = now;
    ++structureVersion;
    // Copy: hooks may add components.
    auto comps = go->components_;
    if (now) {
        // All Awake calls come before the first OnEnable, so OnEnable can count on its sibling
        // components having awoken. Awake runs once per component, on first activation, even if
        // the component is disabled.
        for (auto& c : comps) {
            if (c->isDestroyed()) continue;
            if (!c->awoken_) {
                c->awoken_ = true;
                c->Awake();
            }
        }
        for (auto& c : comps)
            if (!c->isDestroyed() && c->enabled_ && !c->enabledCalled_ && go->activeInHierarchy_) {
                c->enabledCalled_ = true;
                c->OnEnable();
            }
    } else {
        // A disable hook may turn the object back on; the rest then stay enabled.
        for (auto& c : comps)
            if (!c->isDestroyed() && c->enabledCalled_ && !go->activeInHierarchy_) {
                c->enabledCalled_ = false;
                c->OnDisable();
            }
        if (!go->activeInHierarchy_)
            for (auto& c : comps) StopRoutinesOf(c.get());
    }
    std::vector<Transform*> kids = go->transform_->children_;
    // Passes on the current state and not now, because a hook above may have switched the object
    // back.
    for (auto* k : kids)
        if (!k->gameObject()->isDestroyed()) SetActiveRecursive(k->gameObject(), go->activeInHierarchy_);
}

void World::DontDestroyOnLoad(GameObject* go) {
    if (!go || go->isDestroyed()) return;
    // Marks the whole tree from its root, so naming a child marks its parents and siblings too.
    Transform* root = go->transform()->root();
    std::vector<GameObject*> all;
    impl_->CollectAll(root->gameObject(), all);
    for (auto* g : all) g->scene_ = "DontDestroyOnLoad";
}

void World::Impl::CollectAll(GameObject* go, std::vector<GameObject*>& out) const {
    out.push_back(go);
    for (auto* k : go->transform_->children_) CollectAll(k->gameObject(), out);
}

// Walks parent before children, in CollectAll's order. A false from visit travels up through the
// recursion, and VisitObjects then skips the remaining roots.
bool World::Impl::VisitAll(GameObject* go, const std::function<bool(GameObject*)>& visit) const {
    if (!visit(go)) return false;
    for (auto* k : go->transform_->children_)
        if (!VisitAll(k->gameObject(), visit)) return false;
    return true;
}

std::vector<GameObject*> World::RootObjects() const {
    std::vector<GameObject*> out;
    for (auto* g : impl_->roots)
        if (!g->isDestroyed()) out.push_back(g);
    return out;
}

std::vector<GameObject*> World::AllObjects() const {
    std::vector<GameObject*> out;
    out.reserve(impl_->objects.size());
    for (auto* g : impl_->roots)
        if (!g->isDestroyed()) impl_->CollectAll(g, out);
    return out;
}

void World::VisitObjects(const std::function<bool(GameObject*)>& visit) const {
    for (auto* g : impl_->roots)
        if (!g->isDestroyed() && !impl_->VisitAll(g, visit)) return;
}

void World::SetPaused(bool paused) {
    // Stored before the callbacks, so those that ask already see the new state.
    impl_->paused = paused;
    for (auto* go : AllObjects())
        if (go->activeInHierarchy())
            for (auto& c : std::vector<std::shared_ptr<Component>>(go->components()))
                if (!c->isDestroyed() && c->enabled()) c->OnApplicationPause(paused);
    auto& listeners = impl_->pauseListeners;
    for (size_t i = 0; i < listeners.size(); ++i) {
        auto fn = listeners[i].fn;  // copy: a listener may add or remove listeners
        if (fn) fn(paused);
    }
    std::erase_if(listeners, [](const Impl::PauseListener& l) { return !l.fn; });
}

void World::SetFocused(bool focused) {
    for (auto* go : AllObjects())
        if (go->activeInHierarchy())
            for (auto& c : std::vector<std::shared_ptr<Component>>(go->components()))
                if (!c->isDestroyed() && c->enabled()) c->OnApplicationFocus(focused);
}

void World::Quit() {
    if (impl_->quit) return;
    // Set first, so a Quit called from inside OnApplicationQuit returns at once. Inactive objects
    // and disabled components are told too, as long as they have awoken.
    impl_->quit = true;
    for (auto* go : AllObjects())
        for (auto& c : std::vector<std::shared_ptr<Component>>(go->components()))
            if (!c->isDestroyed() && c->awoken_) c->OnApplicationQuit();
}

bool World::quitRequested() const { return impl_->quit; }

}  // namespace Engine
