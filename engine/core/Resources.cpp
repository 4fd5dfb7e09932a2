/*
 * Keeps the process-wide table of assets by path and fills gaps through loaders. Two maps separate
 * lifetimes: registered entries survive unloading and Clear, while loaded ones can be dropped. A
 * lookup tries registered, then loaded, then the loaders in the order they were added, and caches
 * the first hit as loaded.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace Engine {
namespace {

struct Registry {
    std::unordered_map<std::string, std::shared_ptr<Asset>> registered;  // kept for the process
    std::unordered_map<std::string, std::shared_ptr<Asset>> loaded;      // released when unused
    std::vector<Resources::Loader> loaders;
    std::vector<std::pair<int, std::function<void()>>> unloadHooks;
    int nextHook = 1;
    uint64_t generation = 1;
#ifdef TAVIX_CONTENT_DIR
    std::string contentRoot = TAVIX_CONTENT_DIR;
#else
    std::string contentRoot = "content";
#endif
};

// Created on the first call, so code that runs during static initialization can already register
// assets.
Registry& R() {
    static Registry r;
    return r;
}

}  // namespace

GameObject* Prefab::Instantiate(Transform* parent) const {
    if (!builder_) return nullptr;
    GameObject* go = builder_();
    if (go && parent) go->transform()->SetParent(parent, false);
    return go;
}

void Resources::RegisterTemplate(const std::string& path, Prefab::Builder builder) {
    R().registered[path] = std::make_shared<Prefab>(path, std::move(builder));
    ++R().generation;
}

void Resources::Register(const std::string& path, std::shared_ptr<Asset> asset) {
    // A match at position 0 tests for the prefix. Settings go into the loaded map, so Clear drops
    // them and the next LoadSettings reads the authored file again.
    if (path.rfind("settings:", 0) == 0) R().loaded[path] = std::move(asset);
    else R().registered[path] = std::move(asset);
    ++R().generation;
}

void Resources::AddLoader(Loader loader) {
    R().loaders.push_back(std::move(loader));
    ++R().generation;
}

bool Resources::Has(const std::string& path) {
    return R().registered.count(path) || R().loaded.count(path);
}

std::vector<std::string> Resources::TemplatePaths() {
    std::vector<std::string> paths;
    for (const auto& [path, asset] : R().registered)
        if (dynamic_cast<const Prefab*>(asset.get())) paths.push_back(path);
    // The map has no defined order, so sorting makes the result repeatable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::shared_ptr<Asset> Resources::LoadAsset(const std::string& path) {
    auto& r = R();
    if (auto it = r.registered.find(path); it != r.registered.end()) return it->second;
    if (auto it = r.loaded.find(path); it != r.loaded.end()) return it->second;
    // The loop walks the live vector, so a loader must not call AddLoader. A miss is not cached:
    // asking again for an unknown path runs the loaders again.
    for (auto& l : r.loaders)
        if (auto a = l(path)) {
            r.loaded[path] = a;
            ++r.generation;
            return a;
        }
    return nullptr;
}

void Resources::ApplyAuthored(SettingsAsset& asset, const std::string& typeName) {
    std::string file = R().contentRoot + "/settings/" + typeName + ".json";
    std::ifstream in(file);
    // Having no authored file is normal and leaves the constructor defaults in place.
    if (!in) return;
    std::stringstream ss;
    ss << in.rdbuf();
    std::string error;
    auto reader = SettingsReader::Parse(ss.str(), &error);
    if (!reader) {
        Log::Error("Settings '" + typeName + "' ignored: " + file + ": " + error);
        return;
    }
    // Reached only after the whole text has parsed, so a malformed file changes nothing in the
    // asset.
    asset.Apply(*reader);
}

void Resources::UnloadUnusedAssets() {
    auto& r = R();
    for (auto it = r.loaded.begin(); it != r.loaded.end();) {
        // A count of 1 means only this map holds the asset. Settings stay even then, so later
        // LoadSettings calls return the same object. An asset held by another one dropped here may
        // last until the next call, depending on map order.
        if (it->second.use_count() == 1 && it->first.rfind("settings:", 0) != 0) {
            it = r.loaded.erase(it);
            ++r.generation;
        } else {
            ++it;
        }
    }
    // Iterating over a copy lets a hook add hooks or call Clear without upsetting the loop.
    auto hooks = r.unloadHooks;
    for (auto& [id, fn] : hooks)
        if (fn) fn();
}

int Resources::AddUnloadHook(std::function<void()> fn) {
    int id = R().nextHook++;
    R().unloadHooks.emplace_back(id, std::move(fn));
    return id;
}

const std::string& Resources::contentRoot() { return R().contentRoot; }
void Resources::contentRoot(const std::string& path) { R().contentRoot = path; }

uint64_t Resources::generation() { return R().generation; }

// Registered entries, loaders and the content root stay. The generation and the hook ids keep
// counting up instead of restarting, so values kept from before the clear do not match new ones.
void Resources::Clear() {
    ++R().generation;
    R().loaded.clear();
    R().unloadHooks.clear();
}

}  // namespace Engine
