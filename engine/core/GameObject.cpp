/*
 * Creates scene objects, attaches components to them and looks them up by name, path or tag.
 * Create registers the object with the world, then adds its transform through Attach, the same
 * route AddComponent takes for other components. Activity is cached per object in
 * activeInHierarchy_, which Attach and the lookups read, so SetActive passes a change on to the
 * world's recursive update.
 */
#include "engine/core/GameObject.h"

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/WorldImpl.h"

namespace Engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    auto& w = World::Get().impl();
    ++w.structureVersion;
    std::shared_ptr<GameObject> go(new GameObject(name));
    GameObject* raw = go.get();
    w.objects.emplace(raw->instanceId(), go);
    // Scene and active state are set before the transform is added, because Attach reads
    // activeInHierarchy_ to decide whether Awake runs.
    raw->scene_ = parent ? parent->gameObject()->scene_ : w.activeScene;
    raw->activeInHierarchy_ = parent ? parent->gameObject()->activeInHierarchy_ : true;
    raw->AddComponent<Transform>();
    if (parent) {
        parent->children_.push_back(raw->transform_);
        raw->transform_->parent_ = parent;
        raw->transform_->Changed();
        raw->layer_ = parent->gameObject()->layer_;
    } else {
        w.roots.push_back(raw);
    }
    return raw;
}

bool GameObject::IsRemoved(const Component* c) { return c->isDestroyed(); }

void GameObject::Attach(std::shared_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(c);
    ++World::Get().impl().structureVersion;
    // The first transform becomes the object's own and stays off the behaviours list; anything
    // else goes on it.
    if (auto* t = dynamic_cast<Transform*>(raw); t && !transform_) {
        transform_ = t;
    } else {
        World::Get().impl().behaviours.push_back(raw);
    }
    if (activeInHierarchy_) {
        raw->awoken_ = true;
        raw->Awake();
        // Awake may have destroyed or disabled the component, deactivated the object, or toggled
        // enabled so that OnEnable already ran, hence the fresh look at the flags.
        if (!raw->isDestroyed() && raw->enabled_ && activeInHierarchy_ && !raw->enabledCalled_) {
            raw->enabledCalled_ = true;
            raw->OnEnable();
        }
    }
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on || isDestroyed()) return;
    activeSelf_ = on;
    Transform* p = transform_->parent();
    // A root has no parent to hold it back, so it counts as having an active one.
    bool parentActive = p ? p->gameObject()->activeInHierarchy_ : true;
    World::Get().impl().SetActiveRecursive(this, parentActive);
}

int GameObject::childCount() const { return transform_->childCount(); }
GameObject* GameObject::childAt(int i) const { return transform_->GetChild(i)->gameObject(); }
GameObject* GameObject::parentObject() const {
    Transform* p = transform_ ? transform_->parent() : nullptr;
    return p ? p->gameObject() : nullptr;
}

bool GameObject::SendMessage(const std::string& name, const MessageArg& arg) {
    bool handled = false;
    // The copied list keeps components alive and the loop valid while handlers add or remove some;
    // those added meanwhile miss this message.
    auto comps = components_;
    for (auto& c : comps)
        if (!c->isDestroyed() && c->HandleMessage(name, arg)) handled = true;
    return handled;
}

void GameObject::BroadcastMessage(const std::string& name, const MessageArg& arg) {
    SendMessage(name, arg);
    // Copied because a handler may create or reparent children during the walk.
    std::vector<Transform*> kids = transform_->children();
    for (auto* k : kids)
        if (!k->gameObject()->isDestroyed()) k->gameObject()->BroadcastMessage(name, arg);
}

GameObject* GameObject::Find(const std::string& nameOrPath) {
    auto& w = World::Get();
    auto slash = nameOrPath.find('/');
    if (slash == std::string::npos) {
        GameObject* found = nullptr;
        w.VisitObjects([&](GameObject* go) {
            if (go->activeInHierarchy() && go->name_ == nameOrPath) found = go;
            return found == nullptr;
        });
        return found;
    }
    std::string first = nameOrPath.substr(0, slash), rest = nameOrPath.substr(slash + 1);
    bool rooted = first.empty();
    // A leading slash limits the first name to root objects: "/A/B/C" gives first "A" and rest
    // "B/C", while "A/B" may start at any object named A.
    if (rooted) {
        auto s2 = rest.find('/');
        first = rest.substr(0, s2);
        rest = s2 == std::string::npos ? "" : rest.substr(s2 + 1);
    }
    auto candidates = rooted ? w.RootObjects() : w.AllObjects();
    for (auto* go : candidates) {
        if (go->name_ != first || !go->activeInHierarchy()) continue;
        if (rest.empty()) return go;
        // A candidate lacking the path does not end the search, since another object with the same
        // first name may have it.
        if (Transform* t = go->transform()->Find(rest); t && t->gameObject()->activeInHierarchy()) return t->gameObject();
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    GameObject* found = nullptr;
    World::Get().VisitObjects([&](GameObject* go) {
        if (go->activeInHierarchy() && go->tag_ == tag) found = go;
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    for (auto* go : World::Get().AllObjects())
        if (go->activeInHierarchy() && go->tag_ == tag) out.push_back(go);
    return out;
}

}  // namespace Engine
