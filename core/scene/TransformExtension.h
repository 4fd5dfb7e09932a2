/*
 * Gives a Transform the component queries of its game object, and declares static helpers for
 * activity, layer and the axes of position, rotation and scale. The templates hold no search
 * logic: each one passes its Transform through Owner, which throws or yields the object, and hands
 * that object to the SceneObjectExtension function of the same name. The struct keeps no state and
 * cannot be constructed.
 */
#pragma once
#include <string>
#include <vector>

#include "core/scene/SceneObjectExtension.h"

namespace Tavix {

struct TransformExtension final {
    TransformExtension() = delete;
    using Transform = Engine::Transform;
    using Vector3 = Engine::Vector3;

    // The tests run left to right and stop at the first hit, so neither pointer is dereferenced
    // before it has been compared with null. The caller gets an object to work on or a
    // std::invalid_argument.
    static Engine::GameObject* Owner(Transform* t) {
        if (!t || !t->gameObject() || t->gameObject()->isDestroyed()) throw std::invalid_argument("transform is null or destroyed");
        return t->gameObject();
    }
    // Compares with the object's active-in-hierarchy state; only on a difference it goes on
    // to the scene object's toggle (which compares with the own flag once more).
    static void ToggleActive(Transform* t, bool active);
    static void ToggleActive(Transform* t);
    static void ToggleItems(const std::vector<Transform*>& items, int index, bool onlyOne, bool reversed);
    // The object and every child, active or not.
    static void SetLayer(Transform* t, int layer);
    static Engine::Quaternion LookRotation(Transform* t, Vector3 targetPos);

    // Owner runs first, so a null transform throws here instead of answering false.
    template <class T>
    static bool Has(Transform* t) { return SceneObjectExtension::Has<T>(Owner(t)); }
    // T stands only in the return type, so a call has to name it, as in Get<T>(t).
    template <class T>
    static T* Get(Transform* t) { return SceneObjectExtension::Get<T>(Owner(t)); }
    template <class T>
    static T* GetOrAddComponent(Transform* t) { return SceneObjectExtension::GetOrAddComponent<T>(Owner(t)); }
    // Without a predicate, p is an empty std::function and is passed on as it is. Calling an empty
    // one throws std::bad_function_call, so it has to be tested before use.
    template <class T>
    static T* GetFirst(Transform* t, const std::function<bool(T*)>& p = {}) { return SceneObjectExtension::GetFirst<T>(Owner(t), p); }
    template <class T>
    static std::vector<T*> GetAll(Transform* t, const std::function<bool(T*)>& p = {}) { return SceneObjectExtension::GetAll<T>(Owner(t), p); }
    template <class T>
    static T* GetComponentInParent(Transform* t, bool includeInactive) {
        return SceneObjectExtension::GetComponentInParent<T>(Owner(t), includeInactive);
    }

    static void SetPositionX(Transform* t, float v);
    static void SetPositionY(Transform* t, float v);
    static void SetPositionZ(Transform* t, float v);
    static void AddPositionX(Transform* t, float v);
    static void AddPositionY(Transform* t, float v);
    static void AddPositionZ(Transform* t, float v);
    static void AddPosition(Transform* t, Vector3 v);
    static void SetLocalPositionX(Transform* t, float v);
    static void SetLocalPositionY(Transform* t, float v);
    static void SetLocalPositionZ(Transform* t, float v);
    static void AddLocalPositionX(Transform* t, float v);
    static void AddLocalPositionY(Transform* t, float v);
    static void AddLocalPositionZ(Transform* t, float v);
    static void AddLocalPosition(Transform* t, Vector3 v);
    static void SetLocalScaleX(Transform* t, float v);
    static void SetLocalScaleY(Transform* t, float v);
    static void SetLocalScaleZ(Transform* t, float v);
    static void AddLocalScaleX(Transform* t, float v);
    static void AddLocalScaleY(Transform* t, float v);
    static void AddLocalScaleZ(Transform* t, float v);
    static void AddLocalScale(Transform* t, Vector3 v);
    static void SetRotationX(Transform* t, float v);
    static void SetRotationY(Transform* t, float v);
    static void SetRotationZ(Transform* t, float v);
};

}  // namespace Tavix
