/*
 * Ties a scene object to its navigator for the life of the scene. Awake registers the
 * before-change hook and reports the new scene, and OnDestroy takes the hook off again. Back
 * requests go to the top panel when one is open and to the navigator otherwise. Pause and resume
 * reports pass through static flags in AppHooks, which outlive any single scene object.
 */
#include "ui/scenes/SceneBase.h"

#include "engine/tween/Tweens.h"
#include "runtime/events/EventBus.h"
#include "ui/scenes/AppHooks.h"
#include "ui/navigation/BackButtonController.h"
#include "ui/sound/SoundUtil.h"
#include "ui/navigation/UINavigationController.h"
#include "ui/navigation/UIPanelController.h"

namespace Tavix {

void SceneBase::Awake() {
    UINavigationController* nav = navigationController.get();
    // Checked first, so a scene without a navigator throws before anything is set up or
    // registered.
    if (!nav) throw SceneSetupError("No UINavigationController found.");
    if (AppHooks::initAppSetting) AppHooks::initAppSetting();
    AddComponent<BackButtonController>()->Init(this);
    nav->onBeforeChangeScene.AddListener(Delegate<void()>(this, &SceneBase::RunBeforeChangeScene));
    // Called once the hook is registered and before OnAwake, so a derived scene's own setup runs
    // with both done.
    nav->OnChangeScene();
    OnAwake();
}

void SceneBase::OnDestroy() {
    if (auto* nav = navigationController.get())
        nav->onBeforeChangeScene.RemoveListener(Delegate<void()>(this, &SceneBase::RunBeforeChangeScene));
    OnSceneDestroy();
}

void SceneBase::OnBeforeChangeScene() {
    EventBusSystem::EventBus::Clear();
    Engine::Tweens::KillAll(false);
}

bool SceneBase::CanGoBack() {
    UINavigationController* nav = navigationController.get();
    if (!nav) return true;
    if (nav->isChangingScene()) return false;
    return !nav->hasOpenedPanel() || !nav->topPanel()->willDispose();
}

void SceneBase::GoBack() {
    UINavigationController* nav = navigationController.get();
    if (!nav) return;
    if (!nav->hasOpenedPanel()) {
        nav->GoBackFromScene();
        return;
    }
    UIPanelController* top = nav->topPanel();
    if (top->CanGoBack()) top->GoBack();
}

void SceneBase::ProcApplicationPause() {
    SoundUtil::Pause();
}

void SceneBase::ProcApplicationResume() {
    SoundUtil::Resume();
}

void SceneBase::OnApplicationPause(bool paused) {
    if (paused) AppHooks::isPaused = true;
    // A resume after a pause finds isPaused still true, so it enters here, clears the flag and
    // runs the resume hook.
    if (AppHooks::isPaused || paused || !AppHooks::isFirstLoaded) {
        if (paused) {
            ProcApplicationPause();
        } else {
            AppHooks::isPaused = false;
            ProcApplicationResume();
        }
        return;
    }
    // The first resume report of the process that came without a pause is swallowed once.
    AppHooks::isFirstLoaded = false;
}

}  // namespace Tavix
