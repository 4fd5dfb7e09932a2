/*
 * Assembles the UI skeleton that the game's scenes share and returns it inactive, with the
 * navigator already pointing at its blocker and loading panels. The caller adds its own panels and
 * then activates the root.
 */
#include "content/scenes/SceneRoot.h"

#include <string>

#include "content/templates/PlayScreenTemplates.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/widgets/UICamera.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIRoot.h"
#include "runtime/pool/PrefabUtil.h"
#include "screens/base/PanelGameLoading.h"

using namespace Engine;

SceneRoot::Root SceneRoot::Build(const std::function<void(Camera&)>& camera) {
    GameObject* uiRoot = GameObject::Create("UI Root");
    // Components added below an inactive root do not wake, so the navigator finds its panels set
    // when the caller finally activates it.
    uiRoot->SetActive(false);
    uiRoot->AddComponent<UIRoot>();
    auto* nav = uiRoot->AddComponent<Tavix::UINavigationController>();
    GameObject* camGo = GameObject::Create("UICamera", uiRoot->transform());
    camGo->transform()->localPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    cam->fitWidth = Camera::kUiWidth;
    // Runs after `fitWidth` is set, so a caller can override that too.
    camera(*cam);
    camGo->AddComponent<UICamera>();

    GameObject* blocker = Tavix::PrefabUtil::Instantiate(std::string(PlayScreenTemplates::kBlocker), uiRoot->transform());
    nav->blockerPanel = Ref<UIPanel>(blocker->GetComponent<UIPanel>());
    GameObject* loading = Tavix::PrefabUtil::Instantiate(std::string(PlayScreenTemplates::kLoading), uiRoot->transform());
    nav->loadingPanel = Ref<Tavix::LoadingControllerBase>(loading->GetComponent<PanelGameLoading>());
    return {uiRoot, nav};
}
