/*
 * Makes objects from prefabs or from nothing, names and places them, and finds objects by name,
 * making them when missing. The Instantiate overloads all end in PlaceCopy, with the prefab either
 * given or loaded by path, and return null when there is none. Poses are world positions and Euler
 * angles.
 */
#include "runtime/pool/PrefabUtil.h"

#include "engine/core/Quaternion.h"

namespace Tavix {

namespace {
Engine::GameObject* PlaceCopy(const Engine::Prefab& prefab, const std::string& name, Engine::Transform* parent,
                              Engine::Vector3 pos, Engine::Vector3 rot) {
    Engine::GameObject* go = prefab.Instantiate(nullptr);
    if (!go) return nullptr;
    go->name(name);
    Engine::Transform* t = go->transform();
    t->position(pos);
    t->rotation(Engine::Quaternion::Euler(rot));
    // Attached last, with true, so the world pose set above is kept. Under an unrotated, unscaled
    // parent at x = 10, a copy placed at x = 1 stays there and gets local x = -9.
    // ObjectPool::Place instead takes local values.
    if (parent) t->SetParent(parent, true);
    return go;
}
}  // namespace

std::string PrefabUtil::LastSegment(const std::string& path) {
    // "ui/panels/Shop" gives "Shop", a path without a slash comes back whole, and "ui/" gives an
    // empty string.
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string PrefabUtil::TemplateName(const Engine::Prefab& prefab) { return LastSegment(prefab.path()); }

Engine::GameObject* PrefabUtil::Instantiate(const Engine::Prefab* prefab, Engine::Transform* parent) {
    return Instantiate(prefab, parent, {}, {});
}

Engine::GameObject* PrefabUtil::Instantiate(const Engine::Prefab* prefab, Engine::Transform* parent,
                                            Engine::Vector3 pos, Engine::Vector3 rot) {
    if (!prefab) return nullptr;
    return PlaceCopy(*prefab, TemplateName(*prefab), parent, pos, rot);
}

Engine::GameObject* PrefabUtil::Instantiate(const std::string& path, Engine::Transform* parent) {
    return Instantiate(path, parent, {}, {});
}

Engine::GameObject* PrefabUtil::Instantiate(const std::string& path, Engine::Transform* parent, Engine::Vector3 pos,
                                            Engine::Vector3 rot) {
    auto prefab = Load<Engine::Prefab>(path);
    if (!prefab) return nullptr;
    // Named after the path that was asked for, not after the prefab's own path.
    return PlaceCopy(*prefab, LastSegment(path), parent, pos, rot);
}

Engine::GameObject* PrefabUtil::CreateEmpty(const std::string& name, Engine::Transform* parent, Engine::Vector3 pos,
                                            Engine::Vector3 rot) {
    // An empty name leaves the naming to the engine.
    Engine::GameObject* go = name.empty() ? Engine::GameObject::Create() : Engine::GameObject::Create(name);
    Engine::Transform* t = go->transform();
    t->position(pos);
    t->rotation(Engine::Quaternion::Euler(rot));
    if (parent) t->SetParent(parent, true);
    return go;
}

Engine::Transform* PrefabUtil::GetOrCreateTransform(const std::string& name) {
    if (Engine::GameObject* found = Engine::GameObject::Find(name)) return found->transform();
    // The search uses the full name, but the new object gets only the last segment: "Root/Hud"
    // makes a "Hud" without a parent and no "Root".
    return Engine::GameObject::Create(LastSegment(name))->transform();
}

Engine::Transform* PrefabUtil::GetOrCreateTransform(const std::string& name, Engine::Transform* parent) {
    if (!parent) return GetOrCreateTransform(name);
    if (Engine::Transform* found = parent->Find(name)) return found;
    // Second try, over direct children only: the whole name must match, and a child that is not
    // active in the hierarchy is passed over.
    for (Engine::Transform* child : parent->children()) {
        Engine::GameObject* go = child->gameObject();
        if (go->activeInHierarchy() && go->name() == name) return child;
    }
    // Here the name is used whole, unlike in the form without a parent.
    return Engine::GameObject::Create(name, parent)->transform();
}

// Renames the one object that Find returns; null means nothing was found and nothing changed.
Engine::Transform* PrefabUtil::RenameTransform(const std::string& name, const std::string& newName) {
    Engine::GameObject* found = Engine::GameObject::Find(name);
    if (!found) return nullptr;
    found->name(newName);
    return found->transform();
}

}  // namespace Tavix
