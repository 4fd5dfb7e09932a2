#include "services/debug/DebugControl.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "core/time/TimeUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/AppInfo.h"
#include "engine/render/Png.h"
#include "engine/tasks/CancelToken.h"
#include "engine/tasks/Task.h"
#include "runtime/device/DeviceUtil.h"
#include "services/debug/DebugReportFacts.h"
#include "services/debug/DebugReportSettings.h"
#include "services/requests/RequestUtil.h"
#include "ui/navigation/UINavigationController.h"

namespace Tavix {
namespace {

constexpr const char* kTag = "[TAVIX::DebugControl] ";

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool IsLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "[::1]") return true;
    // 127.0.0.0/8, written as four decimal parts.
    if (host.rfind("127.", 0) != 0) return false;
    int parts = 0;
    size_t start = 0;
    while (start <= host.size()) {
        size_t dot = host.find('.', start);
        std::string part = host.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (part.empty() || part.size() > 3 || !std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isdigit(c) != 0; }) || std::stoi(part) > 255)
            return false;
        ++parts;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return parts == 4;
}

// The upload, awaited by nobody; it holds only what it needs, so it may outlive the component
// (its token then ends it without a callback).
Engine::Task<> Upload(std::string url, Engine::CancelToken token, DebugControl::Form form,
                      DebugControl::Callback callback) {
    try {
        auto download = RequestUtil::ByteAsync(url, token, std::move(form));
        RequestUtil::Bytes body = co_await download;
        if (callback) callback(!body.empty());
    } catch (const std::exception& e) {
        Engine::Log::Info(std::string(kTag) + "report not delivered: " + e.what());
    }
}

}  // namespace

void DebugControl::Awake() {
    _instance = Engine::Ref<DebugControl>(this);
    if (url.empty()) url = DebugReportSettings::instance()->UploadUrl();
}

void DebugControl::OnDestroy() {
    if (_instance.get() == this) _instance = nullptr;
}

