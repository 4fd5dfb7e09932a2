#pragma once
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "runtime/files/IResourceAssetProviderImpl.h"

namespace Engine {
class Texture;
class AudioSource;
}

namespace Tavix {

// Resource loading through a replaceable loader (the embedded resources unless replaced).
struct ResourceAssetProvider final {
    ResourceAssetProvider() = delete;

    static IResourceAssetProviderImpl& impl();
    // Replaces the loader; null restores the embedded one.
    static void impl(std::shared_ptr<IResourceAssetProviderImpl> loader);

    // The asset of type T, or null with an error log.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& name) {
        if (name.empty()) {
            LogError("Load:: name=" + name);
            return nullptr;
        }
        auto asset = std::dynamic_pointer_cast<T>(impl().Load(name));
        if (!asset) LogError("Load:: not loaded, name=" + name);
        return asset;
    }
    template <class T>
    static std::shared_ptr<T> Load(const std::string& name, const std::string& path) {
        if (name.empty()) {
            LogError("Load:: path=" + path + ", name=" + name);
            return nullptr;
        }
        auto asset = std::dynamic_pointer_cast<T>(impl().Load(name, path));
        if (!asset) LogError("Load:: not loaded, path=" + path + ", name=" + name);
        return asset;
    }

    // A copy named exactly like the template, under `parent` (keeping its world placement) when given.
    static Engine::GameObject* Instantiate(const Engine::Prefab* prefab, Engine::Transform* parent = nullptr);

    // Loads a template and copies it; null when it is missing.
    static Engine::GameObject* CreateSceneObject(const std::string& name);
    static Engine::GameObject* CreateSceneObject(Engine::Transform* parent, const std::string& name);
    static Engine::GameObject* CreateSceneObject(Engine::Transform* parent, const std::string& name,
                                                 const std::string& path);
    // A copy of the template with its audio source loaded, not playing and not playing on creation.
    static Engine::AudioSource* CreateAudioSource(Engine::Transform* parent, const std::string& name,
                                                  const std::string& path);

    // Loads a texture and makes it the widget texture's main texture; a missing one leaves the widget
    // unchanged. A template so this layer needs no widget toolkit: TWidget has texture(shared_ptr<T>).
    template <class TTexture = Engine::Texture, class TWidget>
    static void SetTexture(TWidget* uiTexture, const std::string& name) {
        if (auto tex = Load<TTexture>(name); tex && uiTexture) uiTexture->texture(std::move(tex));
    }
    template <class TTexture = Engine::Texture, class TWidget>
    static void SetTexture(TWidget* uiTexture, const std::string& name, const std::string& path) {
        if (auto tex = Load<TTexture>(name, path); tex && uiTexture) uiTexture->texture(std::move(tex));
    }

private:
    static void LogError(const std::string& text);
};

}  // namespace Tavix
