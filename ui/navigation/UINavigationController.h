#pragma once
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/collections/CircularBuffer.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "runtime/signals/Multicast.h"
#include "ui/scenes/LoadingState.h"
#include "ui/scenes/SceneInfo.h"
#include "ui/navigation/UIPanelControllerConfig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIRoot.h"
#include "ui/scenes/LoadingControllerBase.h"
#include "ui/widgets/ToastMessage.h"
#include "ui/navigation/UIPanelController.h"

namespace Tavix {

class UIPanelController;

// Programming errors of the navigator: no root panel, a panel key the table lacks.
class NavigationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The navigator of a scene, on the scene's UI root object: the stack of open panels (the bottom is
// the root panel), their depths and z, the input blocker, three process-wide history ring
// buffers, scene changes by table name, the loading screen and the toasts.
//
// Authored fields are read when it wakes: build its object inactive, set them, then activate.
class UINavigationController : public Engine::Component {
public:
    static constexpr int STATIC_PANEL_DEPTH_2D = 50;
    static constexpr int DYNAMIC_PANEL_DEPTH_2D = 150;
    static constexpr int STEP_PANEL_DEPTH_2D = 5;
    static constexpr int STEP_PANEL_DEPTH_3D = -600;

    // The navigator that woke last; null once it is destroyed (between scenes).
    static UINavigationController* instance() { return _instance.get(); }

    // --- scene-change state, process-wide ---
    static inline std::optional<SceneInfo> prevSceneInfo;
    static inline std::optional<SceneInfo> currSceneInfo;
    static inline bool hasAutoPushPanel = false;
    static inline std::string autoPushPanel = "UNKNOWN";
    // The current row is the scene the process loaded first, with no change before it: its
    // loading screen and back key follow the row, but the next scene knows no previous scene.
    static inline bool currSceneIsFirstLoad = false;
    static void EnterFirstScene(const SceneInfo& row) {
        prevSceneInfo.reset();
        currSceneInfo = row;
        currSceneIsFirstLoad = true;
    }

    // --- authored ---
    bool isDynamicRoot = false;
    std::string rootPanelType;
    Engine::Ref<LoadingControllerBase> loadingPanel;
    Engine::Ref<Engine::UIPanel> blockerPanel;

    // --- run time ---
    Engine::Ref<Engine::UIRoot> uiRoot;
    // Bottom first; the top is the last entry.
    std::vector<Engine::Ref<UIPanelController>> panels;
    Engine::Ref<UIPanelController> rootPanel;
    int staticDepth = STATIC_PANEL_DEPTH_2D;
    int dynamicDepth = DYNAMIC_PANEL_DEPTH_2D;
    std::string topPanelType;
    bool isOpenedBlocker = false;
    // Actions run once just before the next scene load.
    Multicast<> onBeforeChangeScene;
    Engine::Ref<Engine::Transform> toastMessageRoot;
    std::vector<Engine::Ref<ToastMessage>> toastMessages;

    // --- stack queries ---
    // The top of the stack; raises NavigationError when the stack is empty.
    UIPanelController* topPanel() const;
    int panelCount() const { return static_cast<int>(panels.size()); }
    bool hasOpenedPanel() const;
    // The panel of that type nearest the top (nearest the bottom with reverse), or null.
    UIPanelController* GetPanel(const std::string& type, bool reverse = false) const;
    // False whenever a loading screen is assigned; else whether the panel is the top.
    bool IsTopPanel(const UIPanelController* panel) const;

    // --- stack changes ---
    UIPanelController* PushPanel(const std::string& type, std::optional<PanelBackdropType> backdropType = std::nullopt);
    // Pops the top; null with an error log when the stack is empty.
    UIPanelController* PopPanel();
    UIPanelController* PopPanel(UIPanelController* panel);
    // Pops until a panel of the type is the top. When no panel has it, stops at the root (which
    // stays) with an error log. Returns the popped panels, top first.
    std::vector<UIPanelController*> PopToPanel(const std::string& type);
    std::vector<UIPanelController*> PopToRootPanel();
    void ApplyTopPanelConfigToPanels(const UIPanelControllerConfig& topPanelConfig);
    void AssertRootPanel() const;

    // --- blocker ---
    bool hasBlockerPanel() const;
    Engine::GameObject* GetBlockerPanel() const;
    void ToggleBlockerPanel(bool isOn);

    // --- history ---
    static CircularBuffer<std::string>& GetNavigationHistory();
    static CircularBuffer<std::string>& GetSceneHistory();
    static CircularBuffer<std::string>& GetPanelHistory();
    static int GetNavigationHistoryCount() { return GetNavigationHistory().Count(); }
    static int GetSceneHistoryCount() { return GetSceneHistory().Count(); }
    static int GetPanelHistoryCount() { return GetPanelHistory().Count(); }
    static std::string GetNavigationHistoryLog() { return GetNavigationHistory().ToString(); }
    static std::string GetSceneHistoryLog() { return GetSceneHistory().ToString(); }
    static std::string GetPanelHistoryLog() { return GetPanelHistory().ToString(); }

    // --- scenes ---
    const SceneInfo* scene() const { return currSceneInfo ? &*currSceneInfo : nullptr; }
    const SceneInfo* prevScene() const { return prevSceneInfo ? &*prevSceneInfo : nullptr; }
    void ChangeScene(const std::string& type, bool async = false);
    // Pushes panelType once the next scene's root panel has opened, unless it is "UNKNOWN".
    void ChangeScene(const std::string& type, const std::string& panelType, bool async);
    void ChangeSceneToTitle(bool async = false);
    // A scene change was asked for: this scene's panels take no more input and the back key
    // does nothing until the next scene has replaced this one.
    bool isChangingScene() const { return isChangingScene_; }
    void ReloadScene(bool async = false);
    // Called by the scene object's wake.
    void OnChangeScene();
    // For a scene to call once its start-up is done.
    void OnInitializedScene(std::function<void()> callback);
    // The navigator's own back operation (the scene object's is the one the back key uses).
    void GoBack();

    // --- loading screen ---
    bool hasLoadingPanel() const;
    LoadingControllerBase* GetLoadingPanel() const;
    void OpenLoadingPanel(LoadingState state, std::function<void()> callback);
    void ToggleLoadingPanel(bool isOn);

    // --- toasts ---
    ToastMessage* ShowToastMessage(const std::string& templatePath);
    ToastMessage* ShowToastMessage(const std::string& message, const std::string& templatePath);
    ToastMessage* ShowToastMessage(const Engine::Prefab* toastTemplate);
    ToastMessage* ShowToastMessage(const std::string& message, const Engine::Prefab* toastTemplate);
    void ClearToastMessages();

    void Awake() override;

private:
    void RegisterStaticRoot();
    void CreateToastLayer();
    UIPanelController* PopTop();
    void OnNewTop();
    void LoadScene(const SceneInfo& row, bool async);
    static void AddHistory(const std::string& navigation, const std::string& panel);
    // Applies the scene rule of the back key with no open panel; nothing without a current row.
    void GoBackFromScene();
    friend class SceneBase;

    static inline Engine::Ref<UINavigationController> _instance;
    bool isChangingScene_ = false;
};

}  // namespace Tavix
