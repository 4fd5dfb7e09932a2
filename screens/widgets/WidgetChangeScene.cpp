/*
 * Ties a button to a scene change: Awake binds Click to it, and Click asks the shared navigator
 * for the scene named in sceneType.
 */
#include "screens/widgets/WidgetChangeScene.h"

#include "engine/widgets/EventDelegate.h"
#include "engine/widgets/UIButton.h"
#include "ui/navigation/UINavigationController.h"

void WidgetChangeScene::Awake() {
    if (auto* b = btnChange.get())
        Engine::EventDelegate::Add(b->onClick, Engine::EventDelegate::Bind(this, "Click", &WidgetChangeScene::Click));
}

// Without a button the answer is false.
bool WidgetChangeScene::isEnabled() const { return btnChange && btnChange->isEnabled(); }

void WidgetChangeScene::isEnabled(bool on) {
    if (auto* b = btnChange.get()) b->isEnabled(on);
}

void WidgetChangeScene::Click() {
    // An empty name or "UNKNOWN" counts as no scene chosen, and the click does nothing.
    if (sceneType.empty() || sceneType == "UNKNOWN") return;
    if (auto* nav = Tavix::UINavigationController::instance()) nav->ChangeScene(sceneType, false);
}
