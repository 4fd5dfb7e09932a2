#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// Progress of an asynchronous scene load; done once the new scene's builder ran.
struct AsyncOperation {
    float progress = 0.0f;
    bool isDone = false;
    // When false the load waits at progress 0.9 until it is set again.
    bool allowSceneActivation = true;
    std::vector<std::function<void()>> completed;
};

// Scenes are builder functions registered by name. A load takes effect at the next frame
// boundary: every object not kept across loads is destroyed, unused assets are released,
// then the builder makes the new scene.
class SceneManager final {
public:
    SceneManager() = delete;
    using Builder = std::function<void()>;
    static void Register(const std::string& name, Builder builder);
    static bool Has(const std::string& name);
    static void LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static const std::string& activeScene();
    // Hooks around a switch: before the old scene's objects go, and after the new one is built.
    static int AddSceneUnloading(std::function<void(const std::string& oldScene)> fn);
    static int AddSceneLoaded(std::function<void(const std::string& newScene)> fn);
    static void RemoveHook(int id);
};

}  // namespace Engine
