#pragma once
// Internal state of the world, shared by the core's sources. Not part of the public API.
#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace Engine {

struct RoutineState {
    enum class Wait { None, NextFrame, EndOfFrame, Seconds, RealSeconds, Until, While, Child };
    std::coroutine_handle<Routine::promise_type> handle;
    Component* owner = nullptr;
    std::weak_ptr<Object> ownerRef;
    std::string name;
    Wait wait = Wait::None;
    double resumeAt = 0.0;
    int parkedFrame = 0;  // the frame in which the routine began its current wait
    std::function<bool()> predicate;
    std::shared_ptr<RoutineState> child;
    std::weak_ptr<RoutineState> parent;
    bool done = false;
    bool stopped = false;
    bool running = false;
};

struct World::Impl {
    World* self = nullptr;
    // Objects.
    std::unordered_map<uint64_t, std::shared_ptr<GameObject>> objects;
    std::vector<GameObject*> roots;
    std::vector<Component*> behaviours;
    bool behavioursDirty = false;
    std::vector<std::weak_ptr<GameObject>> destroyQueue;
    std::vector<std::weak_ptr<Component>> componentDestroyQueue;
    struct Delayed {
        std::weak_ptr<GameObject> go;
        double at;
    };
    std::vector<Delayed> delayedDestroys;
    std::vector<std::shared_ptr<Object>> graveyard;  // released at the end of the frame
    // Type searches' cached answers by type slot, valid while structureVersion is unchanged.
    uint64_t structureVersion = 1;
    std::vector<TypeList> typeLists;
    // The structure the last start pass saw: until it changes, no component can have become
    // ready to start (added, activated or enabled), so the pass is skipped.
    uint64_t startsCheckedAt = 0;
    // Per frame pass (update, late update, fixed update): the behaviours it may have to call, in
    // the behaviours' order, as indexes into them. Rebuilt when the structure changes or when a
    // listed one turned out to have nothing to do there; a frame then touches only those.
    struct PassList {
        std::vector<size_t> at;
        uint64_t builtAt = 0;
        bool stale = true;
    };
    PassList passes[3];

    // Clock.
    float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1, fixedDeltaTime = 0.02f;
    double time = 0, unscaledTime = 0, fixedTime = 0, fixedAccumulator = 0;
    int frameCount = 0;

    // Routines.
    std::vector<std::shared_ptr<RoutineState>> routines;

    // Phases.
    struct Hook {
        int id;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks[static_cast<int>(FramePhase::Count)];
    int nextHookId = 1;

    // Scenes.
    std::unordered_map<std::string, SceneManager::Builder> sceneBuilders;
    std::string activeScene;
    std::string pendingScene;
    std::shared_ptr<AsyncOperation> pendingOp;
    struct SceneHook {
        int id;
        bool unloading;
        std::function<void(const std::string&)> fn;
    };
    std::vector<SceneHook> sceneHooks;
    int nextSceneHookId = 1;

    uint64_t id = 0;
    std::vector<std::function<void()>> teardown;
    bool quit = false;
    bool paused = false;
    struct PauseListener {
        int id;
        std::function<void(bool)> fn;
    };
    std::vector<PauseListener> pauseListeners;
    int nextPauseListenerId = 1;

    // Rest requests since the start of the last frame.
    bool awake = false;
    double wakeAt = 0;      // unscaled; infinity when none
    double wakeAtGame = 0;  // scaled; infinity when none
    void ClearWakes();
    struct StaleCheck {
        int id;
        std::function<bool()> fn;
    };
    std::vector<StaleCheck> staleChecks;
    // Unscaled seconds until the scaled clock reaches t at the current time scale.
    double UntilGameTime(double t) const;

    void RunHooks(FramePhase p);
    void RunStarts();
    void RunUpdates(int which);
    void RunRoutines(bool endOfFrame);
    void Resume(const std::shared_ptr<RoutineState>& r);
    void Finish(const std::shared_ptr<RoutineState>& r);
    void StopRoutinesOf(const Component* c);
    void ProcessDestroys();
    void DestroyNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void SwitchScene();
    void SetActiveRecursive(GameObject* go, bool parentActive);
    void CollectAll(GameObject* go, std::vector<GameObject*>& out) const;
    // CollectAll's order without the copy; false once visit has asked to stop.
    bool VisitAll(GameObject* go, const std::function<bool(GameObject*)>& visit) const;
};

}  // namespace Engine
