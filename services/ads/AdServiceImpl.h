#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace Tavix {

// The ad back-end behind AdControl. The base answers as a service that has no ads: queries are
// false, shows complete with false at once, the rest does nothing; consent is stored here.
class AdServiceImpl {
public:
    using Options = std::map<std::string, std::string>;
    using Completion = std::function<void(bool)>;

    static constexpr const char* PF_KEY_GDPR_CONSENT = "_GDPR_CONSENT";

    virtual ~AdServiceImpl() = default;

    // Initialised, and the network is reachable.
    bool available() const;
    virtual bool isInited() const { return false; }
    virtual void isInited(bool) {}
    virtual void SetGDPRConsent(bool confirm);
    virtual void Init(const Options& options, bool checkGDPRConsent);
    virtual bool isVisibleBanner() const { return false; }
    virtual void SetFirstBannerDelay(int32_t duration);
    virtual void ShowBanner(bool forceReload);
    virtual void HideBanner(bool forceDestroy);
    virtual bool isRequestInterstitialTimeout() const { return false; }
    virtual void isRequestInterstitialTimeout(bool) {}
    virtual void ShowInterstitial(Completion onComplete, int32_t timeout);
    virtual void CancelInterstitial() {}
    virtual void FetchInterstitial() {}
    virtual bool isRequestVideoTimeout() const { return false; }
    virtual void isRequestVideoTimeout(bool) {}
    virtual void ShowRewardVideo(Completion onComplete, int32_t timeout);
    virtual void CancelRewardVideo() {}
    virtual void FetchRewardVideo() {}
    void FetchAll();
    virtual void OpenTestSuite() {}

    // True only when the player agreed: a missing or damaged value is no consent.
    bool GetGDPRConsent() const;
};

}  // namespace Tavix
