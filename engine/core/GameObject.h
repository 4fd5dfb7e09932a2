#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ChangeJournal.h"
#include "engine/core/Message.h"
#include "engine/core/Object.h"

namespace Engine {

class Component;
class Transform;

// A scene object: name, own active flag, layer, tag, a transform (its first component) and
// further components. Owned by the world; pointers to it stay valid until it is destroyed,
// use Ref<GameObject> to hold one across frames.
class GameObject : public Object {
public:
    // Creates an active object in the active scene, under the parent when one is given.
    static GameObject* Create(const std::string& name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void name(const std::string& n) { name_ = n; }
    const std::string& tag() const { return tag_; }
    void tag(const std::string& t) { tag_ = t; }
    bool CompareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void layer(int l) {
        if (l == layer_) return;
        layer_ = l;
        ChangeJournal::NoteLook();  // which cameras draw it
    }

    Transform* transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    // A destroy was asked for and takes effect at the end of the frame.
    bool destroyPending() const { return pendingDestroy_ && !isDestroyed(); }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);

    // The scene this object belongs to (the active scene's name, or "DontDestroyOnLoad").
    const std::string& scene() const { return scene_; }

    // Adds a component; Awake runs before this returns when the object is active in hierarchy.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    // First component of type T (derived types match), or null.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsRemoved(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetOrAddComponent() {
        if (auto* t = GetComponent<T>()) return t;
        return AddComponent<T>();
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsRemoved(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, self first; inactive objects are skipped unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Self, then parents upward; inactive objects included.
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    // Sends a message by name to every component that registered a handler. Returns true when handled.
    bool SendMessage(const std::string& name, const MessageArg& arg = {});
    // Also to every descendant.
    void BroadcastMessage(const std::string& name, const MessageArg& arg = {});

    // Lookups in the loaded scenes; active objects only.
    static GameObject* Find(const std::string& nameOrPath);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    // Hierarchy shortcuts (the transform holds the hierarchy).
    int childCount() const;
    GameObject* childAt(int i) const;
    GameObject* parentObject() const;

    // Internal: used by the world.
    void Attach(std::shared_ptr<Component> c);

private:
    friend class World;
    friend class Transform;
    explicit GameObject(std::string name);
    static bool IsRemoved(const Component* c);
    void UpdateActiveInHierarchy(bool parentActive);

    std::string name_;
    std::string tag_ = "Untagged";
    std::string scene_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool pendingDestroy_ = false;
    Transform* transform_ = nullptr;
    std::vector<std::shared_ptr<Component>> components_;
};

}  // namespace Engine

namespace Engine {

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (int i = 0, n = childCount(); i < n; ++i)
        if (auto* t = childAt(i)->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (int i = 0, n = childCount(); i < n; ++i)
        for (auto* t : childAt(i)->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parentObject())
        if (auto* t = g->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace Engine

#include "engine/core/Transform.h"
