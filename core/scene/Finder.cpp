/*
 * Narrows the engine's tag lookup to active objects and, when a parent is given, to its direct
 * children, leaving deeper descendants out.
 */
#include "core/scene/Finder.h"

#include "engine/core/GameObject.h"

namespace Tavix {

std::vector<Engine::Transform*> Finder::GetTransformWithTag(const std::string& tag, Engine::Transform* parent) {
    std::vector<Engine::Transform*> out;
    for (Engine::GameObject* go : Engine::GameObject::FindGameObjectsWithTag(tag)) {
        if (!go->activeInHierarchy()) continue;
        Engine::Transform* t = go->transform();
        if (parent && t->parent() != parent) continue;
        out.push_back(t);
    }
    return out;
}

}  // namespace Tavix
