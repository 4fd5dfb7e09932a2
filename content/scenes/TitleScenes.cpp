#include "content/scenes/TitleScenes.h"

#include <string>

#include "content/templates/PlayScreenTemplates.h"
#include "content/templates/TitleTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/widgets/UICamera.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIRoot.h"
#include "runtime/pool/PrefabUtil.h"
#include "screens/base/PanelGameLoading.h"
#include "screens/scenes/SceneSplash.h"
#include "screens/scenes/SceneTitle.h"
#include "ui/navigation/UINavigationController.h"

using namespace Engine;

namespace {

void SetLayer(GameObject* go, int layer) {
    go->layer(layer);
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) SetLayer(t->GetChild(i)->gameObject(), layer);
}

template <class Scene>
void BuildMenuScene(const char* panelTemplate, const char* sceneObjectName) {
    GameObject* uiRoot = GameObject::Create("UI Root");
    uiRoot->SetActive(false);
    uiRoot->AddComponent<UIRoot>();
    auto* nav = uiRoot->AddComponent<Tavix::UINavigationController>();
    GameObject* camGo = GameObject::Create("UICamera", uiRoot->transform());
    camGo->transform()->localPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    cam->fitWidth = Camera::kUiWidth;
    cam->backgroundColor = Color::FromBytes(250, 236, 214);
    camGo->AddComponent<UICamera>();

    GameObject* blocker = Tavix::PrefabUtil::Instantiate(std::string(PlayScreenTemplates::kBlocker), uiRoot->transform());
    nav->blockerPanel = Ref<UIPanel>(blocker->GetComponent<UIPanel>());
    GameObject* loading = Tavix::PrefabUtil::Instantiate(std::string(PlayScreenTemplates::kLoading), uiRoot->transform());
    nav->loadingPanel = Ref<Tavix::LoadingControllerBase>(loading->GetComponent<PanelGameLoading>());

    GameObject* panel = Tavix::PrefabUtil::Instantiate(std::string(panelTemplate), uiRoot->transform());
    panel->SetActive(true);
    SetLayer(uiRoot, PlayScreenTemplates::kUiLayer);
    uiRoot->SetActive(true);

    GameObject* sceneGo = GameObject::Create(sceneObjectName);
    sceneGo->SetActive(false);
    sceneGo->AddComponent<Scene>()->navigationController = Ref<Tavix::UINavigationController>(nav);
    sceneGo->SetActive(true);
}

}  // namespace

void TitleScenes::Register() {
    TitleTemplates::Register();
    SceneManager::Register(kSplash, [] { BuildMenuScene<SceneSplash>(TitleTemplates::kSplash, "SceneSplash"); });
    SceneManager::Register(kTitle, [] { BuildMenuScene<SceneTitle>(TitleTemplates::kTitle, "SceneTitle"); });
}
