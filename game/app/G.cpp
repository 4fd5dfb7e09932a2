/*
 * Runs the application's one-time start-up and keeps a short list of reported log errors.
 * InstallHooks puts InitAppSetting into the framework's start-up hook; that call sets the display,
 * starts analytics, attaches the log handler and then sets up ads, rating, achievements, player
 * data and languages. OnLog passes log messages to OnLogMessageReceived, which filters them,
 * remembers the text under logsMutex and forwards a new one through recordCustomException.
 */
#include "game/app/G.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"
#include "game/data/GameData.h"
#include "game/settings/Constants.h"
#include "game/settings/GameSettings.h"
#include "services/ads/AdControl.h"
#include "services/analytics/AnalyticControl.h"
#include "services/rate/RateControl.h"
#include "ui/localisation/LanguageSettings.h"
#include "ui/widgets/UISpan.h"

namespace {

// Set while this thread is inside the handler: the error lines it writes come back to it.
thread_local bool inLogHandler = false;

const char* TypeName(Engine::LogLevel type) {
    switch (type) {
        case Engine::LogLevel::Debug: return "Log";
        case Engine::LogLevel::Info: return "Log";
        case Engine::LogLevel::Warning: return "Warning";
        case Engine::LogLevel::Error: return "Error";
    }
    return "Log";
}

void OnLog(const Engine::LogMessage& m) { G::OnLogMessageReceived(m.text, m.stackTrace, m.level); }

}  // namespace

std::function<void(const std::string&, const std::string&, const std::string&)> G::recordCustomException =
    [](const std::string& name, const std::string& reason, const std::string& stackTrace) {
        Tavix::AnalyticControl::RecordCustomException(name, reason, stackTrace);
    };

// Returns a copy made under the lock, so the caller can go through it while the handler adds texts
// on another thread.
std::vector<std::string> G::logs() {
    std::lock_guard lock(logsMutex);
    return logs_;
}

void G::InstallHooks() { Tavix::AppHooks::initAppSetting = &G::InitAppSetting; }

void G::InitAppSetting() {
    if (isInited) return;
    // Set before the steps run, so a call made from inside one of them returns at once instead of
    // starting again.
    isInited = true;
    // The screen's sleep time-out stays at the system setting: nothing to change.
    InitAppSetting_Mobile();
    InitAppSetting_Mobile_Android();
    // Comes before the log listeners are attached, because the handler reports through analytics.
    Tavix::AnalyticControl::Init(Constants::ANALYTIC_OPTIONS());
    {
        std::lock_guard lock(logsMutex);
        // Both ids are kept for ResetForTests. A message that arrives through both listeners is
        // reported as an exception once, since the second time its text is found in logs_.
        logListenerIds_.push_back(Engine::Log::AddListener(&OnLog));
        logListenerIds_.push_back(Engine::Log::AddThreadedListener(&OnLog));
    }
    GameSettings* settings = GameSettings::instance();
    Tavix::AdControl* ads = Tavix::AdControl::instance();
    ads->Init(Constants::AD_OPTIONS(), true);
    ads->SetFirstBannerDelay(settings->firstBannerDelay());
    Tavix::RateControl::Init(settings->buildNumber());
    if (initAchievements) initAchievements();
    GameData::instance();
    Tavix::LanguageSettings::instance()->Init();
    Tavix::UISpan::hasBanner = [] { return false; };
}

void G::InitAppSetting_Mobile() {
    vSyncCount = 0;
    targetFrameRate = 60;
}

// Above 1080 the width becomes 1080, from 721 to 1080 it becomes 720, and smaller widths stay. The
// height follows in the same ratio, rounded down: 1440 x 3200 gives 1080 x 2400 and 900 x 1600
// gives 720 x 1280. The division is reached only with w above 720, so never with 0.
void G::CapResolution(int w, int h, int& outW, int& outH) {
    outW = w;
    outH = h;
    int W = 0;
    if (w > 1080)
        W = 1080;
    else if (w >= 721)
        W = 720;
    else
        return;
    // In 64 bits: a tall screen must not overflow the product.
    outW = W;
    outH = static_cast<int>(static_cast<int64_t>(h) * W / w);
}

void G::InitAppSetting_Mobile_Android() {
    int w = Engine::Screen::width();
    int h = Engine::Screen::height();
    int W = w, H = h;
    CapResolution(w, h, W, H);
    if ((W != w || H != h) && setResolution) setResolution(W, H, true);
}

void G::OnLogMessageReceived(const std::string& condition, const std::string& stackTrace, Engine::LogLevel type) {
    // The engine has no separate exception level: exceptions are logged as errors.
    if (type != Engine::LogLevel::Error || inLogHandler) return;
    std::string text = std::string(TypeName(type)) + ": " + condition + "\n" + stackTrace;
    if (text.find("Stale touch") == std::string::npos) return;
    bool reported = false;
    {
        std::lock_guard lock(logsMutex);
        // The line this handler wrote comes back to it, possibly later and on another thread.
        if (std::find(logs_.begin(), logs_.end(), condition) != logs_.end()) return;
        // A text already kept is neither added nor reported as an exception again, but it is still
        // written to the log below.
        reported = std::find(logs_.begin(), logs_.end(), text) != logs_.end();
        if (!reported) {
            logs_.push_back(text);
            // The oldest text leaves first; if it turns up again later it counts as new.
            if (logs_.size() > MAX_LOGS) logs_.erase(logs_.begin());
        }
    }
    // The lock is released by now, so it is not held while the log and the report run.
    inLogHandler = true;
    // Clears the flag on every way out, also when the report throws; left set, this thread would
    // ignore all later errors.
    struct Leave {
        ~Leave() { inLogHandler = false; }
    } leave;
    Engine::Log::Error(Engine::SceneManager::activeScene());
    Engine::Log::Error(text);
    if (!reported && recordCustomException) recordCustomException(TypeName(type), condition, stackTrace);
}

void G::ResetForTests() {
    // The ids are taken out under the lock and the listeners removed after it, so the engine's log
    // is not called with the lock held.
    std::vector<int> ids;
    {
        std::lock_guard lock(logsMutex);
        ids.swap(logListenerIds_);
        logs_.clear();
    }
    for (int id : ids) Engine::Log::RemoveListener(id);
    isInited = false;
    usePausePanel = false;
    isOpenedAds = false;
    targetFrameRate = -1;
    vSyncCount = 1;
}
