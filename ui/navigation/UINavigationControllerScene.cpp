// The navigator's scene changes, loading screen, toasts and back operation.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/UIWidget.h"
#include "runtime/pool/PrefabUtil.h"
#include "ui/scenes/AppHooks.h"
#include "ui/scenes/LoadingControllerBase.h"
#include "ui/navigation/PanelPrefabs.h"
#include "ui/scenes/SceneInfos.h"
#include "ui/widgets/ToastMessage.h"
#include "ui/navigation/UINavigationController.h"
#include "ui/navigation/UIPanelController.h"

namespace Tavix {

// ---------------------------------------------------------------- scenes

void UINavigationController::ChangeScene(const std::string& type, bool async) {
    ChangeScene(type, PanelPrefabs::UNKNOWN, async);
}

// The requested panel is only stored here, and the load starts at once or, behind a loading
// screen, from that screen's callback. An unknown scene name ends the call before the current row
// changes or a load starts.
void UINavigationController::ChangeScene(const std::string& sceneType, const std::string& nextPanelType, bool async) {
    // Copies: a caller may pass a field of the current row (the back key passes its back scene),
    // which the row change below overwrites.
    const std::string type = sceneType;
    const std::string panelType = nextPanelType;
    if (AppHooks::clearLoginHandle) AppHooks::clearLoginHandle();
    ClearToastMessages();
    // UNKNOWN means that no panel was asked for. Both fields are rewritten on each call, so a
    // request left from an earlier change does not carry over.
    hasAutoPushPanel = panelType != PanelPrefabs::UNKNOWN;
    autoPushPanel = panelType;
    const SceneInfo* row = SceneInfos::instance()->Get(type);
    if (!row) {
        Engine::Log::Warning("[TAVIX::UINavigationController] ChangeScene:: no scene row named " + type);
        return;
    }
    // Must run before the current row is overwritten. With the flag cleared, going from Home to
    // Battle leaves Home as the previous row and Battle as the current one; while the flag is set,
    // the previous row is emptied instead.
    if (currSceneIsFirstLoad) prevSceneInfo.reset();
    else prevSceneInfo = currSceneInfo;
    currSceneIsFirstLoad = false;
    currSceneInfo = *row;
    // The loading callback can run many frames later, so it captures its own copy of the row
    // instead of reading the current one then.
    SceneInfo target = *row;
    // While this is set, GoBack ignores the back operation, so it cannot start a second change on
    // top of this one.
    isChangingScene_ = true;
    for (auto& r : panels)
        if (auto* p = r.get()) p->RefuseInput();
    // The load waits for the loading screen's callback, so the old scene stays until that screen
    // reports it is open. If the navigator is gone by then, the scene is still loaded, but
    // synchronously and without the before-change actions.
    if (target.useLoading && hasLoadingPanel()) {
        Engine::Ref<UINavigationController> self(this);
        OpenLoadingPanel(LoadingState::Opening, [self, target, async] {
            if (auto* nav = self.get()) nav->LoadScene(target, async);
            else Engine::SceneManager::LoadScene(target.sceneName);
        });
    } else {
        LoadScene(target, async);
    }
    // When the loading screen animates, these entries are written before the scene is loaded,
    // because the load is still waiting for the callback.
    GetNavigationHistory().Add("SCN:" + type);
    GetSceneHistory().Add(type);
}

void UINavigationController::LoadScene(const SceneInfo& row, bool async) {
    // Copy first: an action may add another for the scene after this one.
    Multicast<> actions = onBeforeChangeScene;
    onBeforeChangeScene.Clear();
    // The actions run before the load is requested. The list was emptied first, so whatever an
    // action adds now is kept for the next change.
    actions.Dispatch();
    if (async) Engine::SceneManager::LoadSceneAsync(row.sceneName);
    else Engine::SceneManager::LoadScene(row.sceneName);
    Engine::Resources::UnloadUnusedAssets();
}

void UINavigationController::ChangeSceneToTitle(bool async) {
    const SceneInfo* title = SceneInfos::instance()->titleSceneInfo();
    if (!title) {
        Engine::Log::Error("[TAVIX::UINavigationController] ChangeSceneToTitle:: the scene table has no title row " +
                           SceneInfos::instance()->titleSceneType);
        return;
    }
    ChangeScene(title->name, async);
}

void UINavigationController::ReloadScene(bool async) {
    if (!currSceneInfo) {
        Engine::Log::Warning("[TAVIX::UINavigationController] ReloadScene:: no current scene row");
        return;
    }
    // This takes the full ChangeScene path, so toasts are cleared and, once the first-load flag is
    // off, the reloaded scene also becomes the previous one.
    ChangeScene(currSceneInfo->name, async);
}

void UINavigationController::OnChangeScene() {
    // Shows the screen already fully open, with no animation, so that OnInitializedScene can later
    // play the closing from that state.
    if (currSceneInfo && currSceneInfo->useLoading && hasLoadingPanel()) OpenLoadingPanel(LoadingState::Opened, nullptr);
}

void UINavigationController::OnInitializedScene(std::function<void()> callback) {
    if (currSceneInfo && currSceneInfo->useLoading && hasLoadingPanel()) {
        Engine::Ref<UINavigationController> self(this);
        // The screen is switched off before the callback runs, so the callback starts with the
        // loading screen gone. The callback runs even if the navigator has been destroyed
        // meanwhile.
        OpenLoadingPanel(LoadingState::Closing, [self, callback] {
            if (auto* nav = self.get()) nav->ToggleLoadingPanel(false);
            if (callback) callback();
        });
        return;
    }
    if (currSceneInfo) ToggleLoadingPanel(false);
    if (callback) callback();
}

void UINavigationController::GoBackFromScene() {
    // Before the first scene change there is no row to read: the key does nothing.
    if (!currSceneInfo) return;
    // A scene that allows no way back ends the application here.
    if (!currSceneInfo->canGoBack) {
        Engine::World::Get().Quit();
        return;
    }
    ChangeScene(currSceneInfo->backScene, false);
}

void UINavigationController::GoBack() {
    if (isOpenedBlocker || isChangingScene_) return;
    if (!hasOpenedPanel()) {
        GoBackFromScene();
        return;
    }
    UIPanelController* top = topPanel();
    // A top panel that refuses uses up the back operation: nothing is popped and the scene stays.
    // The scene is left only when no panel is open.
    if (top->CanGoBack()) PopPanel();
}

// ---------------------------------------------------------------- loading screen

bool UINavigationController::hasLoadingPanel() const { return static_cast<bool>(loadingPanel); }

LoadingControllerBase* UINavigationController::GetLoadingPanel() const { return loadingPanel.get(); }

void UINavigationController::OpenLoadingPanel(LoadingState state, std::function<void()> callback) {
    LoadingControllerBase* loading = loadingPanel.get();
    if (!loading) {
        // With no loading screen the callback runs at once, so a caller waiting for it is not left
        // hanging.
        if (callback) callback();
        return;
    }
    // Activation comes before Init because the screen plays a tween, and a screen that first wakes
    // here registers its finish listener in Awake.
    if (!loading->gameObject()->activeSelf()) loading->gameObject()->SetActive(true);
    loading->Init(state, std::move(callback));
    AddHistory("+CommonLoading", "+CommonLoading");
}

void UINavigationController::ToggleLoadingPanel(bool isOn) {
    LoadingControllerBase* loading = loadingPanel.get();
    if (!loading) return;
    loading->gameObject()->SetActive(isOn);
    // Only switching on calls Init. Switching off deactivates the object and does not run a
    // callback that is still pending.
    if (isOn) loading->Init(LoadingState::Opening, nullptr);
    std::string entry = std::string(isOn ? "+" : "-") + "CommonLoading";
    AddHistory(entry, entry);
}

// ---------------------------------------------------------------- toasts

void UINavigationController::CreateToastLayer() {
    Engine::GameObject* layer = Engine::GameObject::Create("_PanelToastMessage", nullptr);
    Engine::Transform* parent = uiRoot ? uiRoot->transform() : transform();
    layer->layer(parent->gameObject()->layer());
    layer->transform()->SetParent(parent, false);
    layer->transform()->localPosition({});
    layer->transform()->localScale({1, 1, 1});
    int loadingDepth = 1000;
    if (auto* loading = loadingPanel.get())
        if (auto* p = loading->GetComponent<Engine::UIPanel>()) loadingDepth = p->depth();
    int blockerDepth = 1000;
    if (auto* b = blockerPanel.get()) blockerDepth = b->depth();
    auto* panel = layer->AddComponent<Engine::UIPanel>();
    // Keeps toasts below both the loading screen and the blocker. With depths 50 and 40 the layer
    // gets 30; when neither panel is found both default to 1000 and it gets 990.
    panel->depth(std::min(loadingDepth, blockerDepth) - 10);

    Engine::GameObject* container = Engine::GameObject::Create("_Container", layer->transform());
    container->layer(layer->layer());
    container->transform()->localPosition({});
    container->transform()->localScale({1, 1, 1});
    container->AddComponent<Engine::UIWidget>();
    // ShowToastMessage returns null while this root is unset, so the layer has to be created
    // before the first toast.
    toastMessageRoot = container->transform();
}

ToastMessage* UINavigationController::ShowToastMessage(const std::string& templatePath) {
    return ShowToastMessage(std::string(), templatePath);
}

ToastMessage* UINavigationController::ShowToastMessage(const std::string& message, const std::string& templatePath) {
    auto prefab = PrefabUtil::Load<Engine::Prefab>(templatePath);
    if (!prefab) return nullptr;
    return ShowToastMessage(message, prefab.get());
}

ToastMessage* UINavigationController::ShowToastMessage(const Engine::Prefab* toastTemplate) {
    return ShowToastMessage(std::string(), toastTemplate);
}

ToastMessage* UINavigationController::ShowToastMessage(const std::string& message, const Engine::Prefab* toastTemplate) {
    Engine::Transform* root = toastMessageRoot.get();
    if (!toastTemplate || !root) return nullptr;
    Engine::GameObject* go = toastTemplate->Instantiate(nullptr);
    if (!go) return nullptr;
    go->name(PrefabUtil::TemplateName(*toastTemplate));
    // The template's own position is read before reparenting and written back afterwards, so the
    // toast appears where its template places it. Rotation and scale are reset instead.
    Engine::Vector3 own = go->transform()->localPosition();
    go->layer(root->gameObject()->layer());
    go->transform()->SetParent(root, false);
    go->transform()->localRotation({});
    go->transform()->localScale({1, 1, 1});
    go->transform()->localPosition(own);
    if (!go->activeSelf()) go->SetActive(true);
    ToastMessage* toast = go->GetComponent<ToastMessage>();
    if (!toast) {
        Engine::Log::Error("[TAVIX::UINavigationController] ShowToastMessage:: template has no toast, name=" +
                           go->name());
        Engine::Destroy(go);
        return nullptr;
    }
    // Moves the toasts already listed down by the new one's height. With a height of 40, a toast
    // at y 0 goes to -40, and to -80 when another of that height arrives. The new toast joins the
    // list only afterwards, so it does not move itself.
    for (auto& older : toastMessages)
        if (auto* t = older.get()) {
            Engine::Vector3 p = t->transform()->localPosition();
            t->transform()->localPosition({p.x, p.y - toast->height(), p.z});
        }
    toastMessages.emplace_back(toast);
    // An empty message leaves the text of the template as it is.
    if (!message.empty()) toast->SetMessage(message);
    Engine::Ref<UINavigationController> self(this);
    Engine::Ref<ToastMessage> ref(toast);
    toast->Show([self, ref] {
        ToastMessage* t = ref.get();
        if (!t) return;
        // Also drops handles whose toast no longer exists. The entry goes before the object is
        // destroyed, so later toasts do not try to shift it.
        if (auto* nav = self.get())
            std::erase_if(nav->toastMessages, [t](const Engine::Ref<ToastMessage>& r) { return r.get() == t || !r; });
        t->Stop();
        Engine::Destroy(t->gameObject());
    });
    return toast;
}

void UINavigationController::ClearToastMessages() {
    for (auto& t : toastMessages)
        if (auto* toast = t.get()) toast->Stop();
    toastMessages = {};
}

}  // namespace Tavix
