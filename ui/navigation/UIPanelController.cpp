/*
 * Runs a panel from wake to removal, timed by an end-of-frame task and its first live tweener.
 * Waking records the active children, their tweeners and, for a panel that starts hidden, the
 * original alphas; opening restores these and plays the tweeners forward, and closing plays them
 * in reverse. The navigator raises an input blocker at push, which comes down when opening
 * completes, and is asked to pop the panel when closing completes. Flags for opening, closing and
 * disposal keep these steps from being started twice or too late. Deferred callbacks hold a Ref
 * and check it before touching the panel.
 */
#include "ui/navigation/UIPanelController.h"

#include "core/scene/SceneObjectExtension.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UIEventListener.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIRect.h"
#include "engine/widgets/UITweener.h"
#include "engine/widgets/UIWidget.h"
#include "runtime/tasks/Task.h"
#include "ui/navigation/PanelBackdropPrefabs.h"
#include "ui/effects/RenderQueueModifier.h"
#include "ui/navigation/UINavigationController.h"
#include "ui/widgets/WidgetUtil.h"

namespace Tavix {

namespace {
TaskRoutine AfterFrameEnds(std::function<void()> handle, int frames) {
    // With 0 frames the loop is skipped and the handle runs in the task's first step; with 1 it
    // waits for one end of frame.
    for (int i = 0; i < frames; ++i) co_yield Engine::EndOfFrame{};
    if (handle) handle();
}
}  // namespace

UIPanelController::UIPanelController() = default;
UIPanelController::~UIPanelController() = default;

// ---------------------------------------------------------------- wake, start, destroy

void UIPanelController::Awake() {
    // An authored panel reference wins; otherwise the one on the same object is used. Prepare
    // comes before OnAwake, so an override of OnAwake can already use the collected lists.
    if (!uiPanel) uiPanel = GetComponent<Engine::UIPanel>();
    Prepare();
    OnAwake();
}

void UIPanelController::Prepare() {
    visiableChildren.clear();
    uiTweeners.clear();
    uiRects.clear();
    uiRectOriginAlphas.clear();
    Engine::Transform* t = transform();
    // The active children are listed before any is switched off, so deactivating them cannot
    // disturb the walk. A child authored inactive is not recorded, and opening will not switch it
    // on.
    std::vector<Engine::GameObject*> children;
    for (Engine::Transform* c : t->children())
        if (c->gameObject()->activeSelf()) children.push_back(c->gameObject());
    for (auto* c : children) {
        visiableChildren.emplace_back(c);
        if (config.deactivateOnStart) c->SetActive(false);
    }
    // Only tweeners on direct, initially active children count; one on a deeper object or on the
    // panel's own root does not drive opening or closing.
    for (auto* c : children)
        if (auto* tw = c->GetComponent<Engine::UITweener>()) uiTweeners.emplace_back(tw);
    if (config.deactivateOnStart) {
        if (auto rects = WidgetUtil::GetUIRects(t)) {
            for (auto* r : *rects) {
                uiRects.emplace_back(r);
                // The alpha has to be saved before it is zeroed. A rect authored at 0.6 is stored
                // as 0.6, held at 0, and set back to 0.6 by DoOpen.
                uiRectOriginAlphas.emplace_back(r, r->alpha());
                r->alpha(0.0f);
            }
        }
    }
}

void UIPanelController::Start() {
    if (!config.manuallyStart) Open();
}

void UIPanelController::OnDestroy() {
    isDestroyed_ = true;
    if (openningTask && openningTask->Running()) openningTask->Stop();
    openningTask.reset();
    DetachTweenerListeners();
    navigationController.reset();
    renderQueueModifiers.clear();
    autoHideTargets.clear();
    onStart.clear();
    onClose.clear();
    onClosed.clear();
    ForgetWidgets();
    disabledTargets.reset();
}

void UIPanelController::ForgetWidgets() {
    visiableChildren.clear();
    uiTweeners.clear();
    uiRects.clear();
    uiRectOriginAlphas.clear();
    backdropWidget.reset();
    backdropTouch.reset();
}

void UIPanelController::RefuseInput() {
    if (auto* p = uiPanel.get()) p->acceptsInput(false);
}

void UIPanelController::OnPopped() {
    isDestroyed_ = true;
    RefuseInput();
    if (openningTask && openningTask->Running()) openningTask->Stop();
    // Unlike OnDestroy, this leaves the delegate lists filled, because OnCompleteClosing runs
    // onClose and onClosed after the pop.
    DetachTweenerListeners();
}

// ---------------------------------------------------------------- opening

std::shared_ptr<Task> UIPanelController::StartAfterDelay(std::function<void()> handle, int frame) {
    // The panel owns the task: once it is destroyed the task ends before its next step.
    return std::make_shared<Task>(AfterFrameEnds(std::move(handle), frame < 0 ? 0 : frame), true, this);
}

void UIPanelController::Open() {
    // A second Open does nothing, so the opening task and its listener are not set up twice.
    if (isOpenning_) return;
    isOpenning_ = true;
    Engine::Ref<UIPanelController> self(this);
    openningTask = StartAfterDelay(
        [self] {
            if (auto* p = self.get()) p->DoOpen();
        },
        1);
}

std::vector<Engine::UITweener*> UIPanelController::LiveTweeners() const {
    std::vector<Engine::UITweener*> out;
    for (auto& r : uiTweeners)
        if (auto* t = r.get()) out.push_back(t);
    return out;
}

bool UIPanelController::DestroyRequested() const {
    // Parents are checked too, since destroying an object higher up takes this panel with it.
    for (Engine::Transform* t = transform(); t; t = t->parent())
        if (t->gameObject()->destroyPending()) return true;
    return false;
}

void UIPanelController::DoOpen() {
    if (isDestroyed_ && !isClosing_) return;
    if (!openningTask) return;  // stopped by a pop or the destroy hook
    // A destroy asked for in this frame takes effect after the end-of-frame step that opens.
    if (DestroyRequested()) return;
    if (config.deactivateOnStart) {
        // Alphas return before the children are activated, so the children wake with their
        // authored values.
        for (auto& [rect, a] : uiRectOriginAlphas)
            if (auto* r = rect.get()) r->alpha(a);
        for (auto& c : visiableChildren)
            if (auto* go = c.get()) go->SetActive(true);
    }
    OnBeforeOpenning();
    // Collected after OnBeforeOpenning, so a tweener destroyed by that hook is skipped. With none
    // left, opening completes in this same step.
    auto tweeners = LiveTweeners();
    if (tweeners.empty()) {
        OnCompleteOpenning();
        return;
    }
    for (auto* tw : tweeners) {
        tw->ResetToBeginning();
        tw->tweenFactor(0.0f);
        tw->PlayForward();
    }
    ListenFirstTweener(&UIPanelController::OnCompleteOpenning);
}

void UIPanelController::ListenFirstTweener(void (UIPanelController::*step)()) {
    auto tweeners = LiveTweeners();
    if (tweeners.empty()) return;
    // Completion follows this tweener alone, not the longest one. If the first lasts 0.2 seconds
    // and another 0.5, the step runs at 0.2 while the other is still playing.
    Engine::UITweener* first = tweeners.front();
    Engine::Ref<UIPanelController> self(this);
    // One-shot, because opening and closing share the same tweener: a lasting listener would run
    // the opening step again when the reverse play ends.
    Engine::EventDelegate d(
        [self, step] {
            if (auto* p = self.get()) (p->*step)();
        },
        true);
    Engine::EventDelegate* stored = Engine::EventDelegate::Add(first->onFinished, std::move(d));
    // The id is kept so that a pop or destroy can remove exactly this listener and leave others on
    // the tweener alone.
    tweenerListeners_.emplace_back(first, stored->id());
}

void UIPanelController::DetachTweenerListeners() {
    for (auto& [tw, id] : tweenerListeners_)
        if (auto* t = tw.get()) Engine::EventDelegate::Remove(t->onFinished, id);
    tweenerListeners_.clear();
}

void UIPanelController::OnCompleteOpenning() {
    // The blocker raised at push comes down before the handlers run. If OnStart or an onStart
    // delegate pushes another panel, the blocker that push raises is then not lowered by this
    // line.
    if (auto* nav = navigationController.get()) nav->ToggleBlockerPanel(false);
    OnStart();
    Engine::EventDelegate::Execute(onStart);
}

// ---------------------------------------------------------------- closing

void UIPanelController::Close(bool closeImmediate) {
    isDestroyed_ = true;
    // Later calls stop here, so Close(true) does not cut short an animated close already under
    // way.
    if (isClosing_) return;
    isClosing_ = true;
    // From the first frame of its way out the panel hands no tap on: an offer tapped twice, or
    // a second button, must not act on a result that is already decided.
    RefuseInput();
    OnBeforeClosing();
    auto tweeners = LiveTweeners();
    if (closeImmediate || tweeners.empty()) {
        OnCompleteClosing();
        return;
    }
    for (auto* tw : tweeners) tw->PlayReverse();
    ListenFirstTweener(&UIPanelController::OnCompleteClosing);
}

void UIPanelController::OnCompleteClosing() {
    // Keeps this component alive through the handlers below even if one of them destroys it.
    auto keep = shared_from_this();
    // The hook runs before the handles are dropped, so an override can still reach the children,
    // tweeners and backdrop.
    OnClose();
    ForgetWidgets();
    if (auto* nav = navigationController.get()) {
        // With a navigator the stack entry and the object are left to it; a panel without one
        // destroys its own object.
        nav->PopPanel(this);
    } else if (gameObject() && !gameObject()->isDestroyed()) {
        Engine::Destroy(gameObject());
    }
    // The panel has left the stack: a handler may push the next panel.
    Engine::EventDelegate::Execute(onClose);
    Engine::EventDelegate::Execute(onClosed);
    OnAfterClosing();
}

void UIPanelController::OnAfterClosing() {
    // Runs after both closing lists, so their delegates are dropped once they have fired. An
    // override that skips this base version keeps them until OnDestroy.
    onStart.clear();
    onClose.clear();
    onClosed.clear();
}

// ---------------------------------------------------------------- push, show and hide

void UIPanelController::OnPanelPushed(const std::string& type, UINavigationController* navigator, int depth, float z,
                                      std::optional<PanelBackdropType> backdropType) {
    panelType = type;
    navigationController = navigator;
    panelDepth = depth;
    if (auto* p = uiPanel.get()) p->depth(depth);
    Engine::Vector3 lp = transform()->localPosition();
    transform()->localPosition({lp.x, lp.y, z});
    // A type given at push beats the configuration, even when it is None: pushing with None over a
    // configured Gray builds no backdrop. Only an absent value falls back to the configuration.
    SetBackdrop(backdropType ? *backdropType : config.backdropType);
    if (navigator) navigator->ToggleBlockerPanel(true);
}

void UIPanelController::ApplyTopPanelConfig(const UIPanelControllerConfig& topPanelConfig) {
    bool visible = gameObject()->activeSelf();
    // Receiving its own configuration object tells the panel that it is the top one. A copy with
    // equal values would take the hide branch, so the caller must pass the original by reference.
    if (&topPanelConfig == &config) {
        BeforeShow(visible);
        Show();
        AfterShow(gameObject()->activeSelf());
    } else {
        BeforeHide(visible);
        // Without hidePreviousPanels the panel stays active, yet BeforeHide has still switched off
        // its autoHideTargets.
        if (topPanelConfig.hidePreviousPanels) Hide();
        AfterHide(gameObject()->activeSelf());
    }
}

void UIPanelController::Show() {
    if (gameObject()->activeSelf()) {
        OnShow(false);
    } else {
        gameObject()->SetActive(true);
        OnShow(true);
    }
}

void UIPanelController::Hide() {
    // Returns before OnHide, so a panel that is always shown gets BeforeHide and AfterHide but not
    // OnHide.
    if (config.alwaysShow) return;
    if (!gameObject()->activeSelf()) {
        OnHide(false);
    } else {
        gameObject()->SetActive(false);
        OnHide(true);
    }
}

void UIPanelController::BeforeShow(bool) {
    if (disabledTargets && !disabledTargets->empty()) {
        for (auto& t : *disabledTargets)
            if (auto* go = t.get()) SceneObjectExtension::ToggleActive(go, true);
    }
    disabledTargets.reset();
}

void UIPanelController::BeforeHide(bool) {
    // When a second panel covers this one, the targets are already inactive. Building the list
    // again would replace it with an empty one, and BeforeShow would have nothing to bring back.
    if ((disabledTargets && !disabledTargets->empty()) || autoHideTargets.empty()) return;
    std::vector<Engine::Ref<Engine::GameObject>> hidden;
    // Only targets active now are remembered. With A on and B off, the list holds A alone, so
    // showing the panel again does not switch B on.
    for (auto& t : autoHideTargets)
        if (auto* go = t.get(); go && go->activeSelf()) hidden.emplace_back(go);
    for (auto& t : hidden) t->SetActive(false);
    disabledTargets = std::move(hidden);
}

// ---------------------------------------------------------------- backdrop

void UIPanelController::SetBackdrop(PanelBackdropType type) {
    if (type == PanelBackdropType::None) return;
    auto prefab = PanelBackdropPrefabs::instance()->Get(type);
    if (!prefab) return;
    Engine::GameObject* copy = prefab->Instantiate(nullptr);
    if (!copy) return;
    copy->layer(gameObject()->layer());
    copy->transform()->SetParent(transform(), false);
    copy->transform()->localPosition({});
    copy->transform()->localRotation({});
    copy->transform()->localScale({1, 1, 1});
    if (!copy->activeSelf()) copy->SetActive(true);

    auto* widget = copy->GetComponent<Engine::UIWidget>();
    if (widget) {
        // The backdrop follows the panel's rectangle and reaches 10 units past it on each side.
        widget->SetAnchor(gameObject(), -10, -10, 10, 10);
        widget->depth(BACKDROP_DEPTH_2D);
    }
    // Position is read again after anchoring, so x and y are kept as they now stand and only z
    // changes.
    Engine::Vector3 lp = copy->transform()->localPosition();
    copy->transform()->localPosition({lp.x, lp.y, static_cast<float>(BACKDROP_DEPTH_3D)});
    backdropWidget = widget;
    backdropTouch = copy->GetComponent<Engine::UIButton>();
    for (size_t i = 0; i < renderQueueModifiers.size(); ++i) {
        if (auto* m = renderQueueModifiers[i].get()) m->SetTarget(widget);
        else Engine::Log::Warning("renderQueueModifiers[" + std::to_string(i) + "] is NULL");
    }
}

void UIPanelController::SetBackdrop(Engine::GameObject* backdrop, bool) {
    if (!backdrop || backdrop->isDestroyed()) return;
    if (auto* widget = backdrop->GetComponent<Engine::UIWidget>()) widget->depth(BACKDROP_DEPTH_2D);
    Engine::Vector3 lp = backdrop->transform()->localPosition();
    backdrop->transform()->localPosition({lp.x, lp.y, static_cast<float>(BACKDROP_DEPTH_3D)});
}

void UIPanelController::CatchFallThroughTouchEvent(std::function<void()> callback, bool onClick) {
    Engine::UIButton* button = backdropTouch.get();
    if (!button) return;
    if (onClick) {
        if (callback) Engine::EventDelegate::Set(button->onClick, std::move(callback));
        else button->onClick.clear();
        return;
    }
    auto* listener = Engine::UIEventListener::Get(button->gameObject());
    if (!callback) {
        listener->onPress.Clear();
        return;
    }
    listener->onPress.Set([cb = std::move(callback)](Engine::GameObject*, bool down) {
        // The listener reports both press and release; the release is ignored, so one touch runs
        // the callback once.
        if (down) cb();
    });
}

}  // namespace Tavix
