/*
 * Forwards component lookups to the SceneObjectExtension templates, run on the object that owns
 * the component. Each lookup passes through Owner first, so a bad component throws before any
 * search starts. Because the search begins at the owning object, the component passed in can
 * itself be the result.
 */
#pragma once
#include <functional>
#include <stdexcept>
#include <vector>

#include "core/scene/SceneObjectExtension.h"

namespace Tavix {

// The same lookups on the object a component belongs to, and behaviour toggles.
struct ComponentExtension final {
    ComponentExtension() = delete;
    // Checks the component only; a null or destroyed owner is caught afterwards by Require inside
    // SceneObjectExtension.
    static Engine::GameObject* Owner(const Engine::Component* c) {
        if (!c || c->isDestroyed()) throw std::invalid_argument("component is null or destroyed");
        return c->gameObject();
    }
    template <class T>
    static bool Has(const Engine::Component* c) { return SceneObjectExtension::Has<T>(Owner(c)); }
    template <class T>
    static T* Get(const Engine::Component* c) { return SceneObjectExtension::Get<T>(Owner(c)); }
    template <class T>
    static T* GetOrAddComponent(const Engine::Component* c) { return SceneObjectExtension::GetOrAddComponent<T>(Owner(c)); }
    template <class T>
    static T* GetFirst(const Engine::Component* c, const std::function<bool(T*)>& p = {}) { return SceneObjectExtension::GetFirst<T>(Owner(c), p); }
    template <class T>
    static std::vector<T*> GetAll(const Engine::Component* c, const std::function<bool(T*)>& p = {}) { return SceneObjectExtension::GetAll<T>(Owner(c), p); }
    template <class T>
    static T* GetComponentInParent(const Engine::Component* c, bool includeInactive) {
        return SceneObjectExtension::GetComponentInParent<T>(Owner(c), includeInactive);
    }
};

}  // namespace Tavix
