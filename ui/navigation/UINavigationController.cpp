/*
 * Keeps the open panels of a scene as a stack of weak references. Awake opens the root, by
 * PushPanel or by adopting a panel already in the scene; later pushes go on top, and after pops
 * OnNewTop gives the top role to the panel that is left. dynamicDepth rises by one step per push
 * and comes down again as panels leave the top. An entry turns null when other code destroys its
 * object, so whoever walks the stack has to test each entry. Pushes and pops are also written to
 * the history buffers.
 */
#include "ui/navigation/UINavigationController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIRoot.h"
#include "ui/navigation/PanelPrefabs.h"
#include "ui/navigation/UIPanelController.h"

namespace Tavix {

namespace {
const char* kNoRoot = "No root panel found.";

// The first UIPanelController at or under `go` whose objects are all active, depth first. Walks own
// flags, not the hierarchy flag, because it runs while the navigator's object is being activated.
UIPanelController* FindActivePanel(Engine::GameObject* go, bool checkSelf) {
    // An inactive object hides its whole subtree. The navigator's own object is exempt, as
    // RegisterStaticRoot passes false.
    if (checkSelf && !go->activeSelf()) return nullptr;
    for (auto* p : go->GetComponents<UIPanelController>())
        if (!p->isDestroyed()) return p;
    for (int i = 0, n = go->childCount(); i < n; ++i)
        if (auto* p = FindActivePanel(go->childAt(i), true)) return p;
    return nullptr;
}
}  // namespace

CircularBuffer<std::string>& UINavigationController::GetNavigationHistory() {
    // A function-local static, so the history outlives the navigator and goes on in the next
    // scene.
    static CircularBuffer<std::string> buffer(40);
    return buffer;
}
CircularBuffer<std::string>& UINavigationController::GetSceneHistory() {
    static CircularBuffer<std::string> buffer(10);
    return buffer;
}
CircularBuffer<std::string>& UINavigationController::GetPanelHistory() {
    static CircularBuffer<std::string> buffer(20);
    return buffer;
}

void UINavigationController::AddHistory(const std::string& navigation, const std::string& panel) {
    GetNavigationHistory().Add("PNL:" + navigation);
    GetPanelHistory().Add(panel);
}

// ---------------------------------------------------------------- wake

void UINavigationController::Awake() {
    // Set before the root opens, so that code run by the opening panel already finds this
    // navigator through instance().
    _instance = this;
    // Both counters are reset before the root opens, because opening adds a step first: a static
    // root gets depth 55, the first pushed panel 155.
    staticDepth = STATIC_PANEL_DEPTH_2D;
    dynamicDepth = DYNAMIC_PANEL_DEPTH_2D;
    uiRoot = GetComponent<Engine::UIRoot>();
    if (isDynamicRoot) PushPanel(rootPanelType);
    else RegisterStaticRoot();
    CreateToastLayer();
}

void UINavigationController::RegisterStaticRoot() {
    rootPanel = FindActivePanel(gameObject(), false);
    AssertRootPanel();
    UIPanelController* root = rootPanel.get();
    staticDepth += STEP_PANEL_DEPTH_2D;
    panels.emplace_back(root);
    AddHistory("+$" + root->gameObject()->name(), "+$" + root->gameObject()->name());
    // The STATIC type is what keeps an adopted root out of hasOpenedPanel.
    root->OnPanelPushed(PanelPrefabs::STATIC, this, staticDepth, static_cast<float>(STEP_PANEL_DEPTH_3D), std::nullopt);
    root->OnBecameTopPanel();
    if (hasAutoPushPanel) {
        ToggleLoadingPanel(true);
        // Held weakly, as the navigator may be gone when the root's start event fires.
        Engine::Ref<UINavigationController> self(this);
        Engine::EventDelegate::Add(
            root->onStart,
            [self] {
                UINavigationController* nav = self.get();
                if (!nav) return;
                // The request is process-wide, so it is copied and cleared before the push;
                // otherwise the next scene's navigator would push the panel again.
                std::string type = autoPushPanel;
                hasAutoPushPanel = false;
                autoPushPanel = PanelPrefabs::UNKNOWN;
                nav->PushPanel(type);
                nav->ToggleLoadingPanel(false);
            },
            true);
    }
}

// ---------------------------------------------------------------- queries

UIPanelController* UINavigationController::topPanel() const {
    // Steps over destroyed entries, so the result may lie beneath the last entry of panels.
    for (auto it = panels.rbegin(); it != panels.rend(); ++it)
        if (auto* p = it->get()) return p;
    throw NavigationError("[TAVIX::UINavigationController] topPanel:: the panel stack is empty");
}

bool UINavigationController::hasOpenedPanel() const {
    for (auto& r : panels)
        if (auto* p = r.get(); p && p->panelType != PanelPrefabs::STATIC) return true;
    return false;
}

UIPanelController* UINavigationController::GetPanel(const std::string& type, bool reverse) const {
    UIPanelController* found = nullptr;
    for (auto it = panels.rbegin(); it != panels.rend(); ++it) {
        auto* p = it->get();
        if (!p || p->panelType != type) continue;
        found = p;
        // With reverse the walk goes on and the last match wins: for a stack A, B, A the default
        // gives the upper A, reverse the bottom one.
        if (!reverse) break;
    }
    return found;
}

bool UINavigationController::IsTopPanel(const UIPanelController* panel) const {
    if (loadingPanel) return false;
    if (panels.empty()) return false;
    // A destroyed top reads as null and would equal a null argument, hence the second test.
    return panels.back().get() == panel && panel != nullptr;
}

void UINavigationController::AssertRootPanel() const {
    // The reference also turns null when the root's object is destroyed, so from then on both
    // PopPanel overloads throw.
    if (!rootPanel) throw NavigationError(kNoRoot);
}

// ---------------------------------------------------------------- push and pop

UIPanelController* UINavigationController::PushPanel(const std::string& type,
                                                     std::optional<PanelBackdropType> backdropType) {
    topPanelType = type;
    const PanelPrefab* row = PanelPrefabs::instance()->Get(type);
    auto prefab = row ? Engine::Resources::Load<Engine::Prefab>(row->prefab) : nullptr;
    if (!prefab)
        throw NavigationError("[TAVIX::UINavigationController] PushPanel:: no panel template for '" + type + "'");

    Engine::Transform* parent = uiRoot ? uiRoot->transform() : transform();
    Engine::GameObject* go = prefab->Instantiate(nullptr);
    if (!go) throw NavigationError("[TAVIX::UINavigationController] PushPanel:: template made nothing, type=" + type);
    go->layer(parent->gameObject()->layer());
    go->transform()->SetParent(parent, false);
    // The local transform is reset after parenting, so a panel starts at its parent's origin
    // whatever offset its template carries.
    go->transform()->localPosition({});
    go->transform()->localRotation({});
    go->transform()->localScale({1, 1, 1});
    // Templates are built inactive so that the wake sees the authored fields.
    if (!go->activeSelf()) go->SetActive(true);

    UIPanelController* panel = go->GetComponent<UIPanelController>();
    if (!panel) {
        // Removed at once, so that the failed push leaves no object under the root. Stack, depth
        // and history have not been touched yet.
        Engine::DestroyImmediate(go);
        throw NavigationError("[TAVIX::UINavigationController] PushPanel:: template has no panel, type=" + type);
    }
    // With a dynamic root the first panel pushed becomes the root that AssertRootPanel asks for.
    if (!rootPanel) rootPanel = panel;

    // The new panel is not in the stack yet, so this reaches just the panels beneath; the next
    // call gives the new one its own configuration.
    ApplyTopPanelConfigToPanels(panel->config);
    panel->ApplyTopPanelConfig(panel->config);
    dynamicDepth += STEP_PANEL_DEPTH_2D;
    panels.emplace_back(panel);
    AddHistory("+" + type, "+" + type);
    // The panel is already counted here: a second pushed panel over a dynamic root gets depth 160
    // and z 2 * -600 = -1200.
    panel->OnPanelPushed(type, this, dynamicDepth, static_cast<float>(panelCount() * STEP_PANEL_DEPTH_3D),
                         backdropType);
    panel->OnBecameTopPanel();
    return panel;
}

// Leaves dynamicDepth and the new top to the caller, so that a run of pops announces a new top
// once, at its end.
UIPanelController* UINavigationController::PopTop() {
    // Entries whose objects someone else destroyed leave quietly.
    while (!panels.empty() && !panels.back()) panels.pop_back();
    if (panels.empty()) return nullptr;
    UIPanelController* p = panels.back().get();
    // Taken off before OnPopped, so that code called from there sees the stack without this panel.
    panels.pop_back();
    AddHistory("-" + p->panelType, "-" + p->panelType);
    p->OnPopped();
    // The caller gets a pointer to a panel whose object is already handed to Destroy, so it must
    // not be kept.
    Engine::Destroy(p->gameObject());
    return p;
}

void UINavigationController::OnNewTop() {
    while (!panels.empty() && !panels.back()) panels.pop_back();
    if (panels.empty()) return;
    UIPanelController* top = panels.back().get();
    // The type and the configuration applied to the stack still belong to the panel that left;
    // both are switched before the new top is told.
    topPanelType = top->panelType;
    ApplyTopPanelConfigToPanels(top->config);
    top->OnBecameTopPanel();
}

UIPanelController* UINavigationController::PopPanel() {
    AssertRootPanel();
    if (!panels.empty() && !panels.back()) {
        // Other code destroyed the top's object: that entry is what this pop closes, so the live
        // panel beneath (perhaps the root) stays.
        panels.pop_back();
        // The destroyed panel took a step when it was pushed, which is given back here as in a
        // normal pop.
        dynamicDepth -= STEP_PANEL_DEPTH_2D;
        OnNewTop();
        return nullptr;
    }
    UIPanelController* popped = PopTop();
    if (!popped) {
        Engine::Log::Error("[TAVIX::UINavigationController] PopPanel:: the panel stack is empty");
        return nullptr;
    }
    dynamicDepth -= STEP_PANEL_DEPTH_2D;
    OnNewTop();
    return popped;
}

UIPanelController* UINavigationController::PopPanel(UIPanelController* panel) {
    AssertRootPanel();
    if (!panel) return nullptr;
    while (!panels.empty() && !panels.back()) panels.pop_back();
    // The top needs the full pop with its depth step and new top; the loop below handles the
    // panels further down.
    if (!panels.empty() && panels.back().get() == panel) return PopPanel();
    for (auto it = panels.begin(); it != panels.end(); ++it) {
        if (it->get() != panel) continue;
        // Taken out of its place: the top, the depth counter and the configurations stay.
        panels.erase(it);
        AddHistory("-" + panel->panelType, "-" + panel->panelType);
        panel->OnPopped();
        Engine::Destroy(panel->gameObject());
        return panel;
    }
    return nullptr;
}

std::vector<UIPanelController*> UINavigationController::PopToPanel(const std::string& type) {
    std::vector<UIPanelController*> popped;
    for (;;) {
        while (!panels.empty() && !panels.back()) panels.pop_back();
        // Tested before the size, so a root of the wanted type ends the loop without the error.
        if (panels.empty() || panels.back()->panelType == type) break;
        if (panels.size() == 1) {
            // The root stays: popping it would leave no top to return to.
            Engine::Log::Error("[TAVIX::UINavigationController] PopToPanel:: no open panel of type " + type);
            break;
        }
        popped.push_back(PopTop());
        // One step per panel: popping three from depth 170 leads back to 155.
        dynamicDepth -= STEP_PANEL_DEPTH_2D;
    }
    // Runs even when nothing was popped, so a panel that was already the top gets OnBecameTopPanel
    // again.
    OnNewTop();
    return popped;
}

std::vector<UIPanelController*> UINavigationController::PopToRootPanel() {
    std::vector<UIPanelController*> popped;
    for (;;) {
        while (!panels.empty() && !panels.back()) panels.pop_back();
        if (panels.size() <= 1) break;
        popped.push_back(PopTop());
    }
    dynamicDepth = DYNAMIC_PANEL_DEPTH_2D;
    OnNewTop();
    return popped;
}

void UINavigationController::ApplyTopPanelConfigToPanels(const UIPanelControllerConfig& topPanelConfig) {
    // Walks a copy, because a panel's ApplyTopPanelConfig may change the stack and would
    // invalidate the iterators.
    auto copy = panels;
    for (auto it = copy.rbegin(); it != copy.rend(); ++it)
        if (auto* p = it->get()) p->ApplyTopPanelConfig(topPanelConfig);
}

// ---------------------------------------------------------------- blocker

bool UINavigationController::hasBlockerPanel() const { return static_cast<bool>(blockerPanel); }

Engine::GameObject* UINavigationController::GetBlockerPanel() const {
    auto* b = blockerPanel.get();
    return b ? b->gameObject() : nullptr;
}

void UINavigationController::ToggleBlockerPanel(bool isOn) {
    Engine::GameObject* blocker = GetBlockerPanel();
    // Without a blocker neither isOpenedBlocker nor the history changes.
    if (!blocker) return;
    isOpenedBlocker = isOn;
    blocker->SetActive(isOn);
    std::string entry = std::string(isOn ? "+" : "-") + "CommonBlocker";
    AddHistory(entry, entry);
}

}  // namespace Tavix
