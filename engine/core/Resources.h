#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SettingsReader.h"

namespace Engine {

class GameObject;
class Transform;

// Anything the resource registry hands out.
class Asset : public Object {
public:
    ~Asset() override = default;
};

// An object template: a builder that makes a fresh object tree each time it is instantiated.
class Prefab : public Asset {
public:
    using Builder = std::function<GameObject*()>;
    Prefab(std::string path, Builder b) : path_(std::move(path)), builder_(std::move(b)) {}
    const std::string& path() const { return path_; }
    // Builds a copy, placed under the parent (keeping its local placement) when one is given.
    GameObject* Instantiate(Transform* parent = nullptr) const;

private:
    std::string path_;
    Builder builder_;
};

// A settings asset: defaults come from the constructor, authored values from
// <content>/settings/<TypeName>.json applied through Apply.
class SettingsAsset : public Asset {
public:
    virtual void Apply(const SettingsReader& /*values*/) {}
};

// The resource registry: templates and assets by path, and settings assets by type name.
class Resources final {
public:
    Resources() = delete;
    using Loader = std::function<std::shared_ptr<Asset>(const std::string& path)>;

    static void RegisterTemplate(const std::string& path, Prefab::Builder builder);
    static void Register(const std::string& path, std::shared_ptr<Asset> asset);
    // Loaders are asked in order when a path is not registered (textures, sounds, ...).
    static void AddLoader(Loader loader);
    static bool Has(const std::string& path);
    // The paths of every registered template, sorted.
    static std::vector<std::string> TemplatePaths();

    // Typed load; a missing path or a different type reads as null.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(LoadAsset(path));
    }
    static std::shared_ptr<Asset> LoadAsset(const std::string& path);

    // A settings asset by its type's short name, made once: constructor defaults, then the
    // authored JSON file when one exists (a malformed file is logged and ignored).
    template <class T>
    static std::shared_ptr<T> LoadSettings(const std::string& typeName) {
        auto key = "settings:" + typeName;
        if (auto a = std::dynamic_pointer_cast<T>(LoadAsset(key))) return a;
        auto made = std::make_shared<T>();
        ApplyAuthored(*made, typeName);
        Register(key, made);
        return made;
    }
    static void ApplyAuthored(SettingsAsset& asset, const std::string& typeName);

    // Drops assets that only the registry still holds (not registered templates).
    static void UnloadUnusedAssets();
    static int AddUnloadHook(std::function<void()> fn);

    // Folder of authored content (settings/, art/, ...). Defaults to the source tree's content/.
    static const std::string& contentRoot();
    static void contentRoot(const std::string& path);
    // Removes everything (used when a world is torn down).
    static void Clear();
    // Changes whenever what a path loads may have changed (a register, a load, an unload, a
    // clear); lets callers keep what they derived from an asset across calls.
    static uint64_t generation();
};

}  // namespace Engine
