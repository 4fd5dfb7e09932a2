#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/singletons/SingletonMB.h"
#include "services/ads/AdServiceImpl.h"
#include "services/ads/AdState.h"

namespace Tavix {

// The game's one entry to ads: banner, interstitial, rewarded video and ad consent. Every call
// goes to the back-end made by Init; before that, queries answer false, shows complete with false
// at once and the rest does nothing. Main thread only.
class AdControl : public SingletonMB<AdControl> {
public:
    using AdState = Tavix::AdState;
    using Completion = AdServiceImpl::Completion;

    AdControl();
    ~AdControl() override;

    // Makes the network back-end and starts it.
    void Init(const AdServiceImpl::Options& options, bool checkGDPRConsent);

    bool available() const { return impl && impl->available(); }
    bool isInited() const { return impl && impl->isInited(); }
    bool GetGDPRConsent() const { return impl && impl->GetGDPRConsent(); }
    void SetGDPRConsent(bool confirm);
    bool isVisibleBanner() const { return impl && impl->isVisibleBanner(); }
    void SetFirstBannerDelay(int32_t duration);
    void ShowBanner(bool forceReload = false);
    void HideBanner(bool forceDestroy = false);
    bool isRequestInterstitialTimeout() const { return impl && impl->isRequestInterstitialTimeout(); }
    void ShowInterstitial(Completion onComplete, int32_t timeout);
    void CancelInterstitial();
    void FetchInterstitial();
    bool isRequestVideoTimeout() const { return impl && impl->isRequestVideoTimeout(); }
    void ShowRewardVideo(Completion onComplete, int32_t timeout);
    void CancelRewardVideo();
    void FetchRewardVideo();
    void FetchAll();
    void OpenTestSuite();

    std::unique_ptr<AdServiceImpl> impl;
};

}  // namespace Tavix
