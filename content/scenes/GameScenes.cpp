#include "content/scenes/GameScenes.h"

#include "content/templates/BoardTemplates.h"
#include "content/templates/GameTemplates.h"
#include "content/templates/PlayScreenTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UICamera.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIRoot.h"
#include "game/achievements/AchieveHelper.h"
#include "game/app/G.h"
#include "game/environment/GameEnvironment.h"
#include "game/settings/GameSettings.h"
#include "game/units/UnitDragGuide.h"
#include "runtime/pool/PrefabUtil.h"
#include "screens/base/PanelGameLoading.h"
#include "screens/play/PanelGame.h"
#include "screens/scenes/SceneGame.h"
#include "screens/social/SocialHelper.h"
#include "services/debug/DebugControl.h"
#include "ui/navigation/UINavigationController.h"
#include "ui/scenes/SceneInfos.h"

using namespace Engine;

namespace {

constexpr int kUi = PlayScreenTemplates::kUiLayer;

void SetLayer(GameObject* go, int layer) {
    go->layer(layer);
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) SetLayer(t->GetChild(i)->gameObject(), layer);
}

// A press on a button belongs to the button, not to the board's gestures.
bool OutsideButtons(const PointerEvent& e) {
    UICamera* cam = UICamera::mainCamera();
    if (!cam) return true;
    for (GameObject* go = cam->Raycast(e.pixel); go;) {
        if (go->GetComponent<UIButton>()) return false;
        Transform* parent = go->transform()->parent();
        go = parent ? parent->gameObject() : nullptr;
    }
    return true;
}

void BuildGame() {
    GameObject* board = Tavix::PrefabUtil::Instantiate(std::string(BoardTemplates::kBoardScene));
    auto* env = board->GetComponent<GameEnvironment>();
    if (auto* boardCam = board->GetComponentInChildren<Camera>(true)) boardCam->cullingMask &= ~(1u << kUi);

    GameObject* uiRoot = GameObject::Create("UI Root");
    uiRoot->SetActive(false);
    uiRoot->AddComponent<UIRoot>();
    auto* nav = uiRoot->AddComponent<Tavix::UINavigationController>();
    GameObject* camGo = GameObject::Create("UICamera", uiRoot->transform());
    camGo->transform()->localPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    cam->fitWidth = Camera::kUiWidth;
    cam->clearFlags = CameraClearFlags::Nothing;
    cam->depth = 1;
    camGo->AddComponent<UICamera>();

    GameObject* blocker = Tavix::PrefabUtil::Instantiate(std::string(PlayScreenTemplates::kBlocker), uiRoot->transform());
    nav->blockerPanel = Ref<UIPanel>(blocker->GetComponent<UIPanel>());
    GameObject* loading = Tavix::PrefabUtil::Instantiate(std::string(PlayScreenTemplates::kLoading), uiRoot->transform());
    nav->loadingPanel = Ref<Tavix::LoadingControllerBase>(loading->GetComponent<PanelGameLoading>());

    GameObject* panelGo = Tavix::PrefabUtil::Instantiate(std::string(PlayScreenTemplates::kPanelGame), uiRoot->transform());
    auto* game = panelGo->GetComponent<PanelGame>();
    game->env = Ref<GameEnvironment>(env);
    game->guide = Ref<UnitDragGuide>(board->GetComponentInChildren<UnitDragGuide>(true));
    if (env && env->widPivotCenter) game->pivotComboMessage = env->widPivotCenter;
    panelGo->SetActive(true);
    SetLayer(uiRoot, kUi);

    // The scene object wakes first: it resets the run's data before the play screen starts one.
    GameObject* sceneGo = GameObject::Create("SceneGame");
    sceneGo->SetActive(false);
    sceneGo->AddComponent<SceneGame>()->navigationController = Ref<Tavix::UINavigationController>(nav);
    sceneGo->SetActive(true);
    uiRoot->SetActive(true);

}

}  // namespace

void GameScenes::Register() {
    G::InstallHooks();
    AchieveHelper::InstallHooks();
    SocialHelper::InstallHooks();
    Tavix::DebugControl::useDebugControls = [] { return GameSettings::instance()->useDebugControls(); };
    InputSystem::Get().gestureFilter = OutsideButtons;
    GameTemplates::Register();
    PlayScreenTemplates::Register();
    SceneManager::Register(kGame, BuildGame);
}

void GameScenes::LoadFirst(const std::string& name) {
    const Tavix::SceneInfo* row = Tavix::SceneInfos::instance()->Get(name);
    if (!row) {
        Log::Error("[GameScenes] LoadFirst:: the scene table has no row " + name);
        SceneManager::LoadScene(name);
        return;
    }
    Tavix::UINavigationController::currSceneInfo = *row;
    SceneManager::LoadScene(row->sceneName);
}
