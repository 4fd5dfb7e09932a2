#pragma once
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace Tavix {

// Loading templates and assets by path, copies of templates that carry the template's own name,
// empty objects, and find-or-make of objects by name.
struct PrefabUtil final {
    PrefabUtil() = delete;

    // The asset of type T at `res`, or null with an error log.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& res) {
        if (res.empty()) {
            Engine::Log::Error("[TAVIX::PrefabUtil] Load:: res=" + res);
            return nullptr;
        }
        auto asset = Engine::Resources::Load<T>(res);
        if (!asset) Engine::Log::Error("[TAVIX::PrefabUtil] Load:: not loaded, res=" + res);
        return asset;
    }

    // A template's name: its path's last segment ("Game/Block" -> "Block").
    static std::string TemplateName(const Engine::Prefab& prefab);

    // A copy at world `pos` with world rotation from Euler degrees `rot`, named like the template,
    // put under `parent` keeping its world placement. Null for a null template.
    static Engine::GameObject* Instantiate(const Engine::Prefab* prefab, Engine::Transform* parent = nullptr);
    static Engine::GameObject* Instantiate(const Engine::Prefab* prefab, Engine::Transform* parent,
                                           Engine::Vector3 pos, Engine::Vector3 rot);
    // By path: the copy is named after the path's last segment. A path holding no template logs
    // the load error and gives null.
    static Engine::GameObject* Instantiate(const std::string& path, Engine::Transform* parent = nullptr);
    static Engine::GameObject* Instantiate(const std::string& path, Engine::Transform* parent, Engine::Vector3 pos,
                                           Engine::Vector3 rot);

    static Engine::GameObject* CreateEmpty(const std::string& name, Engine::Transform* parent = nullptr,
                                           Engine::Vector3 pos = {}, Engine::Vector3 rot = {});

    // The active object found by name or path; else a new root object named after the last segment.
    static Engine::Transform* GetOrCreateTransform(const std::string& name);
    // The child of `parent` found by name or relative path; else a new object `name` under `parent`.
    static Engine::Transform* GetOrCreateTransform(const std::string& name, Engine::Transform* parent);
    // Renames the active object found by `name`; null when there is none.
    static Engine::Transform* RenameTransform(const std::string& name, const std::string& newName);

    // The part of `path` behind its last "/" (the whole path when it has none).
    static std::string LastSegment(const std::string& path);
};

}  // namespace Tavix
