#pragma once
#include <memory>
#include <string>

#include "services/analytics/AnalyticsCollector.h"
#include "services/analytics/AnalyticsImpl.h"

namespace Tavix {

// The analytics back-end over the engine's analytics SDK: each operation becomes one named
// event, error report or user-id call. The object-parameter forms stay no-ops.
class AnalyticsSdkImpl : public AnalyticsImpl {
public:
    static constexpr std::string_view OPTION_API_KEY = "API_KEY";
    // The ad-consent flag the player sets; location is reported only with consent.
    static constexpr std::string_view PF_KEY_GDPR_CONSENT = "_GDPR_CONSENT";

    AnalyticsSdkImpl();
    ~AnalyticsSdkImpl() override;

    using AnalyticsImpl::RecordCustomException;
    using AnalyticsImpl::TrackCustomEvent;
    using AnalyticsImpl::TrackPlayingEnd;
    using AnalyticsImpl::TrackWatchAds;
    using AnalyticsImpl::TrackWatchAdsComplete;

    // Throws ArgumentException when the options hold no "API_KEY". Starts uploading to the
    // collector of the analytics settings when one is set.
    void Init(const Options& options) override;
    void TrackClientError(const std::string& code, const std::string& where, const std::string& desc) override;
    void TrackServerError(const std::string& code, const std::string& where, const std::string& desc) override;
    void RecordCustomException(const std::string& name, const std::string& reason,
                               const std::string& stackTrace) override;
    void RecordCustomException(const std::string& name, const std::string& reason,
                               const StackTrace& stackTrace) override;
    void SetUserId(const std::string& uid, const std::string& name) override;
    void TrackLogin(const std::string& uid, const std::string& platformType) override;
    void TrackView(const std::string& view, const std::string& extra) override;
    void TrackPromotionClickDownload(const std::string& appId) override;
    void TrackPromotionInstalled(const std::string& appId) override;
    void TrackSocial(const std::string& action, int32_t amount) override;
    void TrackWatchAds(const std::string& view) override;
    void TrackWatchAds(const std::string& view, StringDictionary* parameters) override;
    void TrackWatchAdsComplete(const std::string& view) override;
    void TrackWatchAdsComplete(const std::string& view, StringDictionary* parameters) override;
    void TrackBuy(const std::string& item, int32_t amount, const std::string& where) override;
    void TrackBuyComplete(const std::string& item, int32_t amount, const std::string& where) override;
    void TrackUse(const std::string& item, int32_t amount, const std::string& where) override;
    void TrackTutorial(int32_t tutorialId) override;
    void TrackTutorialStart(int32_t tutorialId) override;
    void TrackTutorialEnd(int32_t tutorialId) override;
    void TrackPlaying(int32_t gameId) override;
    void TrackPlayingStart(int32_t gameId) override;
    void TrackPlayingEnd(int32_t gameId, float score, bool clear) override;
    void TrackPlayingEnd(int32_t gameId, float score, bool clear, StringDictionary* parameters) override;
    void TrackCustomEvent(const std::string& eventName) override;
    void TrackCustomEvent(const std::string& eventName, StringDictionary* parameters) override;

    bool CanLogging() const { return true; }
    // Location is reported outside the consent region, and inside it only once the player agreed.
    static bool LocationAllowed();
    // Re-reads the player's consent and switches location reporting to match.
    void ApplyLocationConsent();

    // Null while no collector is set.
    AnalyticsCollector* collector() const { return collector_.get(); }

private:
    void StartCollector(const std::string& apiKey);
    void StopCollector();
    void _CustomEvent(std::string_view eventName, const StringDictionary& parameters);
    void ReportError(std::string_view errorId, const std::string& code, const std::string& where,
                     const std::string& desc);
    // The caller's dictionary (or a new one) with "cid" set, replacing one already there.
    void SendWithCid(std::string_view eventName, const std::string& cid, StringDictionary* parameters);
    void TrackItem(std::string_view eventName, const std::string& item, int32_t amount, const std::string& where,
                   bool withSuccess);

    std::unique_ptr<AnalyticsCollector> collector_;
};

}  // namespace Tavix
