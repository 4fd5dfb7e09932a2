/*
 * Static calls pass through here to one AnalyticsSdkImpl, which turns them into SDK events, error
 * reports or settings. Most go through the AnalyticsImpl interface; the location consent call
 * needs the concrete type. Init has a second job: it sets up the back-end, then routes failures
 * reported by the file hook into RecordCustomException and replays those kept earlier. The shared
 * state is the back-end itself and the hook's kept list.
 */
#include "services/analytics/AnalyticControl.h"

#include "runtime/files/AnalyticControlHook.h"
#include "services/analytics/AnalyticsSdkImpl.h"

namespace Tavix {
namespace {

// A function-local static is built on the first call, and the language makes that construction
// safe when several threads arrive together. Its constructor also prepares the trace patterns, so
// the first analytics call bears that cost.
AnalyticsSdkImpl& Backend() {
    static AnalyticsSdkImpl backend;
    return backend;
}

}  // namespace

AnalyticsImpl& AnalyticControl::impl() { return Backend(); }

// The back-end comes first: when the options hold no API_KEY it throws, so the hook is not
// installed and the kept failures stay where they are for a later attempt.
void AnalyticControl::Init(const Options& options) {
    impl().Init(options);
    // The lambda captures nothing and calls a static method, so it has no lifetime to look after.
    // The trace is a string here, which selects the string overload.
    AnalyticControlHook::Install([](const std::string& name, const std::string& reason, const std::string& trace) {
        RecordCustomException(name, reason, trace);
    });
    // Failures caught before set-up were kept by the hook; they go out now, in order.
    auto kept = AnalyticControlHook::kept();
    // `auto` made `kept` a separate copy, so clearing the hook's list does not disturb the loop
    // below. Clearing also means a second Init does not send the same failures again.
    AnalyticControlHook::ClearKept();
    for (const auto& r : kept) RecordCustomException(r.name, r.reason, r.stackTrace);
}

void AnalyticControl::TrackClientError(const std::string& code, const std::string& where, const std::string& desc) {
    impl().TrackClientError(code, where, desc);
}
void AnalyticControl::TrackServerError(const std::string& code, const std::string& where, const std::string& desc) {
    impl().TrackServerError(code, where, desc);
}
void AnalyticControl::RecordCustomException(const std::string& name, const std::string& reason,
                                            const std::string& stackTrace) {
    impl().RecordCustomException(name, reason, stackTrace);
}
void AnalyticControl::RecordCustomException(const std::string& name, const std::string& reason,
                                            const StackTrace& stackTrace) {
    impl().RecordCustomException(name, reason, stackTrace);
}
// The back-end passes on the uid alone; the name is accepted but not used.
void AnalyticControl::SetUserId(const std::string& uid, const std::string& name) { impl().SetUserId(uid, name); }
void AnalyticControl::TrackLogin(const std::string& uid, const std::string& platformType) {
    impl().TrackLogin(uid, platformType);
}
void AnalyticControl::TrackView(const std::string& view, const std::string& extra) { impl().TrackView(view, extra); }
void AnalyticControl::TrackPromotionClickDownload(const std::string& appId) { impl().TrackPromotionClickDownload(appId); }
void AnalyticControl::TrackPromotionInstalled(const std::string& appId) { impl().TrackPromotionInstalled(appId); }
void AnalyticControl::TrackSocial(const std::string& action, int32_t amount) { impl().TrackSocial(action, amount); }
void AnalyticControl::TrackWatchAds(const std::string& view) { impl().TrackWatchAds(view); }
// AnalyticsSdkImpl does not override the object-dictionary form, so this call ends in the empty
// base method: no event is sent and the dictionary stays as it was. The same holds for the other
// ObjectDictionary overloads below.
void AnalyticControl::TrackWatchAds(const std::string& view, ObjectDictionary* parameters) {
    impl().TrackWatchAds(view, parameters);
}
// The back-end writes "cid" into a non-null dictionary, so the caller sees that key after the
// call.
void AnalyticControl::TrackWatchAds(const std::string& view, StringDictionary* parameters) {
    impl().TrackWatchAds(view, parameters);
}
void AnalyticControl::TrackWatchAdsComplete(const std::string& view) { impl().TrackWatchAdsComplete(view); }
void AnalyticControl::TrackWatchAdsComplete(const std::string& view, ObjectDictionary* parameters) {
    impl().TrackWatchAdsComplete(view, parameters);
}
void AnalyticControl::TrackWatchAdsComplete(const std::string& view, StringDictionary* parameters) {
    impl().TrackWatchAdsComplete(view, parameters);
}
void AnalyticControl::TrackBuy(const std::string& item, int32_t amount, const std::string& where) {
    impl().TrackBuy(item, amount, where);
}
void AnalyticControl::TrackBuyComplete(const std::string& item, int32_t amount, const std::string& where) {
    impl().TrackBuyComplete(item, amount, where);
}
void AnalyticControl::TrackUse(const std::string& item, int32_t amount, const std::string& where) {
    impl().TrackUse(item, amount, where);
}
void AnalyticControl::TrackTutorial(int32_t tutorialId) { impl().TrackTutorial(tutorialId); }
void AnalyticControl::TrackTutorialStart(int32_t tutorialId) { impl().TrackTutorialStart(tutorialId); }
void AnalyticControl::TrackTutorialEnd(int32_t tutorialId) { impl().TrackTutorialEnd(tutorialId); }
void AnalyticControl::TrackPlaying(int32_t gameId) { impl().TrackPlaying(gameId); }
void AnalyticControl::TrackPlayingStart(int32_t gameId) { impl().TrackPlayingStart(gameId); }
void AnalyticControl::TrackPlayingEnd(int32_t gameId, float score, bool clear) {
    impl().TrackPlayingEnd(gameId, score, clear);
}
void AnalyticControl::TrackPlayingEnd(int32_t gameId, float score, bool clear, ObjectDictionary* parameters) {
    impl().TrackPlayingEnd(gameId, score, clear, parameters);
}
// A non-null dictionary comes back with "cid", "success" and "score" set, replacing values the
// caller had under those keys.
void AnalyticControl::TrackPlayingEnd(int32_t gameId, float score, bool clear, StringDictionary* parameters) {
    impl().TrackPlayingEnd(gameId, score, clear, parameters);
}
void AnalyticControl::TrackCustomEvent(const std::string& eventName) { impl().TrackCustomEvent(eventName); }
void AnalyticControl::TrackCustomEvent(const std::string& eventName, ObjectDictionary* parameters) {
    impl().TrackCustomEvent(eventName, parameters);
}
void AnalyticControl::TrackCustomEvent(const std::string& eventName, StringDictionary* parameters) {
    impl().TrackCustomEvent(eventName, parameters);
}

// Uses Backend() rather than impl() because AnalyticsImpl has no such operation.
void AnalyticControl::ApplyLocationConsent() { Backend().ApplyLocationConsent(); }

}  // namespace Tavix
