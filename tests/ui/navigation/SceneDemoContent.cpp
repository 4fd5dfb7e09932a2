/*
 * Supplies what the navigation tests run on: panel, backdrop and toast templates, the tables that
 * refer to them by key, and scenes assembled in code. RegisterContent installs all of it, after
 * which scenes load by name and panels are pushed by key; BuildScene can also be called directly.
 * Objects that read their fields on waking are built inactive and switched on once wired. The demo
 * panels and the demo scene write their callbacks into one shared log, which ResetNavigationState
 * empties together with the controller's static state.
 */
#include "SceneDemoContent.h"

#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/widgets/TweenAlpha.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/UISprite.h"
#include "engine/widgets/UIWidget.h"
#include "ui/scenes/LoadingController.h"
#include "ui/navigation/PanelBackdropPrefabs.h"
#include "ui/navigation/PanelPrefabs.h"
#include "ui/scenes/SceneInfos.h"
#include "ui/widgets/ToastMessage.h"

namespace demo {

// A function-local static, created on first use. Callers get the list itself, so clearing or
// appending is seen everywhere.
std::vector<std::string>& Events() {
    static std::vector<std::string> e;
    return e;
}

// Compares whole strings: "Root:OnHide" does not count "Root:OnHide(changed)".
int CountEvents(const std::string& text) {
    int n = 0;
    for (auto& e : Events()) n += e == text;
    return n;
}

// Gives entries such as "PanelPlain:OnStart". The tag has to be set before the panel wakes, or
// OnAwake is logged without it.
void DemoPanel::Report(const std::string& what) { Events().push_back(tag + ":" + what); }
void DemoPanel::OnAwake() { Report("OnAwake"); }
void DemoPanel::OnStart() { Report("OnStart"); }
// The last chance to fill the result slot before the close handlers read it. The bool goes first,
// and a negative closeResultInt means that nothing is written.
void DemoPanel::OnBeforeClosing() {
    Report("OnBeforeClosing");
    if (writeBool) SetCloseResult(closeResultBool);
    else if (closeResultInt >= 0) SetCloseResult(closeResultInt);
}
void DemoPanel::OnBecameTopPanel() { Report("OnBecameTopPanel"); }
void DemoPanel::OnShow(bool changed) { Report(changed ? "OnShow(changed)" : "OnShow"); }
void DemoPanel::OnHide(bool changed) { Report(changed ? "OnHide(changed)" : "OnHide"); }
void DemoPanel::OnClose() { Report("OnClose"); }
void DemoPanel::OnAfterClosing() {
    Report("OnAfterClosing");
    // The base class has work of its own here, so the call must stay; logging first keeps this
    // entry ahead of whatever that work logs.
    UIPanelController::OnAfterClosing();
}
void DemoPanel::OnDestroy() {
    Report("OnDestroy");
    UIPanelController::OnDestroy();
}

void DemoScene::OnAwake() { Events().push_back("scene:OnAwake"); }
void DemoScene::OnBeforeChangeScene() {
    Events().push_back("scene:OnBeforeChangeScene");
    SceneBase::OnBeforeChangeScene();
}

namespace {

Engine::GameObject* Child(Engine::GameObject* parent, const std::string& name) {
    return Engine::GameObject::Create(name, parent->transform());
}

// A panel template root: inactive, so the wake sees the fields set below.
DemoPanel* PanelRoot(const std::string& name, Engine::GameObject*& go) {
    go = Engine::GameObject::Create(name);
    go->SetActive(false);
    go->AddComponent<Engine::UIPanel>();
    auto* p = go->AddComponent<DemoPanel>();
    p->tag = name;
    return p;
}

// Fades from 0 to 1 in the given seconds. The widget gives the tween an alpha to act on.
void AddTweenChild(Engine::GameObject* root, const std::string& name, float seconds) {
    Engine::GameObject* c = Child(root, name);
    c->AddComponent<Engine::UIWidget>();
    auto* tw = c->AddComponent<Engine::TweenAlpha>();
    tw->from = 0;
    tw->to = 1;
    tw->duration = seconds;
    tw->enabled(false);  // played by the panel
}

// The templates are functions, so objects are built when one is called and not at registration.
void RegisterTemplates() {
    using Engine::Resources;
    Resources::RegisterTemplate("UI/DemoPanelPlain", [] {
        Engine::GameObject* go;
        PanelRoot("PanelPlain", go);
        Child(go, "Body")->AddComponent<Engine::UIWidget>();
        return go;
    });
    Resources::RegisterTemplate("UI/DemoPanelTween", [] {
        Engine::GameObject* go;
        PanelRoot("PanelTween", go);
        // The short tweener comes first on purpose: tests expect the panel's completions to follow
        // entry 0 at 0.5 s, while "Shade" runs on to 1 s.
        AddTweenChild(go, "Window", 0.5f);
        AddTweenChild(go, "Shade", 1.0f);
        return go;
    });
    Resources::RegisterTemplate("UI/DemoPanelHider", [] {
        Engine::GameObject* go;
        PanelRoot("PanelHider", go)->config.hidePreviousPanels = true;
        return go;
    });
    Resources::RegisterTemplate("UI/DemoPanelAlways", [] {
        Engine::GameObject* go;
        DemoPanel* p = PanelRoot("PanelAlways", go);
        p->config.alwaysShow = true;
        Engine::GameObject* badge = Child(go, "Badge");
        Engine::GameObject* off = Child(go, "AlreadyOff");
        // Off from the start, to show that a panel turns back on only those targets that it turned
        // off itself.
        off->SetActive(false);
        p->autoHideTargets = {badge, off};
        return go;
    });
    Resources::RegisterTemplate("UI/DemoPanelManual", [] {
        Engine::GameObject* go;
        PanelRoot("PanelManual", go)->config.manuallyStart = true;
        return go;
    });
    Resources::RegisterTemplate("UI/DemoPanelDeact", [] {
        Engine::GameObject* go;
        PanelRoot("PanelDeact", go)->config.deactivateOnStart = true;
        // Any value other than 1 would do; it tells a restored alpha from one simply set to full.
        Child(go, "Body")->AddComponent<Engine::UIWidget>()->alpha(0.8f);
        return go;
    });
    Resources::RegisterTemplate("UI/DemoPanelResult", [] {
        Engine::GameObject* go;
        DemoPanel* p = PanelRoot("PanelResult", go);
        p->writeBool = true;
        p->closeResultBool = true;
        p->config.backdropType = Tavix::PanelBackdropType::Gray;
        return go;
    });
    Resources::RegisterTemplate("UI/BackdropGray", [] {
        Engine::GameObject* go = Engine::GameObject::Create("BackdropGray");
        go->SetActive(false);
        go->AddComponent<Engine::UISprite>();
        go->AddComponent<Engine::UIButton>();
        return go;
    });
    Resources::RegisterTemplate("UI/BackdropBlack", [] {
        Engine::GameObject* go = Engine::GameObject::Create("BackdropBlack");
        // Without a button the panel finds nothing to catch touches with, and its backdropTouch
        // stays null.
        go->AddComponent<Engine::UISprite>();  // no button
        return go;
    });
    Resources::RegisterTemplate(kToast, [] {
        Engine::GameObject* go = Engine::GameObject::Create("Toast");
        go->SetActive(false);
        go->transform()->localPosition({0, 300, 0});
        auto* toast = go->AddComponent<Tavix::ToastMessage>();
        toast->lblMessage = Child(go, "Label")->AddComponent<Engine::UILabel>();
        return go;
    });
}

void RegisterTables() {
    auto* panels = Tavix::PanelPrefabs::instance();
    panels->prefabs = {{kPlain, "UI/DemoPanelPlain"},   {kTween, "UI/DemoPanelTween"},
                       {kHider, "UI/DemoPanelHider"},   {kAlways, "UI/DemoPanelAlways"},
                       {kManual, "UI/DemoPanelManual"}, {kDeact, "UI/DemoPanelDeact"},
                       {kResult, "UI/DemoPanelResult"}};
    auto* backdrops = Tavix::PanelBackdropPrefabs::instance();
    // Keys may be names or numbers: "3" is the row that a request for Black finds. Transparent has
    // no row, so it yields no backdrop.
    backdrops->prefabs = {{"Gray", "UI/BackdropGray"}, {"3", "UI/BackdropBlack"}};
    // Lookups use what Rebuild derives from the rows, so it must follow any edit of them.
    backdrops->Rebuild();
    auto* scenes = Tavix::SceneInfos::instance();
    // "Title" names no scene to go back to and sets neither flag; "Game" goes back to "Title" and
    // sets both.
    scenes->scenes = {{"Title", "DemoTitle", false, "", false}, {"Game", "DemoGame", true, "Title", true}};
    scenes->titleSceneType = "Title";
}

}  // namespace

// Builds the UI tree and the scene object, then wakes them. The returned pointers own nothing and
// are invalid once the scene is unloaded.
SceneParts BuildScene(const std::string& rootName, bool withLoading, bool withBlocker, float maskSeconds) {
    SceneParts parts;
    Engine::GameObject* uiRoot = Engine::GameObject::Create("UIRoot");
    // Stays off until the children and the controller's references are in place, since everything
    // below it wakes with it.
    uiRoot->SetActive(false);
    uiRoot->layer(5);
    uiRoot->AddComponent<Engine::UIRoot>();
    auto* nav = uiRoot->AddComponent<Tavix::UINavigationController>();
    if (withBlocker) {
        Engine::GameObject* blocker = Child(uiRoot, "Blocker");
        auto* panel = blocker->AddComponent<Engine::UIPanel>();
        panel->depth(900);
        blocker->SetActive(false);
        nav->blockerPanel = panel;
    }
    if (withLoading) {
        Engine::GameObject* loading = Child(uiRoot, "Loading");
        loading->AddComponent<Engine::UIPanel>()->depth(950);
        Engine::GameObject* mask = Child(loading, "Mask");
        mask->AddComponent<Engine::UIWidget>();
        auto* tw = mask->AddComponent<Engine::TweenAlpha>();
        tw->from = 0;
        tw->to = 1;
        // Sets how long the loading screen needs to cover, and so how long a change behind it
        // waits before loading.
        tw->duration = maskSeconds;
        auto* lc = loading->AddComponent<Tavix::LoadingController>();
        lc->animMask = tw;
        loading->SetActive(false);
        nav->loadingPanel = lc;
    }
    Engine::GameObject* root = Child(uiRoot, rootName);
    root->AddComponent<Engine::UIPanel>();
    auto* rootPanel = root->AddComponent<DemoPanel>();
    rootPanel->tag = rootName;

    Engine::GameObject* sceneObj = Engine::GameObject::Create("Scene");
    sceneObj->SetActive(false);
    auto* scene = sceneObj->AddComponent<DemoScene>();
    // Must be set before the scene object wakes; a scene that finds no controller raises
    // SceneSetupError.
    scene->navigationController = nav;

    // The UI wakes before the scene, so the scene meets a controller that is already awake.
    uiRoot->SetActive(true);
    sceneObj->SetActive(true);
    parts.nav = nav;
    parts.scene = scene;
    parts.root = rootPanel;
    return parts;
}

// These statics outlive a world. A leftover auto-push request, for example, would push an extra
// panel in the next test's scene.
void ResetNavigationState() {
    using Nav = Tavix::UINavigationController;
    Nav::prevSceneInfo.reset();
    Nav::currSceneInfo.reset();
    Nav::currSceneIsFirstLoad = false;
    Nav::hasAutoPushPanel = false;
    Nav::autoPushPanel = "UNKNOWN";
    Nav::GetNavigationHistory().Clear();
    Nav::GetPanelHistory().Clear();
    Nav::GetSceneHistory().Clear();
    Events().clear();
}

void RegisterContent() {
    RegisterTemplates();
    RegisterTables();
    // The built parts are dropped here; tests reach a loaded scene through
    // UINavigationController::instance().
    Engine::SceneManager::Register("DemoTitle", [] { BuildScene("RootTitle", true); });
    Engine::SceneManager::Register("DemoGame", [] { BuildScene("RootGame", true); });
}

}  // namespace demo
