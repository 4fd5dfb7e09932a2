#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/widgets/EventDelegate.h"
#include "ui/navigation/IBackButtonTarget.h"
#include "ui/navigation/UIPanelControllerConfig.h"

#include "engine/widgets/UIButton.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIRect.h"
#include "engine/widgets/UITweener.h"
#include "engine/widgets/UIWidget.h"

namespace Tavix {

class RenderQueueModifier;
class Task;
class UINavigationController;

// Base of every panel: a component on the root object of a panel template, beside the toolkit
// panel that draws it. It opens by playing its children's tweeners forward at the end of the
// frame in which it starts and closes by playing them in reverse; both completions follow the
// first tweener. Callers hear the end through the onStart, onClose and onClosed lists; a panel
// that reports an outcome writes it into the first parameter slot of every onClose delegate
// before it closes, and those delegates run after it has left the stack.
//
// Authored fields are read when the panel wakes: templates build the panel object inactive and
// the navigator activates the copy once it is placed.
class UIPanelController : public Engine::Component, public IBackButtonTarget {
public:
    static constexpr int BACKDROP_DEPTH_2D = -1;
    static constexpr int BACKDROP_DEPTH_3D = 100;

    UIPanelController();
    ~UIPanelController() override;

    // --- authored ---
    Engine::Ref<Engine::UIPanel> uiPanel;
    UIPanelControllerConfig config;
    std::vector<Engine::Ref<RenderQueueModifier>> renderQueueModifiers;
    std::vector<Engine::Ref<Engine::GameObject>> autoHideTargets;

    // --- set by the navigator at push ---
    std::string panelType;
    Engine::Ref<UINavigationController> navigationController;
    int panelDepth = 0;

    // --- delegate lists, emptied after closing ---
    std::vector<Engine::EventDelegate> onStart;
    std::vector<Engine::EventDelegate> onClose;
    std::vector<Engine::EventDelegate> onClosed;

    // --- built by Prepare ---
    std::vector<Engine::Ref<Engine::GameObject>> visiableChildren;
    std::vector<Engine::Ref<Engine::UITweener>> uiTweeners;
    std::vector<Engine::Ref<Engine::UIRect>> uiRects;
    std::vector<std::pair<Engine::Ref<Engine::UIRect>, float>> uiRectOriginAlphas;

    // --- state ---
    bool isOpenning() const { return isOpenning_; }
    bool isClosing() const { return isClosing_; }
    // Closing was requested or the object was destroyed.
    bool willDispose() const { return isClosing_ || isDestroyed_; }
    // Makes the panel's widgets take no more input (closing, popped, or its scene being left).
    void RefuseInput();
    std::shared_ptr<Task> openningTask;
    Engine::Ref<Engine::UIWidget> backdropWidget;
    Engine::Ref<Engine::UIButton> backdropTouch;
    std::optional<std::vector<Engine::Ref<Engine::GameObject>>> disabledTargets;

    // --- operations ---
    void Open();
    void Close(bool closeImmediate = false);
    const std::string& GetPanelType() const { return panelType; }
    const UIPanelControllerConfig& GetConfig() const { return config; }

    // Runs handle after `frame` ends of frames (1: at the end of this frame; 0: at once), as a task
    // that ends with the panel.
    std::shared_ptr<Task> StartAfterDelay(std::function<void()> handle, int frame);

    // Routes touches on the backdrop: with onClick a tap runs the callback (it replaces the
    // backdrop button's click list); without, the finger going down runs it. An empty callback
    // removes the handler. Nothing when the backdrop has no button.
    void CatchFallThroughTouchEvent(std::function<void()> callback, bool onClick);

    void SetBackdrop(PanelBackdropType type);
    // Makes a given object's sprite a backdrop of the panel (depth -1, local z 100).
    void SetBackdrop(Engine::GameObject* backdrop, bool checkRenderQueueModifiers);

    // Writes the close result into the first parameter slot of every onClose delegate. A slot
    // of another type is left alone, with an error log.
    template <class T>
    void SetCloseResult(const T& value);

    // Adds to onClose a delegate bound by name to a method of the caller with one parameter,
    // which receives the close result. One-shot when asked.
    template <class C, class A>
    Engine::EventDelegate* AddOnClose(C* target, std::string methodName, void (C::*method)(A), bool oneShot = false) {
        return Engine::EventDelegate::Add(onClose,
                                          Engine::EventDelegate::Bind(target, std::move(methodName), method, oneShot));
    }

    // --- called by the navigator ---
    void OnPanelPushed(const std::string& type, UINavigationController* navigator, int depth, float z,
                       std::optional<PanelBackdropType> backdropType);
    void ApplyTopPanelConfig(const UIPanelControllerConfig& topPanelConfig);

    // --- overridable steps, in slot order ---
    bool CanGoBack() override { return true; }
    void GoBack() override { Close(false); }
    virtual void Prepare();
    virtual void OnAwake() {}
    virtual void OnBeforeOpenning() {}
    virtual void OnStart() {}
    virtual void OnBeforeClosing() {}
    virtual void OnClose() {}
    virtual void OnAfterClosing();
    virtual void OnBecameTopPanel() {}
    virtual void BeforeShow(bool visible);
    virtual void OnShow(bool stateChanged) { (void)stateChanged; }
    virtual void AfterShow(bool visible) { (void)visible; }
    virtual void BeforeHide(bool visible);
    virtual void OnHide(bool stateChanged) { (void)stateChanged; }
    virtual void AfterHide(bool visible) { (void)visible; }
    virtual std::string GetPanelDescription() { return {}; }

    // Engine hooks: wake (Prepare, then OnAwake), start (Open unless manuallyStart), destroy.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    void Show();
    void Hide();

private:
    friend class UINavigationController;
    // The navigator took the panel off the stack and asked for its object's destruction: from
    // now on nothing of the opening runs, as if it were already destroyed.
    void OnPopped();
    void DoOpen();
    // Whether this object or one above it is to be destroyed at the end of the frame.
    bool DestroyRequested() const;
    void OnCompleteOpenning();
    void OnCompleteClosing();
    void ListenFirstTweener(void (UIPanelController::*step)());
    void DetachTweenerListeners();
    std::vector<Engine::UITweener*> LiveTweeners() const;
    // Drops the handles to the panel's children, tweeners and backdrop.
    void ForgetWidgets();

    bool isOpenning_ = false;
    bool isClosing_ = false;
    bool isDestroyed_ = false;
    // Finish listeners this panel put on tweeners, removed when it is destroyed.
    std::vector<std::pair<Engine::Ref<Engine::UITweener>, uint64_t>> tweenerListeners_;
};

template <class T>
void UIPanelController::SetCloseResult(const T& value) {
    for (auto& d : onClose) {
        auto& slots = d.parameters();
        if (slots.empty()) continue;
        try {
            slots[0].value(value);
        } catch (const std::exception& e) {
            Engine::Log::Error("[TAVIX::UIPanelController] SetCloseResult:: " + std::string(e.what()) +
                               ", method=" + d.methodName());
        }
    }
}

}  // namespace Tavix
