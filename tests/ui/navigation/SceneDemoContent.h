#pragma once
// A small authored set for the UI framework tests: panel and backdrop templates, a toast, a
// loading screen and a scene table of two scenes, as the game's content would provide them.
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "ui/scenes/SceneBase.h"
#include "ui/navigation/UINavigationController.h"
#include "ui/navigation/UIPanelController.h"

namespace demo {

// Everything the demo panels and scenes report, in order ("pause:OnStart", ...).
std::vector<std::string>& Events();
int CountEvents(const std::string& text);

// A panel that reports its steps. Its close result, when set, goes to the onClose delegates.
class DemoPanel : public Tavix::UIPanelController {
public:
    std::string tag;
    int closeResultInt = -1;
    bool writeBool = false;
    bool closeResultBool = false;

    void OnAwake() override;
    void OnStart() override;
    void OnBeforeClosing() override;
    void OnBecameTopPanel() override;
    void OnShow(bool changed) override;
    void OnHide(bool changed) override;
    void OnClose() override;
    void OnAfterClosing() override;
    void OnDestroy() override;

private:
    void Report(const std::string& what);
};

// The scene object of the demo scenes; counts its pause and resume hooks.
class DemoScene : public Tavix::SceneBase {
public:
    int pauses = 0;
    int resumes = 0;
    void OnAwake() override;
    void ProcApplicationPause() override { ++pauses; }
    void ProcApplicationResume() override { ++resumes; }
    void OnBeforeChangeScene() override;
};

// Registers the templates, the panel and backdrop tables and the scene table with its two scenes
// ("Title" -> engine scene "DemoTitle", "Game" -> "DemoGame" behind the loading screen).
void RegisterContent();

// Process-wide navigator state back to a fresh start.
void ResetNavigationState();

// Builds a scene's UI: a UI root with the navigator, a blocker, optionally a loading screen whose
// mask takes `maskSeconds`, a static root panel named rootName, and the scene object.
struct SceneParts {
    Tavix::UINavigationController* nav = nullptr;
    DemoScene* scene = nullptr;
    Tavix::UIPanelController* root = nullptr;
};
SceneParts BuildScene(const std::string& rootName, bool withLoading, bool withBlocker = true, float maskSeconds = 0.5f);

// The panel keys the table holds.
inline const char* kPlain = "plain";        // no tweeners
inline const char* kTween = "tween";        // two tweeners: 0.5 s first, 1.0 s second
inline const char* kHider = "hider";        // hidePreviousPanels
inline const char* kAlways = "always";      // alwaysShow with an auto-hide target
inline const char* kManual = "manual";      // manuallyStart
inline const char* kDeact = "deact";        // deactivateOnStart
inline const char* kResult = "result";      // writes a bool close result; gray backdrop
inline const char* kToast = "UI/DemoToast";

}  // namespace demo
