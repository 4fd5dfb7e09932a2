#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/navigation/IBackButtonTarget.h"

namespace Tavix {

class UINavigationController;

// Raised when a scene object has no navigator.
class SceneSetupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Base of the scene object of each scene: wakes the application, installs the back key, clears
// shared state before the scene is left, and turns the engine's pause and resume reports into two
// hooks.
//
// navigationController is read when it wakes: build its object inactive, set it, then activate.
class SceneBase : public Engine::Component, public IBackButtonTarget {
public:
    Engine::Ref<UINavigationController> navigationController;

    // --- overridable steps, in slot order ---
    // False while the scene is being left or its top panel is closing: neither takes input.
    bool CanGoBack() override;
    // With an open panel: the top panel's back when it can go back. With none: the scene table's
    // back scene, or quitting when the row cannot go back; nothing before any row is current.
    void GoBack() override;
    virtual void OnAwake() {}
    virtual void OnStart() {}
    // Default: clears the event bus and kills every tween without completing it.
    virtual void OnBeforeChangeScene();
    virtual void OnSceneDestroy() {}
    virtual void ProcApplicationPause();
    virtual void ProcApplicationResume();

    void Awake() override;
    void Start() override { OnStart(); }
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void RunBeforeChangeScene() { OnBeforeChangeScene(); }
};

}  // namespace Tavix
