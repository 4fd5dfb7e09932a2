/*
 * Wires the game into the engine at start-up and builds the play scene. Registration installs the
 * hooks before the templates and the scene builder, which runs later, when the scene loads. The
 * builder creates the board first, then the UI root over it, and links the play panel to board
 * components before anything under that root wakes. The board and the UI sit on separate layers,
 * each drawn by its own camera.
 */
#include "content/scenes/GameScenes.h"

#include "content/scenes/SceneRoot.h"
#include "content/templates/BoardTemplates.h"
#include "content/templates/GameTemplates.h"
#include "content/templates/PlayScreenTemplates.h"
#include "core/scene/TransformExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UICamera.h"
#include "game/achievements/AchieveHelper.h"
#include "game/app/G.h"
#include "game/environment/GameEnvironment.h"
#include "game/settings/GameSettings.h"
#include "game/units/UnitDragGuide.h"
#include "runtime/pool/PrefabUtil.h"
#include "screens/play/PanelGame.h"
#include "screens/base/StoreNotice.h"
#include "screens/scenes/SceneGame.h"
#include "screens/social/SocialHelper.h"
#include "services/debug/DebugControl.h"
#include "ui/navigation/UINavigationController.h"
#include "ui/scenes/SceneInfos.h"

using namespace Engine;

namespace {

constexpr int kUi = PlayScreenTemplates::kUiLayer;
constexpr int kBoard = PlayScreenTemplates::kBoardLayer;

// A press on a button belongs to the button, not to the board's gestures.
bool OutsideButtons(const PointerEvent& e) {
    UICamera* cam = UICamera::mainCamera();
    if (!cam) return true;
    // The ray may hit a picture or label inside a button, so the walk climbs through the parents
    // until it meets a UIButton. A press on a button's caption is thus kept from the board, while
    // a miss skips the loop and lets the gesture through.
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
    Tavix::TransformExtension::SetLayer(board->transform(), kBoard);
    // Clears the UI layer's bit and leaves the other layers as they were. The UI camera below
    // drops the board's layer in turn, so neither draws the other's objects.
    if (auto* boardCam = board->GetComponentInChildren<Camera>(true)) boardCam->cullingMask &= ~(1u << kUi);

    auto [uiRoot, nav] = SceneRoot::Build([](Camera& cam) {
        // Drawn after the board's camera, over its picture; the board itself is that camera's.
        cam.clearFlags = CameraClearFlags::Nothing;
        cam.depth = 1;
        cam.cullingMask &= ~(1u << kBoard);
    });

    GameObject* panelGo = Tavix::PrefabUtil::Instantiate(std::string(PlayScreenTemplates::kPanelGame), uiRoot->transform());
    auto* game = panelGo->GetComponent<PanelGame>();
    game->env = Ref<GameEnvironment>(env);
    game->guide = Ref<UnitDragGuide>(board->GetComponentInChildren<UnitDragGuide>(true));
    // The root is still inactive, so the panel does not wake yet. It wakes when the root is
    // activated at the end, with `env` and `guide` already set.
    panelGo->SetActive(true);
    Tavix::TransformExtension::SetLayer(uiRoot->transform(), kUi);

    // The scene object wakes first: it resets the run's data before the play screen starts one.
    SceneRoot::AddSceneObject<SceneGame>("SceneGame", nav);
    uiRoot->AddComponent<StoreNotice>();
    uiRoot->SetActive(true);
}

}  // namespace

void GameScenes::Register() {
    G::InstallHooks();
    AchieveHelper::InstallHooks();
    SocialHelper::InstallHooks();
    // The setting is read each time the hook is called, so a later change to it takes effect.
    Tavix::DebugControl::useDebugControls = [] { return GameSettings::instance()->useDebugControls(); };
    InputSystem::Get().gestureFilter = OutsideButtons;
    GameTemplates::Register();
    PlayScreenTemplates::Register();
    SceneManager::Register(kGame, BuildGame);
}

void GameScenes::LoadFirst(const std::string& name) {
    // `name` is a key into the scene table, and the row's `sceneName` is what gets loaded. Without
    // a row the error is logged and `name` is loaded as a scene directly, with the navigator not
    // told.
    const Tavix::SceneInfo* row = Tavix::SceneInfos::instance()->Get(name);
    if (!row) {
        Log::Error("[GameScenes] LoadFirst:: the scene table has no row " + name);
        SceneManager::LoadScene(name);
        return;
    }
    Tavix::UINavigationController::EnterFirstScene(*row);
    SceneManager::LoadScene(row->sceneName);
}