bool DebugControl::IsAllowedAddress(const std::string& address) {
    const size_t schemeEnd = address.find("://");
    if (schemeEnd == std::string::npos) return false;
    const std::string scheme = Lower(address.substr(0, schemeEnd));
    std::string authority = address.substr(schemeEnd + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (authority.find('@') != std::string::npos) return false;  // no credentials in a report address
    std::string host = authority;
    if (!host.empty() && host.front() == '[') host = host.substr(0, host.find(']') + 1);
    else host = host.substr(0, host.find(':'));
    host = Lower(host);
    if (host.empty()) return false;
    return scheme == "https" || (scheme == "http" && IsLoopbackHost(host));
}

DebugControl::Form DebugControl::MakeReportForm(const std::string& data) const {
    auto form = std::make_shared<Engine::HttpForm>();
    // The report server reads a report the same way with or without its screenshot.
    form->multipart(true);
    form->AddField("game_id", gameId);
    form->AddField("uid", DeviceUtil::GetUniqueIdentifier());
    form->AddField("aid", DeviceUtil::GetAdvertisingIdentifier());
    form->AddField(DebugReportFacts::ENGINE_VERSION_KEY, DebugReportFacts::EngineVersion());
    form->AddField(DebugReportFacts::BUILD_ID_KEY, DebugReportFacts::BuildId());
    form->AddField("platform", DebugReportFacts::PlatformName());
    form->AddField("identifier", Engine::AppInfo::Id());
    form->AddField("installer_name", DebugReportFacts::InstallerName());
    form->AddField("product_name", Engine::AppInfo::Label());
    form->AddField("version", Engine::AppInfo::Version());
    form->AddField("install_mode", DebugReportFacts::InstallMode());
    form->AddField("sandbox_type", DebugReportFacts::SandboxType());
    form->AddField("app_id", DeviceUtil::GetApplicationID());
    form->AddField("app_name", DeviceUtil::GetApplicationName());
    form->AddField("app_ver", DeviceUtil::GetApplicationVersion());
    form->AddField("country", DeviceUtil::GetCountryCode(false));
    form->AddField("sys_language", DebugReportFacts::SystemLanguage());
    form->AddField("usr_language", DeviceUtil::GetLanguageCode(false));
    form->AddField("currency", DeviceUtil::GetCurrencyCode(false));
    form->AddField("timezone", DeviceUtil::GetTimeZoneId(false));
    form->AddField("time", std::to_string(TimeUtil::GetTimeStamp()));
    if (UINavigationController::instance()) {
        form->AddField("history_ui_nav", UINavigationController::GetNavigationHistoryLog());
        form->AddField("history_ui_scene", UINavigationController::GetSceneHistoryLog());
        form->AddField("history_ui_panel", UINavigationController::GetPanelHistoryLog());
    }
    form->AddField("data", data);
    return form;
}

DebugControl::Form DebugControl::MakeLogForm(char type, const std::string& data) const {
    auto form = std::make_shared<Engine::HttpForm>();
    form->AddField("_SL_", "1");
    form->AddField("game_id", gameId);
    form->AddField("uid", DeviceUtil::GetUniqueIdentifier());
    form->AddField("aid", DeviceUtil::GetAdvertisingIdentifier());
    form->AddField("time", std::to_string(TimeUtil::GetTimeStamp()));
    form->AddField("data", std::string(1, type) + ": " + data);
    return form;
}

void DebugControl::Report(const std::string& data, bool withScreen, Callback callback) {
    // Refused before any screenshot is taken.
    if (!CanSend(true)) return;
    Form form = MakeReportForm(data);
    ScreenShotMaker* tool = captureTool.get();
    if (!withScreen || !tool || !tool->isEnabled()) {
        _Report(std::move(form), std::move(callback));
        return;
    }
    Engine::Ref<DebugControl> self(this);
    Engine::Ref<ScreenShotMaker> toolRef(tool);
    tool->TakeScreenShot([self, toolRef, form, callback](const std::shared_ptr<Picture>& picture) {
        DebugControl* me = self.get();
        if (!me) return;
        if (picture) me->AddScreenshot(*form, *picture);
        if (ScreenShotMaker* t = toolRef.get()) t->Clear();
        me->_Report(form, callback);
    });
}

void DebugControl::AddScreenshot(Engine::HttpForm& form, const Picture& picture) const {
    try {
        std::vector<uint8_t> png = Engine::Png::Encode(picture.image());
        const std::string name = "screen_" + std::to_string(TimeUtil::GetTimeStamp()) + ".png";
        form.AddBinaryData("screen", std::move(png), name, "image/png");
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string(kTag) + "screenshot left out: " + e.what());
    }
}

bool DebugControl::CanSend(bool logRefusal) const {
    if (!useDebugControls || !useDebugControls()) {
        if (logRefusal) Engine::Log::Info(std::string(kTag) + "debug controls are off; report not sent");
        return false;
    }
    if (!IsAllowedAddress(url)) {
        if (logRefusal) Engine::Log::Warning(std::string(kTag) + "report address refused (https only): " + url);
        return false;
    }
    return true;
}

void DebugControl::_Report(Form form, Callback callback) {
    if (!CanSend(true)) return;
    Upload(url, Engine::CancelToken::OnDestroy(gameObject()), std::move(form), std::move(callback)).Forget();
}

void DebugControl::SendLog(char type, const std::string& data) {
    DebugControl* target = instance();
    if (!target || !target->CanSend(false)) return;
    target->_Report(target->MakeLogForm(type, data), nullptr);
}

void DebugControl::Log(const std::string& data) {
    Engine::Log::Info(data);
    SendLog('L', data);
}

void DebugControl::LogWarning(const std::string& data) {
    Engine::Log::Warning(data);
    SendLog('W', data);
}

void DebugControl::LogError(const std::string& data) {
    Engine::Log::Error(data);
    SendLog('E', data);
}

}  // namespace Tavix
