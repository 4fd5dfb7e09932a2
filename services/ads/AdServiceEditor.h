#pragma once
#include <cstdint>
#include <memory>

#include "runtime/tasks/Task.h"
#include "runtime/tasks/TaskRoutine.h"
#include "services/ads/AdServiceImpl.h"

namespace Tavix {

// A back-end that pretends to show ads without any network: every show succeeds after half a
// second of real time. Kept for development builds; the game's start-up uses AdServiceNetwork.
class AdServiceEditor : public AdServiceImpl {
public:
    ~AdServiceEditor() override;

    bool isInited() const override { return isInited_; }
    void isInited(bool on) override { isInited_ = on; }
    void Init(const Options& options, bool checkGDPRConsent) override;
    bool isVisibleBanner() const override { return bannerVisible; }
    void SetFirstBannerDelay(int32_t duration) override;
    void ShowBanner(bool forceReload) override;
    void HideBanner(bool forceDestroy) override;
    void ShowInterstitial(Completion onComplete, int32_t timeout) override;
    void ShowRewardVideo(Completion onComplete, int32_t timeout) override;

    Options options;

private:
    void Pretend(Completion onComplete);
    bool DelayOver() const;
    TaskRoutine LazyShowBannerRoutine();

    bool isInited_ = false;
    bool bannerVisible = false;
    int32_t bannerAvailableTime = 0;
    std::shared_ptr<Task> taskLazyShowBanner;
    std::shared_ptr<Task> pendingShow;
};

}  // namespace Tavix
