#pragma once
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Tavix {

namespace detail {
// Every extension needs its object: a null or destroyed one is an error, and nothing changes.
inline Engine::GameObject& Require(Engine::GameObject* go) {
    if (!go || go->isDestroyed()) throw std::invalid_argument("scene object is null or destroyed");
    return *go;
}
inline bool Present(const Engine::Component* c) { return c && !c->isDestroyed(); }
}  // namespace detail

// Helpers on scene objects. The hierarchy search covers the object and its descendants,
// object first, and skips objects not active in the hierarchy.
struct SceneObjectExtension final {
    SceneObjectExtension() = delete;
    using GameObject = Engine::GameObject;

    // Calls the engine only when the state differs from the object's own flag.
    static void ToggleActive(GameObject* go, bool active);
    // The engine call that sets an object's own flag; replaceable so tests can count calls.
    static std::function<void(GameObject*, bool)>& SetActiveCall();
    static void ToggleActive(GameObject* go);
    static void ToggleItems(const std::vector<GameObject*>& items, int index, bool onlyOne, bool reversed);
    // The rule every ToggleItems shares: whether item i of the row ends up active.
    static bool IsItemActive(int i, int index, bool onlyOne, bool reversed);
    // The object and its active descendants; inactive ones keep their layer.
    static void SetLayer(GameObject* go, int layer);

    template <class T>
    static bool Has(GameObject* go) {
        return Get<T>(go) != nullptr;
    }
    template <class T>
    static T* Get(GameObject* go) {
        T* c = detail::Require(go).GetComponent<T>();
        return detail::Present(c) ? c : nullptr;
    }
    template <class T>
    static T* GetOrAddComponent(GameObject* go) {
        if (T* c = Get<T>(go)) return c;
        return go->AddComponent<T>();
    }
    template <class T>
    static T* GetFirst(GameObject* go, const std::function<bool(T*)>& predicate = {}) {
        if (T* own = Get<T>(go); own && (!predicate || predicate(own))) return own;
        for (T* c : go->GetComponentsInChildren<T>(false))
            if (detail::Present(c) && (!predicate || predicate(c))) return c;
        return nullptr;
    }
    template <class T>
    static std::vector<T*> GetAll(GameObject* go, const std::function<bool(T*)>& predicate = {}) {
        std::vector<T*> out;
        auto add = [&](T* c) {
            if (!detail::Present(c) || (predicate && !predicate(c))) return;
            for (T* seen : out)
                if (seen == c) return;
            out.push_back(c);
        };
        for (T* c : detail::Require(go).GetComponents<T>()) add(c);
        for (T* c : go->GetComponentsInChildren<T>(false)) add(c);
        return out;
    }
    template <class T>
    static T* GetComponentInParent(GameObject* go, bool includeInactive) {
        detail::Require(go);
        // Without includeInactive only objects active in the hierarchy count.
        for (Engine::Transform* t = go->transform(); t; t = t->parent()) {
            GameObject* g = t->gameObject();
            if (!includeInactive && !g->activeInHierarchy()) continue;
            if (T* c = g->GetComponent<T>(); detail::Present(c)) return c;
        }
        return nullptr;
    }
};

}  // namespace Tavix
