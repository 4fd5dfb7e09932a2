#pragma once
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "runtime/pool/ObjectPool.h"

namespace Tavix {

// Typed handle on one template's pool: spawns return the copy's T, looked up once per copy.
template <class T>
class ObjectPoolInstance {
public:
    explicit ObjectPoolInstance(ObjectPool::PrefabPtr templ) : templ_(std::move(templ)) {
        for (auto* go : ObjectPool::GetPooled(templ_))
            if (T* c = go->GetComponent<T>()) components[go->instanceId()] = Engine::Ref<T>(c);
    }

    template <class... A>
    T* Spawn(A&&... args) {
        return GetComponent(ObjectPool::Spawn(templ_, std::forward<A>(args)...));
    }

    // The cached T of a copy; looked up and cached on first request (and again if it went away).
    T* GetComponent(Engine::GameObject* spawned) {
        if (!spawned || spawned->isDestroyed()) return nullptr;
        auto& ref = components[spawned->instanceId()];
        if (!ref) ref = Engine::Ref<T>(spawned->GetComponent<T>());
        return ref.get();
    }

    const ObjectPool::PrefabPtr& templ() const { return templ_; }

private:
    ObjectPool::PrefabPtr templ_;
    std::unordered_map<uint64_t, Engine::Ref<T>> components;
};

}  // namespace Tavix
