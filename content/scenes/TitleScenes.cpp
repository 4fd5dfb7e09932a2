/*
 * Builds the splash and title scenes from one template that differs by scene component, panel
 * template and store notice. Each registered lambda supplies those three choices and runs when its
 * scene is loaded. The shared skeleton arrives inactive, gets its panel and layer, and is
 * activated before the scene object is created.
 */
#include "content/scenes/TitleScenes.h"

#include <string>

#include "content/scenes/SceneRoot.h"
#include "content/templates/PlayScreenTemplates.h"
#include "content/templates/TitleTemplates.h"
#include "core/scene/TransformExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "runtime/pool/PrefabUtil.h"
#include "screens/base/StoreNotice.h"
#include "screens/scenes/SceneSplash.h"
#include "screens/scenes/SceneTitle.h"
#include "ui/navigation/UINavigationController.h"

using namespace Engine;

namespace {

// The splash is too short to read a notice on: troubles with the saved data wait for the next scene.
template <class Scene>
void BuildMenuScene(const char* panelTemplate, const char* sceneObjectName, bool tellsStoreTroubles) {
    auto [uiRoot, nav] = SceneRoot::Build([](Camera& cam) { cam.backgroundColor = Color::FromBytes(250, 236, 214); });
    if (GameObject* root = uiRoot; tellsStoreTroubles) root->AddComponent<StoreNotice>();
    GameObject* panel = Tavix::PrefabUtil::Instantiate(std::string(panelTemplate), uiRoot->transform());
    panel->SetActive(true);
    Tavix::TransformExtension::SetLayer(uiRoot->transform(), PlayScreenTemplates::kUiLayer);
    // The scene object comes after this, so by the time its component wakes and reads the
    // navigator, the UI tree is already active. The play scene uses the reverse order because its
    // scene object must reset data first.
    uiRoot->SetActive(true);
    SceneRoot::AddSceneObject<Scene>(sceneObjectName, nav);
}

}  // namespace

void TitleScenes::Register() {
    TitleTemplates::Register();
    SceneManager::Register(kSplash, [] { BuildMenuScene<SceneSplash>(TitleTemplates::kSplash, "SceneSplash", false); });
    SceneManager::Register(kTitle, [] { BuildMenuScene<SceneTitle>(TitleTemplates::kTitle, "SceneTitle", true); });
}
