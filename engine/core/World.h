#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace Engine {

// Steps of one frame, in order. Modules above the core hook their work into a phase.
enum class FramePhase {
    Input,           // platform events, UI input
    Start,           // Start of new components
    FixedUpdate,
    Update,
    Routines,        // routines, then tasks
    Tweens,
    LateUpdate,
    Render,
    EndOfFrame,      // end-of-frame routines
    Destroy,         // deferred destroys
    SceneSwitch,
    Count
};

// The running world: objects, scenes, clock, routines and the frame loop. One exists at a time;
// tests make one per test and drive it with Step(dt).
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Get();
    static bool Exists();

    // Runs one frame of dt seconds (unscaled); scaled time advances by dt * timeScale.
    void Step(float dt);
    // Runs n frames of dt each.
    void Steps(int n, float dt = 1.0f / 60.0f);

    // Unique per world in a process (a later world may reuse the address of an earlier one).
    uint64_t id() const;
    // Runs when the world is torn down, before its objects are destroyed.
    void AddTeardownHook(std::function<void()> fn);

    // Adds work to a phase, run every frame in the order added. Returns an id for removal.
    int AddPhaseHook(FramePhase phase, std::function<void()> fn);
    void RemovePhaseHook(int id);

    // Destroys an object at the end of this frame (after rendering), with its children.
    void Destroy(GameObject* go, float delay = 0.0f);
    void Destroy(Component* c);
    void DestroyImmediate(GameObject* go);
    void DestroyImmediate(Component* c);
    void DontDestroyOnLoad(GameObject* go);

    // Application events. Pause listeners hear every SetPaused after the components did.
    void SetPaused(bool paused);
    bool paused() const;
    int AddPauseListener(std::function<void(bool)> fn);
    void RemovePauseListener(int id);
    void SetFocused(bool focused);
    void Quit();
    bool quitRequested() const;

    // Rest. The frame loop runs the next frame only when something needs it; otherwise it sleeps
    // until an event or the earliest wake time. Requests hold from the call to the end of the
    // next frame, so whatever animates asks again in every frame it runs.
    // Asks for the next frame at once (a running tween, a playing clip, a redrawn screen).
    void KeepAwake();
    // Asks for a frame once the unscaled clock reaches unscaledTime (real-time timers).
    void WakeAt(double unscaledTime);
    // Asks for a frame once the scaled clock reaches time; never while the time scale is 0.
    void WakeAtGameTime(double time);
    // Unscaled seconds from now until a frame is needed: 0 for at once, infinity when only an
    // event can change anything. Routines, delayed destroys, new components and pending scene
    // loads count by themselves.
    double SecondsUntilNeeded() const;
    // Asked by the frame loop when no frame is needed, just before it rests: true when the frame
    // on screen no longer shows the world, because work after that frame was drawn (end-of-frame
    // routines, destroys, scene switches) changed it. The loop then runs one more frame.
    int AddStaleCheck(std::function<bool()> stale);
    void RemoveStaleCheck(int id);
    bool ShownFrameStale();

    // All objects of the loaded scenes (active scene and kept ones), roots in order.
    std::vector<GameObject*> RootObjects() const;
    // Every live object, active or not.
    std::vector<GameObject*> AllObjects() const;

    // Calls visit on every live object in AllObjects() order without copying the list (searches
    // run each frame); stops once visit returns false. visit must not add, remove or move objects.
    void VisitObjects(const std::function<bool(GameObject*)>& visit) const;

    // Both searches keep their answer per type until an object or component is added, removed,
    // (de)activated, enabled or disabled, reparented or reordered (see structureVersion).
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        const auto& items = ListOfType<T>(includeInactive);
        return items.empty() ? nullptr : static_cast<T*>(items.front());
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        const auto& items = ListOfType<T>(includeInactive);
        std::vector<T*> out;
        out.reserve(items.size());
        for (void* p : items) out.push_back(static_cast<T*>(p));
        return out;
    }

    // Bumped whenever what a type search can see changes: objects and components added or
    // destroyed, activation, enabled flags, parents and sibling order.
    uint64_t structureVersion() const;
    void StructureChanged();

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    // One cached search result: T* values stored as void* (cast back exactly by the caller).
    struct TypeList {
        uint64_t version = 0;
        std::vector<void*> items;
    };
    static size_t NewTypeSlot();
    TypeList& TypeListAt(size_t slot) const;

    template <class T>
    const std::vector<void*>& ListOfType(bool includeInactive) const {
        static const size_t slot = NewTypeSlot();
        TypeList& list = TypeListAt(slot * 2 + (includeInactive ? 1 : 0));
        uint64_t v = structureVersion();
        if (list.version != v) {
            list.items.clear();
            VisitObjects([&](GameObject* go) {
                if (!includeInactive && !go->activeInHierarchy()) return true;
                for (auto& c : go->components())
                    if (auto* t = Usable<T>(c.get(), includeInactive)) list.items.push_back(static_cast<void*>(t));
                return true;
            });
            list.version = v;
        }
        return list.items;
    }
    template <class T>
    static T* Usable(Component* c, bool includeInactive) {
        auto* t = dynamic_cast<T*>(c);
        return t && !t->isDestroyed() && (includeInactive || t->enabled()) ? t : nullptr;
    }

    std::unique_ptr<Impl> impl_;
};

// Shorthands that read like the rest of the code.
inline void Destroy(GameObject* go, float delay = 0.0f) { World::Get().Destroy(go, delay); }
inline void Destroy(Component* c) { World::Get().Destroy(c); }
inline void DestroyImmediate(GameObject* go) { World::Get().DestroyImmediate(go); }
inline void DontDestroyOnLoad(GameObject* go) { World::Get().DontDestroyOnLoad(go); }

}  // namespace Engine
