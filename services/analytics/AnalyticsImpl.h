#pragma once
#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/sdk/analytics/EventParams.h"
#include "services/analytics/StackTrace.h"

namespace Tavix {

// The analytics interface: every operation does nothing here; a back-end overrides what it
// serves. Parameter dictionaries are passed by pointer: null stands for "none given", and a
// given dictionary is changed in place by the operations that add their own keys.
class AnalyticsImpl {
public:
    using StringDictionary = Engine::EventParams;
    using ObjectDictionary = std::map<std::string, std::any>;
    using Options = std::map<std::string, std::string>;

    static constexpr std::string_view EVENT_ERROR_CLIENT = "ERROR_CLIENT";
    // The misspelling is what dashboards and stored reports know.
    static constexpr std::string_view EVENT_ERROR_SEREVR = "ERROR_SEREVR";
    static constexpr std::string_view EVENT_CUSTOM_EXCEPTION = "CUSTOM_EXCEPTION";
    static constexpr std::string_view EVENT_LOGIN = "LOGIN";
    static constexpr std::string_view EVENT_PAGE_VIEW = "PAGE_VIEW";
    static constexpr std::string_view EVENT_PROMOTION_CLICK = "PROMOTION_CLICK";
    static constexpr std::string_view EVENT_PROMOTION_INSTALLED = "PROMOTION_INSTALLED";
    static constexpr std::string_view EVENT_SOCIAL = "SOCIAL";
    static constexpr std::string_view EVENT_WATCH = "WATCH";
    static constexpr std::string_view EVENT_WATCH_COMPLETE = "WATCH_COMPLETE";
    static constexpr std::string_view EVENT_BUY = "BUY";
    static constexpr std::string_view EVENT_BUY_COMPLETE = "BUY_COMPLETE";
    static constexpr std::string_view EVENT_USE = "USE";
    static constexpr std::string_view EVENT_TUTORIAL_COMPLETE = "TUTORIAL_COMPLETE";
    static constexpr std::string_view EVENT_GAME_PLAYING = "GAME_PLAYING";
    static constexpr std::string_view EVENT_GAME_CLEAR = "GAME_CLEAR";

    virtual ~AnalyticsImpl() = default;

    virtual void Init(const Options& /*options*/) {}
    virtual void TrackClientError(const std::string& /*code*/, const std::string& /*where*/, const std::string& /*desc*/) {}
    virtual void TrackServerError(const std::string& /*code*/, const std::string& /*where*/, const std::string& /*desc*/) {}
    virtual void RecordCustomException(const std::string& /*name*/, const std::string& /*reason*/,
                                       const std::string& /*stackTrace*/) {}
    virtual void RecordCustomException(const std::string& /*name*/, const std::string& /*reason*/,
                                       const StackTrace& /*stackTrace*/) {}
    virtual void SetUserId(const std::string& /*uid*/, const std::string& /*name*/) {}
    virtual void TrackLogin(const std::string& /*uid*/, const std::string& /*platformType*/) {}
    virtual void TrackView(const std::string& /*view*/, const std::string& /*extra*/) {}
    virtual void TrackPromotionClickDownload(const std::string& /*appId*/) {}
    virtual void TrackPromotionInstalled(const std::string& /*appId*/) {}
    virtual void TrackSocial(const std::string& /*action*/, int32_t /*amount*/) {}
    virtual void TrackWatchAds(const std::string& /*view*/) {}
    virtual void TrackWatchAds(const std::string& /*view*/, ObjectDictionary* /*parameters*/) {}
    virtual void TrackWatchAds(const std::string& /*view*/, StringDictionary* /*parameters*/) {}
    virtual void TrackWatchAdsComplete(const std::string& /*view*/) {}
    virtual void TrackWatchAdsComplete(const std::string& /*view*/, ObjectDictionary* /*parameters*/) {}
    virtual void TrackWatchAdsComplete(const std::string& /*view*/, StringDictionary* /*parameters*/) {}
    virtual void TrackBuy(const std::string& /*item*/, int32_t /*amount*/, const std::string& /*where*/) {}
    virtual void TrackBuyComplete(const std::string& /*item*/, int32_t /*amount*/, const std::string& /*where*/) {}
    virtual void TrackUse(const std::string& /*item*/, int32_t /*amount*/, const std::string& /*where*/) {}
    virtual void TrackTutorial(int32_t /*tutorialId*/) {}
    virtual void TrackTutorialStart(int32_t /*tutorialId*/) {}
    virtual void TrackTutorialEnd(int32_t /*tutorialId*/) {}
    virtual void TrackPlaying(int32_t /*gameId*/) {}
    virtual void TrackPlayingStart(int32_t /*gameId*/) {}
    virtual void TrackPlayingEnd(int32_t /*gameId*/, float /*score*/, bool /*clear*/) {}
    virtual void TrackPlayingEnd(int32_t /*gameId*/, float /*score*/, bool /*clear*/, ObjectDictionary* /*parameters*/) {}
    virtual void TrackPlayingEnd(int32_t /*gameId*/, float /*score*/, bool /*clear*/, StringDictionary* /*parameters*/) {}
    virtual void TrackCustomEvent(const std::string& /*eventName*/) {}
    virtual void TrackCustomEvent(const std::string& /*eventName*/, ObjectDictionary* /*parameters*/) {}
    virtual void TrackCustomEvent(const std::string& /*eventName*/, StringDictionary* /*parameters*/) {}
};

}  // namespace Tavix
