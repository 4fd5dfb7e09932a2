#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/net/HttpForm.h"
#include "ui/capture/ScreenShotMaker.h"

namespace Tavix {

// Developer reports to the report server: the device, the application and its locale, the recent
// screen history, the caller's text and, when asked, a PNG screenshot; and one-line log reports.
// Reports leave the device only while the game's debug controls are on and only for an https
// address (plain http is accepted for a loopback address, which never leaves the machine). They
// carry ids and facts, never a cipher key or the check values' private text.
class DebugControl : public Engine::Component {
public:
    using Form = std::shared_ptr<Engine::HttpForm>;
    using Callback = std::function<void(bool answered)>;

    // The game's debug-controls switch; reports are sent only while it answers true. Installed by
    // the game at start-up (none installed: nothing is sent).
    static inline std::function<bool()> useDebugControls;

    std::string gameId;
    // Every form is posted here; the report settings' upload address when left empty.
    std::string url;
    Engine::Ref<ScreenShotMaker> captureTool;

    static DebugControl* instance() { return _instance.get(); }
    void SetCaptureTool(ScreenShotMaker* tool) { captureTool = Engine::Ref<ScreenShotMaker>(tool); }

    // Sends the report form with data; with withScreen and a usable capture tool, a screenshot of
    // this frame goes with it. callback (may be empty) hears whether the server's reply had a
    // body; a failed upload is only logged.
    void Report(const std::string& data, bool withScreen, Callback callback);
    // Write to the information, warning or error log and send a log form through instance.
    static void Log(const std::string& data);
    static void LogWarning(const std::string& data);
    static void LogError(const std::string& data);

    Form MakeReportForm(const std::string& data) const;
    Form MakeLogForm(char type, const std::string& data) const;
    void _Report(Form form, Callback callback);

    // Whether an address may receive reports: https, or http to a loopback host.
    static bool IsAllowedAddress(const std::string& address);

    void Awake() override;
    void OnDestroy() override;

private:
    // Debug controls on and an allowed address.
    bool CanSend(bool logRefusal) const;
    static void SendLog(char type, const std::string& data);
    void AddScreenshot(Engine::HttpForm& form, const Picture& picture) const;

    static inline Engine::Ref<DebugControl> _instance;
};

}  // namespace Tavix
