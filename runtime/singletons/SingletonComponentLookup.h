#pragma once
#include <mutex>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "runtime/diagnostics/TypeNameOf.h"

namespace Tavix::detail {

// The find-or-create step shared by the two component singleton bases. Runs under the type's
// re-entrant lock so a creation hook of the new component may read the same instance again.
template <class T>
T* FindOrCreateComponent(Engine::Ref<T>& cache, std::recursive_mutex& lock, const char* errorText,
                         bool keepAcrossScenes) {
    std::lock_guard guard(lock);
    if (T* cached = cache.get()) return cached;  // filled by another caller while we waited
    auto& world = Engine::World::Get();
    cache = Engine::Ref<T>(world.FindObjectOfType<T>());
    if (world.FindObjectsOfType<T>().size() >= 2) {
        Engine::Log::Error(errorText);
        return cache.get();
    }
    if (!cache) {
        Engine::GameObject* go = Engine::GameObject::Create("_" + TypeNameOf<T>::shortName());
        T* made = go->AddComponent<T>();
        // The creation hook may already have cached it through a re-entrant read.
        if (!cache) cache = Engine::Ref<T>(made);
        if (keepAcrossScenes) Engine::DontDestroyOnLoad(go);
    }
    return cache.get();
}

}  // namespace Tavix::detail
