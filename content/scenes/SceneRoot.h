#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "ui/navigation/UINavigationController.h"

namespace Engine {
class Camera;
}

// What the game's engine scenes build alike: the UI root with its navigator, and the scene object.
struct SceneRoot final {
    SceneRoot() = delete;

    struct Root {
        Engine::GameObject* uiRoot;
        Tavix::UINavigationController* nav;
    };
    // An inactive "UI Root" with the navigator and, under it, the UI camera (`camera` finishes its
    // set-up before the UICamera joins it), the input blocker and the loading screen.
    static Root Build(const std::function<void(Engine::Camera&)>& camera);

    // The scene object `name` with its scene component S, which reads the navigator when it wakes.
    template <class S>
    static void AddSceneObject(const char* name, Tavix::UINavigationController* nav) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->SetActive(false);
        go->AddComponent<S>()->navigationController = Engine::Ref<Tavix::UINavigationController>(nav);
        go->SetActive(true);
    }
};
