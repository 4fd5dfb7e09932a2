/*
 * Passes calls on to ObjectPool and holds no state, so pools, records and pruning are those of the
 * shared instance. Spawn arguments after the template are forwarded as given and select the
 * ObjectPool::Spawn overload. The typed forms add a GetComponent lookup to the result.
 */
#pragma once
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "runtime/pool/ObjectPool.h"

namespace Tavix {

// The pool's operations as calls on the template or the copy; typed forms return the copy's T.
struct ObjectPoolExtensions final {
    ObjectPoolExtensions() = delete;
    using PrefabPtr = ObjectPool::PrefabPtr;
    using GameObject = Engine::GameObject;

    // The default size of 0 registers an empty pool: Spawn then makes copies as needed and Recycle
    // keeps them.
    static void CreatePool(const PrefabPtr& templ, int initialPoolSize = 0) {
        ObjectPool::CreatePool(templ, initialPoolSize);
    }
    static void ClearPool(const PrefabPtr& templ, bool unloadTemplate = false) {
        ObjectPool::ClearPool(templ, unloadTemplate);
    }

    // A third argument after parent and position may be Euler angles or a quaternion; its type
    // decides. A bare {} cannot be forwarded, because no type can be deduced from it.
    template <class... A>
    static GameObject* Spawn(const PrefabPtr& templ, A&&... args) {
        return ObjectPool::Spawn(templ, std::forward<A>(args)...);
    }
    template <class T, class... A>
    static T* Spawn(const PrefabPtr& templ, A&&... args) {
        GameObject* go = ObjectPool::Spawn(templ, std::forward<A>(args)...);
        // Null means that no copy was made or that the copy has no T; in the second case the copy
        // has been spawned all the same.
        return go ? go->GetComponent<T>() : nullptr;
    }

    static void Recycle(GameObject* obj) { ObjectPool::Recycle(obj); }
    // Recycles the whole object that owns the component, not the component alone.
    static void Recycle(Engine::Component* c) {
        if (c) ObjectPool::Recycle(c->gameObject());
    }
    static void RecycleAll(const PrefabPtr& templ) { ObjectPool::RecycleAll(templ); }

    static int CountPooled(const PrefabPtr& templ) { return ObjectPool::CountPooled(templ); }
    static int CountSpawned(const PrefabPtr& templ) { return ObjectPool::CountSpawned(templ); }

    static std::vector<GameObject*> GetPooled(const PrefabPtr& templ) { return ObjectPool::GetPooled(templ); }
    static std::vector<GameObject*>& GetPooled(const PrefabPtr& templ, std::vector<GameObject*>& list,
                                               bool appendList = false) {
        return ObjectPool::GetPooled(templ, list, appendList);
    }
    static std::vector<GameObject*> GetSpawned(const PrefabPtr& templ) { return ObjectPool::GetSpawned(templ); }
    static std::vector<GameObject*>& GetSpawned(const PrefabPtr& templ, std::vector<GameObject*>& list,
                                                bool appendList = false) {
        return ObjectPool::GetSpawned(templ, list, appendList);
    }
    // T cannot be deduced from the arguments, so GetPooled(templ) without it picks the untyped
    // form.
    template <class T>
    static std::vector<T*> GetPooled(const PrefabPtr& templ) {
        return Components<T>(ObjectPool::GetPooled(templ));
    }
    template <class T>
    static std::vector<T*> GetSpawned(const PrefabPtr& templ) {
        return Components<T>(ObjectPool::GetSpawned(templ));
    }

private:
    template <class T>
    static std::vector<T*> Components(const std::vector<GameObject*>& objs) {
        std::vector<T*> out;
        // Copies without a T are left out: three copies of which one lacks it give two entries, so
        // positions need not match the untyped list.
        for (auto* go : objs)
            if (T* c = go->GetComponent<T>()) out.push_back(c);
        return out;
    }
};

}  // namespace Tavix
