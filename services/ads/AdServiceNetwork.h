#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/sdk/ads/AdRequest.h"
#include "engine/sdk/ads/BannerView.h"
#include "engine/sdk/ads/FullScreenAd.h"
#include "runtime/tasks/Task.h"
#include "runtime/tasks/TaskRoutine.h"
#include "services/ads/AdServiceImpl.h"
#include "services/ads/AdStateQueue.h"

namespace Tavix {

// The ad back-end over the ad network. The network's events only append a state to the ad kind's
// queue (or set a flag); a checker task takes one state off the queue at the end of every frame
// and acts on it on the main thread, where every caller's completion runs.
class AdServiceNetwork : public AdServiceImpl {
public:
    AdServiceNetwork() = default;
    ~AdServiceNetwork() override;

    bool isInited() const override { return isInited_; }
    void isInited(bool on) override { isInited_ = on; }
    void SetGDPRConsent(bool confirm) override;
    void Init(const Options& options, bool checkGDPRConsent) override;
    bool isVisibleBanner() const override { return bannerReady && bannerVisible; }
    void SetFirstBannerDelay(int32_t duration) override;
    void ShowBanner(bool forceReload) override;
    void HideBanner(bool forceDestroy) override;
    bool isRequestInterstitialTimeout() const override { return interstitial.isRequestTimeout; }
    void isRequestInterstitialTimeout(bool on) override { interstitial.isRequestTimeout = on; }
    void ShowInterstitial(Completion onComplete, int32_t timeout) override;
    void CancelInterstitial() override { Cancel(interstitial); }
    void FetchInterstitial() override { Fetch(interstitial); }
    bool isRequestVideoTimeout() const override { return video.isRequestTimeout; }
    void isRequestVideoTimeout(bool on) override { video.isRequestTimeout = on; }
    void ShowRewardVideo(Completion onComplete, int32_t timeout) override;
    void CancelRewardVideo() override { Cancel(video); }
    void FetchRewardVideo() override { Fetch(video); }
    void OpenTestSuite() override;

    // A new request; in the consent region without consent it asks for non-personalised ads.
    Engine::AdRequest CreateAdRequest() const;
    // Upper-case hexadecimal MD5 of the device's id, worked out once.
    std::string GetTestDeviceId();

    // A show that never opens, or opens and never closes, ends with false after these many
    // seconds of real time, so no wait panel stays for ever.
    float showOpenTimeout = 10.0f;
    float showCloseTimeout = 120.0f;

    // What the checkers are working on (tests and the developer screens read it).
    Engine::FullScreenAd* interstitialAd() const { return interstitial.ad.get(); }
    Engine::FullScreenAd* videoAd() const { return video.ad.get(); }
    Engine::BannerView* bannerView() const { return banner.get(); }
    size_t pendingStates(bool isVideo) const { return (isVideo ? video : interstitial).states.size(); }
    int handledStates(bool isVideo) const { return (isVideo ? video : interstitial).handled; }
    bool checkerRunning(bool isVideo) const;
    bool bannerWaiting() const { return taskLazyShowBanner != nullptr; }

    Options options;

private:
    // One full-screen ad kind: its ad, its checker and the queue the checker drains. The
    // interstitial and the rewarded video follow the same scheme.
    struct FullScreenSlot {
        explicit FullScreenSlot(bool video) : isVideo(video) {}
        const bool isVideo;
        std::shared_ptr<Task> task;
        AdStateQueue states;
        std::atomic<bool> completed{false};  // interstitial opened / video reward earned
        Completion onClose;
        std::unique_ptr<Engine::FullScreenAd> ad;
        bool checkTimeout = false;
        int32_t loadTimeout = 0;
        float loadStartedTime = 0;
        bool isRequestTimeout = false;
        float watchdogAt = -1;  // real time at which a show in progress gives up
        int handled = 0;
    };

    void Show(FullScreenSlot& s, Completion onComplete, int32_t timeout);
    void Fetch(FullScreenSlot& s);
    void Cancel(FullScreenSlot& s);
    void CreateAd(FullScreenSlot& s);
    void ShowAd(FullScreenSlot& s);
    void StartChecker(FullScreenSlot& s);
    void StopChecker(FullScreenSlot& s);
    void ReleaseAd(FullScreenSlot& s);
    void Finish(FullScreenSlot& s, bool result);
    TaskRoutine CheckRoutine(FullScreenSlot& s);
    TaskRoutine RewardWaitRoutine();
    void StartRewardWait();
    void HookEvents(FullScreenSlot& s);

    void CreateBanner();
    void DestroyBanner();
    bool BannerDelayOver() const;
    TaskRoutine LazyShowBannerRoutine();

    bool isInited_ = false;
    std::string deviceId;
    std::atomic<bool> bannerReady{false};
    std::atomic<bool> bannerVisible{false};
    // HideBanner came after the last show: a banner that loads meanwhile stays hidden.
    std::atomic<bool> bannerHidden{false};
    std::unique_ptr<Engine::BannerView> banner;
    int32_t bannerAvailableTime = 0;
    std::shared_ptr<Task> taskLazyShowBanner;
    FullScreenSlot interstitial{false};
    FullScreenSlot video{true};
    std::shared_ptr<Task> videoRewardTask;
};

}  // namespace Tavix
