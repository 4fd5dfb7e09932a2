/*
 * Builds scene objects from templates that the current loader supplies. The CreateSceneObject
 * overloads load a prefab through Load, which logs a failure, and hand it to Instantiate for
 * copying, naming and attaching; CreateAudioSource adds the preparation of the sound on top. Each
 * step passes null on, so a missing template ends as a null result. The loader sits in a
 * function-local static that falls back to the embedded one.
 */
#include "runtime/files/ResourceAssetProvider.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "runtime/pool/PrefabUtil.h"
#include "runtime/files/ResourceAssetProviderEmbed.h"

namespace Tavix {

namespace {
std::shared_ptr<IResourceAssetProviderImpl>& Slot() {
    static std::shared_ptr<IResourceAssetProviderImpl> loader = std::make_shared<ResourceAssetProviderEmbed>();
    return loader;
}
}  // namespace

IResourceAssetProviderImpl& ResourceAssetProvider::impl() { return *Slot(); }

void ResourceAssetProvider::impl(std::shared_ptr<IResourceAssetProviderImpl> loader) {
    Slot() = loader ? std::move(loader) : std::make_shared<ResourceAssetProviderEmbed>();
}

Engine::AudioSource* ResourceAssetProvider::CreateAudioSource(Engine::Transform* parent, const std::string& name,
                                                              const std::string& path) {
    Engine::GameObject* go = CreateSceneObject(parent, name, path);
    if (!go) return nullptr;
    auto* source = go->GetComponent<Engine::AudioSource>();
    if (!source) {
        // The template did load in this case, so Load has logged nothing and the reason must be
        // logged here.
        LogError("CreateAudioSource:: no audio source, path=" + path + ", name=" + name);
        return nullptr;
    }
    source->LoadAudioData();
    // Clearing the flag does not end playback that has already begun, so Stop follows.
    source->playOnAwake = false;
    source->Stop();
    return source;
}

void ResourceAssetProvider::LogError(const std::string& text) {
    Engine::Log::Error("[NUVIK::ResourceAssetProvider] " + text);
}

Engine::GameObject* ResourceAssetProvider::Instantiate(const Engine::Prefab* prefab, Engine::Transform* parent) {
    if (!prefab) return nullptr;
    Engine::GameObject* go = prefab->Instantiate(nullptr);
    if (!go) return nullptr;
    // Set explicitly, so that the name does not depend on what the prefab's own Instantiate gives
    // the copy.
    go->name(PrefabUtil::TemplateName(*prefab));
    // The copy is created without a parent and attached afterwards with its world placement kept:
    // a template at x = 2 put under a parent at x = 10 stays at world x = 2 instead of moving to
    // 12.
    if (parent) go->transform()->SetParent(parent, true);
    return go;
}

Engine::GameObject* ResourceAssetProvider::CreateSceneObject(const std::string& name) {
    return CreateSceneObject(nullptr, name);
}

Engine::GameObject* ResourceAssetProvider::CreateSceneObject(Engine::Transform* parent, const std::string& name) {
    auto prefab = Load<Engine::Prefab>(name);
    // The local shared pointer keeps the prefab alive while Instantiate works with the raw
    // pointer.
    return prefab ? Instantiate(prefab.get(), parent) : nullptr;
}

Engine::GameObject* ResourceAssetProvider::CreateSceneObject(Engine::Transform* parent, const std::string& name,
                                                             const std::string& path) {
    auto prefab = Load<Engine::Prefab>(name, path);
    return prefab ? Instantiate(prefab.get(), parent) : nullptr;
}

}  // namespace Tavix
