/*
 * Builds the parameters for analytics operations and hands them to the engine's AnalyticsSdk.
 * Named events leave through _CustomEvent, errors through ReportError, and exceptions are reshaped
 * into client errors on the way. Init sets up the optional collector, then the SDK, then location
 * reporting. The collector is owned here but fed by the SDK's writer thread, so the batch listener
 * must be cleared before the collector is destroyed.
 */
#include "services/analytics/AnalyticsSdkImpl.h"

#include <algorithm>
#include <mutex>

#include "core/errors/ArgumentExceptions.h"
#include "core/text/Culture.h"
#include "engine/sdk/analytics/AnalyticsSdk.h"
#include "runtime/device/DeviceUtil.h"
#include "runtime/storage/EncryptedPlayerPrefs.h"
#include "services/analytics/AnalyticsSettings.h"

namespace Tavix {
namespace {

// Condensing a stack trace goes through a shared cache of compiled patterns; error reports can
// come from the log's threads, so they take turns.
std::mutex& TraceMutex() {
    static std::mutex m;
    return m;
}

std::string CondenseTrace(const std::string& stackTrace) {
    std::lock_guard lock(TraceMutex());
    return DeviceUtil::ParseStackTraceToString(stackTrace);
}

// An empty value leaves the key out altogether, so a report can tell "not given" from a value.
void AddIfNotEmpty(Engine::EventParams& params, const std::string& key, const std::string& value) {
    if (!value.empty()) params.Set(key, value);
}

std::string Text(int32_t n) { return std::to_string(n); }

}  // namespace

AnalyticsSdkImpl::AnalyticsSdkImpl() {
    // Compiles both frame patterns now, on the thread that first uses analytics (the start-up),
    // so reports from other threads later only read the pattern cache.
    CondenseTrace("");
}

void AnalyticsSdkImpl::Init(const Options& options) {
    auto key = options.find(std::string(OPTION_API_KEY));
    // Thrown before anything is changed, so a failed Init leaves a running collector in place.
    if (key == options.end()) throw ArgumentException("The analytics options hold no API_KEY.");
    // The collector is in place before recording starts, so it sees every line from the first.
    StartCollector(key->second);
    Engine::AnalyticsSdk::Builder()
        .WithCrashReporting(true)
        .WithLogEnabled(true)
        .WithLogLevel(Engine::AnalyticsSdk::LOG_WARN)
        .Build(key->second);
    // Applies the stored consent as part of set-up, so the caller need not do so after Init.
    ApplyLocationConsent();
}

void AnalyticsSdkImpl::StartCollector(const std::string& apiKey) {
    // A repeated Init first removes the old listener and collector, so two never run side by side.
    // It also means that an empty URL leaves collector_ null.
    StopCollector();
    const AnalyticsSettings* settings = AnalyticsSettings::instance();
    if (settings->collectorUrl.empty()) return;
    AnalyticsCollector::Settings upload;
    upload.url = settings->collectorUrl;
    upload.apiKey = apiKey;
    // The clamp comes before the cast: -5 becomes 1, whereas casting it directly to size_t would
    // give a huge count. The line limit below is treated the same way.
    upload.batchLines = static_cast<size_t>(std::max(1, settings->batchLines));
    // A negative interval becomes 0, which makes waiting lines due on the next update, including
    // after a failed post.
    upload.intervalSeconds = std::max(0.0f, settings->intervalSeconds);
    upload.maxPendingLines = static_cast<size_t>(std::max(1, settings->maxPendingLines));
    collector_ = std::make_unique<AnalyticsCollector>(std::move(upload));
    // The listener holds a plain pointer, which stays valid because StopCollector clears the
    // listener before it frees the collector.
    AnalyticsCollector* collector = collector_.get();
    Engine::AnalyticsSdk::SetBatchListener([collector](const std::vector<std::string>& lines) { collector->Take(lines); });
}

AnalyticsSdkImpl::~AnalyticsSdkImpl() { StopCollector(); }

void AnalyticsSdkImpl::StopCollector() {
    // Clearing the listener waits for a hand-over in progress on the writer thread.
    Engine::AnalyticsSdk::SetBatchListener(nullptr);
    // Must follow the clearing above; in the other order the writer thread could call Take on a
    // destroyed collector.
    collector_.reset();
}

bool AnalyticsSdkImpl::LocationAllowed() {
    // The stored flag is read only inside the consent region. A player who has not answered yet
    // gets the default 0, which counts as no consent.
    return !DeviceUtil::IsGDPRCountry() || EncryptedPlayerPrefs::GetInt(std::string(PF_KEY_GDPR_CONSENT), 0) == 1;
}

void AnalyticsSdkImpl::ApplyLocationConsent() {
    bool on = LocationAllowed();
    // The country code is looked up and passed only when reporting is on; otherwise an empty
    // string goes along.
    Engine::AnalyticsSdk::SetLocationReporting(on, on ? DeviceUtil::GetCountryCode() : std::string());
}

void AnalyticsSdkImpl::_CustomEvent(std::string_view eventName, const StringDictionary& parameters) {
    Engine::AnalyticsSdk::LogEvent(std::string(eventName), parameters);
}

// The code and place are sent twice, as arguments of the SDK call and as the parameters "cid" and
// "where", so they also appear among the report's parameters.
void AnalyticsSdkImpl::ReportError(std::string_view errorId, const std::string& code, const std::string& where,
                                   const std::string& desc) {
    StringDictionary params;
    params.Set("cid", code);
    params.Set("where", where);
    AddIfNotEmpty(params, "description", desc);
    Engine::AnalyticsSdk::ReportError(std::string(errorId), code, where, params);
}

void AnalyticsSdkImpl::TrackClientError(const std::string& code, const std::string& where, const std::string& desc) {
    ReportError(EVENT_ERROR_CLIENT, code, where, desc);
}

void AnalyticsSdkImpl::TrackServerError(const std::string& code, const std::string& where, const std::string& desc) {
    ReportError(EVENT_ERROR_SEREVR, code, where, desc);
}

// An exception is sent as ERROR_CLIENT with CUSTOM_EXCEPTION as its code, not as an event of its
// own. Name "IOError" and reason "disk full" give the place "IOError: disk full", and the
// condensed trace becomes the description, left out if it is empty.
void AnalyticsSdkImpl::RecordCustomException(const std::string& name, const std::string& reason,
                                             const std::string& stackTrace) {
    TrackClientError(std::string(EVENT_CUSTOM_EXCEPTION), name + ": " + reason, CondenseTrace(stackTrace));
}

void AnalyticsSdkImpl::RecordCustomException(const std::string& name, const std::string& reason,
                                             const StackTrace& stackTrace) {
    // Goes through the string overload, so the trace is condensed there, once.
    RecordCustomException(name, reason, stackTrace.ToString());
}

void AnalyticsSdkImpl::SetUserId(const std::string& uid, const std::string& /*name*/) {
    Engine::AnalyticsSdk::SetUserId(uid);
}

// The id travels as "user_id", not "cid". This logs the event only; the SDK's current user is set
// by SetUserId.
void AnalyticsSdkImpl::TrackLogin(const std::string& uid, const std::string& platformType) {
    StringDictionary params;
    params.Set("user_id", uid);
    AddIfNotEmpty(params, "platform", platformType);
    _CustomEvent(EVENT_LOGIN, params);
}

void AnalyticsSdkImpl::TrackView(const std::string& view, const std::string& extra) {
    StringDictionary params;
    params.Set("cid", view);
    AddIfNotEmpty(params, "extra", extra);
    _CustomEvent(EVENT_PAGE_VIEW, params);
}

void AnalyticsSdkImpl::TrackPromotionClickDownload(const std::string& appId) {
    _CustomEvent(EVENT_PROMOTION_CLICK, {{"cid", appId}});
}

void AnalyticsSdkImpl::TrackPromotionInstalled(const std::string& appId) {
    _CustomEvent(EVENT_PROMOTION_INSTALLED, {{"cid", appId}});
}

void AnalyticsSdkImpl::TrackSocial(const std::string& action, int32_t amount) {
    _CustomEvent(EVENT_SOCIAL, {{"cid", action}, {"amount", Text(amount)}});
}

// The cast picks the string overload. The header's using-declaration keeps the object overload
// visible too, so a bare nullptr would be ambiguous.
void AnalyticsSdkImpl::TrackWatchAds(const std::string& view) { TrackWatchAds(view, static_cast<StringDictionary*>(nullptr)); }

void AnalyticsSdkImpl::TrackWatchAds(const std::string& view, StringDictionary* parameters) {
    SendWithCid(EVENT_WATCH, view, parameters);
}

void AnalyticsSdkImpl::TrackWatchAdsComplete(const std::string& view) {
    TrackWatchAdsComplete(view, static_cast<StringDictionary*>(nullptr));
}

void AnalyticsSdkImpl::TrackWatchAdsComplete(const std::string& view, StringDictionary* parameters) {
    SendWithCid(EVENT_WATCH_COMPLETE, view, parameters);
}

void AnalyticsSdkImpl::SendWithCid(std::string_view eventName, const std::string& cid, StringDictionary* parameters) {
    StringDictionary fresh;
    // Binds to the caller's dictionary when there is one, so "cid" is written into it without a
    // copy. A dictionary reused for another call has its "cid" replaced then.
    StringDictionary& params = parameters ? *parameters : fresh;
    params.Set("cid", cid);
    _CustomEvent(eventName, params);
}

// Shared by buying and using. TrackUse("gem", 3, "") sends "cid" gem, "success" 1 and "amount" 3,
// with no "where"; TrackBuy leaves "success" out, as the purchase is not yet complete.
void AnalyticsSdkImpl::TrackItem(std::string_view eventName, const std::string& item, int32_t amount,
                                 const std::string& where, bool withSuccess) {
    StringDictionary params;
    params.Set("cid", item);
    if (withSuccess) params.Set("success", "1");
    AddIfNotEmpty(params, "where", where);
    params.Set("amount", Text(amount));
    _CustomEvent(eventName, params);
}

void AnalyticsSdkImpl::TrackBuy(const std::string& item, int32_t amount, const std::string& where) {
    TrackItem(EVENT_BUY, item, amount, where, false);
}

void AnalyticsSdkImpl::TrackBuyComplete(const std::string& item, int32_t amount, const std::string& where) {
    TrackItem(EVENT_BUY_COMPLETE, item, amount, where, true);
}

void AnalyticsSdkImpl::TrackUse(const std::string& item, int32_t amount, const std::string& where) {
    TrackItem(EVENT_USE, item, amount, where, true);
}

// Id 7 is sent as "TUTO_7", while the start and end forms below use "TUTO_SE_7", so the two ways
// of reporting a tutorial stay apart under the same event name.
void AnalyticsSdkImpl::TrackTutorial(int32_t tutorialId) {
    _CustomEvent(EVENT_TUTORIAL_COMPLETE, {{"cid", "TUTO_" + Text(tutorialId)}, {"success", "1"}});
}

// A start is sent under TUTORIAL_COMPLETE as well; "success" 0 is what marks it as not finished.
void AnalyticsSdkImpl::TrackTutorialStart(int32_t tutorialId) {
    _CustomEvent(EVENT_TUTORIAL_COMPLETE, {{"cid", "TUTO_SE_" + Text(tutorialId)}, {"success", "0"}});
}

void AnalyticsSdkImpl::TrackTutorialEnd(int32_t tutorialId) {
    _CustomEvent(EVENT_TUTORIAL_COMPLETE, {{"cid", "TUTO_SE_" + Text(tutorialId)}, {"success", "1"}});
}

void AnalyticsSdkImpl::TrackPlaying(int32_t gameId) {
    _CustomEvent(EVENT_GAME_PLAYING, {{"cid", "PLAYING_" + Text(gameId)}, {"success", "1"}});
}

// Has the same event and "cid" as TrackPlaying but no "success" key; its absence is the only
// difference between the two.
void AnalyticsSdkImpl::TrackPlayingStart(int32_t gameId) {
    _CustomEvent(EVENT_GAME_PLAYING, {{"cid", "PLAYING_" + Text(gameId)}});
}

void AnalyticsSdkImpl::TrackPlayingEnd(int32_t gameId, float score, bool clear) {
    TrackPlayingEnd(gameId, score, clear, static_cast<StringDictionary*>(nullptr));
}

// The three keys are written after the caller's own, so they win over entries of the same name.
// For game 4 not cleared, "cid" is "PLAYING_4" and "success" is "0".
void AnalyticsSdkImpl::TrackPlayingEnd(int32_t gameId, float score, bool clear, StringDictionary* parameters) {
    StringDictionary fresh;
    StringDictionary& params = parameters ? *parameters : fresh;
    params.Set("cid", "PLAYING_" + Text(gameId));
    params.Set("success", clear ? "1" : "0");
    params.Set("score", Culture::FormatFixed(score, 2));
    _CustomEvent(EVENT_GAME_CLEAR, params);
}

void AnalyticsSdkImpl::TrackCustomEvent(const std::string& eventName) { _CustomEvent(eventName, {}); }

// Unlike the forms that add "cid", this one only reads the dictionary, so the caller's copy is not
// changed here.
void AnalyticsSdkImpl::TrackCustomEvent(const std::string& eventName, StringDictionary* parameters) {
    if (parameters) _CustomEvent(eventName, *parameters);
    else _CustomEvent(eventName, {});
}

}  // namespace Tavix
