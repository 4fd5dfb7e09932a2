/*
 * Keeps scene builders by name in a process-wide table and carries out scene changes for the
 * current World. Load calls only record a pending name, replacing an earlier one;
 * World::Impl::SwitchScene does the work later. It runs the unloading hooks, destroys the old
 * roots, releases unused assets, runs the builder and the loaded hooks, then completes the
 * AsyncOperation if there is one.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/WorldImpl.h"

namespace Engine {
namespace {
// Scene builders outlive worlds: content registers them once per process.
std::unordered_map<std::string, SceneManager::Builder>& Builders() {
    static std::unordered_map<std::string, SceneManager::Builder> b;
    return b;
}
}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) { Builders()[name] = std::move(builder); }
bool SceneManager::Has(const std::string& name) { return Builders().count(name) > 0; }

void SceneManager::LoadScene(const std::string& name) {
    auto& w = World::Get().impl();
    if (!Has(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered.");
        return;
    }
    w.pendingScene = name;
    // Detaching an earlier operation lets this load go ahead even if that one was being held at
    // 0.9.
    w.pendingOp.reset();
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    if (!Has(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered.");
        // An unknown name returns an already finished operation, so a caller polling isDone does
        // not wait forever.
        op->isDone = true;
        op->progress = 1.0f;
        return op;
    }
    auto& w = World::Get().impl();
    w.pendingScene = name;
    w.pendingOp = op;
    return op;
}

const std::string& SceneManager::activeScene() { return World::Get().impl().activeScene; }

int SceneManager::AddSceneUnloading(std::function<void(const std::string&)> fn) {
    auto& w = World::Get().impl();
    // Both hook kinds draw ids from one counter, so RemoveHook can find either by id alone.
    int id = w.nextSceneHookId++;
    w.sceneHooks.push_back({id, true, std::move(fn)});
    return id;
}

int SceneManager::AddSceneLoaded(std::function<void(const std::string&)> fn) {
    auto& w = World::Get().impl();
    int id = w.nextSceneHookId++;
    w.sceneHooks.push_back({id, false, std::move(fn)});
    return id;
}

void SceneManager::RemoveHook(int id) {
    auto& w = World::Get().impl();
    // Only blanks the function; SwitchScene erases the entry at its end.
    for (auto& h : w.sceneHooks)
        if (h.id == id) h.fn = nullptr;
}

void World::Impl::SwitchScene() {
    if (pendingScene.empty()) return;
    if (pendingOp && !pendingOp->allowSceneActivation) {
        pendingOp->progress = 0.9f;
        return;
    }
    // Taken and cleared before any callback runs, so a load requested by a hook or the builder
    // stays pending for the next switch.
    std::string next = pendingScene;
    pendingScene.clear();
    auto op = pendingOp;
    pendingOp.reset();
    std::string old = activeScene;
    // Hooks may add or remove hooks; iterating a copy keeps this loop valid.
    auto hooksCopy = sceneHooks;
    for (auto& h : hooksCopy)
        if (h.unloading && h.fn) h.fn(old);
    std::vector<GameObject*> doomed;
    for (auto* g : roots)
        if (g->scene() != "DontDestroyOnLoad") doomed.push_back(g);
    for (auto* g : doomed)
        if (!g->isDestroyed()) DestroyNow(g);
    // Objects queued for destruction in the old scene are gone already; drop stale queue entries.
    Resources::UnloadUnusedAssets();
    // Set before the builder so that code it runs already sees the new scene as active.
    activeScene = next;
    auto it = Builders().find(next);
    if (it != Builders().end() && it->second) it->second();
    hooksCopy = sceneHooks;
    for (auto& h : hooksCopy)
        if (!h.unloading && h.fn) h.fn(next);
    std::erase_if(sceneHooks, [](const SceneHook& h) { return !h.fn; });
    if (op) {
        op->progress = 1.0f;
        op->isDone = true;
        auto cbs = op->completed;
        for (auto& cb : cbs)
            if (cb) cb();
    }
}

}  // namespace Engine
