/*
 * Declares a static front for analytics, so callers need neither an instance nor the concrete
 * back-end type. Calls take the interface's own dictionary and option types and are forwarded to
 * the object behind impl(). Init should run before events are tracked, since it is what hands the
 * API key to the SDK; ApplyLocationConsent is for later changes of consent.
 */
#pragma once
#include <string>

#include "services/analytics/AnalyticsImpl.h"

namespace Tavix {

// The one entry to analytics: each operation goes unchanged to the back-end, made on first use
// and kept for the process.
class AnalyticControl final {
public:
    // The class has static members only, so creating an object of it is ruled out.
    AnalyticControl() = delete;

    using StringDictionary = AnalyticsImpl::StringDictionary;
    using ObjectDictionary = AnalyticsImpl::ObjectDictionary;
    using Options = AnalyticsImpl::Options;

    // Gives the interface, not the concrete class; calling it creates the back-end if needed but
    // does not initialise it.
    static AnalyticsImpl& impl();

    // Also connects the file layers' failure reports to analytics and sends the ones they kept
    // while analytics was not yet set up.
    static void Init(const Options& options);
    static void TrackClientError(const std::string& code, const std::string& where, const std::string& desc);
    static void TrackServerError(const std::string& code, const std::string& where, const std::string& desc);
    static void RecordCustomException(const std::string& name, const std::string& reason, const std::string& stackTrace);
    // The trace object is turned into text and then follows the same path as the string overload.
    static void RecordCustomException(const std::string& name, const std::string& reason, const StackTrace& stackTrace);
    static void SetUserId(const std::string& uid, const std::string& name);
    static void TrackLogin(const std::string& uid, const std::string& platformType);
    static void TrackView(const std::string& view, const std::string& extra);
    static void TrackPromotionClickDownload(const std::string& appId);
    static void TrackPromotionInstalled(const std::string& appId);
    static void TrackSocial(const std::string& action, int32_t amount);
    static void TrackWatchAds(const std::string& view);
    // With both pointer overloads present, a bare nullptr as second argument is ambiguous and does
    // not compile. Cast it to the wanted dictionary type, or use the overload without parameters.
    static void TrackWatchAds(const std::string& view, ObjectDictionary* parameters);
    static void TrackWatchAds(const std::string& view, StringDictionary* parameters);
    static void TrackWatchAdsComplete(const std::string& view);
    static void TrackWatchAdsComplete(const std::string& view, ObjectDictionary* parameters);
    static void TrackWatchAdsComplete(const std::string& view, StringDictionary* parameters);
    static void TrackBuy(const std::string& item, int32_t amount, const std::string& where);
    static void TrackBuyComplete(const std::string& item, int32_t amount, const std::string& where);
    static void TrackUse(const std::string& item, int32_t amount, const std::string& where);
    static void TrackTutorial(int32_t tutorialId);
    // Start and end share one event name and one "cid"; "success" tells them apart, "0" for start
    // and "1" for end.
    static void TrackTutorialStart(int32_t tutorialId);
    static void TrackTutorialEnd(int32_t tutorialId);
    static void TrackPlaying(int32_t gameId);
    static void TrackPlayingStart(int32_t gameId);
    // `clear` false still sends the GAME_CLEAR event, with "success" set to "0".
    static void TrackPlayingEnd(int32_t gameId, float score, bool clear);
    static void TrackPlayingEnd(int32_t gameId, float score, bool clear, ObjectDictionary* parameters);
    static void TrackPlayingEnd(int32_t gameId, float score, bool clear, StringDictionary* parameters);
    static void TrackCustomEvent(const std::string& eventName);
    static void TrackCustomEvent(const std::string& eventName, ObjectDictionary* parameters);
    // The dictionary is sent as given, with no key added; null sends the event without parameters.
    static void TrackCustomEvent(const std::string& eventName, StringDictionary* parameters);

    // Location reporting follows the player's ad consent: call after the consent changes.
    static void ApplyLocationConsent();
};

}  // namespace Tavix
