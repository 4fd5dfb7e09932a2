#include "services/ads/AdServiceNetwork.h"

#include <algorithm>
#include <cctype>

#include "core/time/TimeUtil.h"
#include "core/time/WaitUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/sdk/ads/AdNetwork.h"
#include "engine/sdk/ads/InterstitialAd.h"
#include "engine/sdk/ads/MediationConsent.h"
#include "engine/sdk/ads/RewardedAd.h"
#include "runtime/cipher/ConvertUtil.h"
#include "runtime/device/DeviceUtil.h"

namespace Tavix {
namespace {

float Now() { return Engine::Time::realtimeSinceStartup(); }

// Seconds between looks of a checker with nothing to act on.
constexpr float kIdleLook = 0.25f;

const char* Name(bool isVideo) { return isVideo ? "ShowRewardVideo" : "ShowInterstitial"; }

}  // namespace

AdServiceNetwork::~AdServiceNetwork() {
    // The network's thread may still raise events: silence them before the queues go.
    for (FullScreenSlot* s : {&interstitial, &video}) {
        StopChecker(*s);
        ReleaseAd(*s);
        s->onClose = nullptr;
    }
    if (taskLazyShowBanner) taskLazyShowBanner->Stop();
    DestroyBanner();
}

// --- set-up and consent ---

void AdServiceNetwork::Init(const Options& opts, bool /*checkGDPRConsent*/) {
    options = opts;
    Engine::AdNetwork::SetAppPauseOnShow(true);
    Engine::AdNetwork::Initialize([] {});
    isInited_ = true;
    // Consent is never stored on the player's behalf: until the consent panel records an answer,
    // requests in the consent region ask for non-personalised ads.
    FetchAll();
}

void AdServiceNetwork::SetGDPRConsent(bool confirm) {
    AdServiceImpl::SetGDPRConsent(confirm);
    if (!DeviceUtil::IsGDPRCountry()) return;
    Engine::MediationConsent::SetPartner1Consent(confirm ? "1" : "0", true);
    Engine::MediationConsent::SetPartner2HasUserConsent(confirm);
    Engine::MediationConsent::SetPartner3Consent(confirm);
    Engine::MediationConsent::SetPartner4ConsentMetadata(confirm);
    Engine::MediationConsent::SetPartner5ConsentStatus(confirm ? 1 : 2);
}

Engine::AdRequest AdServiceNetwork::CreateAdRequest() const {
    Engine::AdRequest request;
    if (DeviceUtil::IsGDPRCountry() && !GetGDPRConsent()) request.AddExtra("npa", "1");
    return request;
}

std::string AdServiceNetwork::GetTestDeviceId() {
    if (deviceId.empty()) {
        deviceId = ConvertUtil::MD5Sum(DeviceUtil::GetUniqueIdentifier());
        std::transform(deviceId.begin(), deviceId.end(), deviceId.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    }
    return deviceId;
}

void AdServiceNetwork::OpenTestSuite() { Engine::AdNetwork::OpenTestSuite(); }

// --- banner ---

void AdServiceNetwork::SetFirstBannerDelay(int32_t duration) { bannerAvailableTime = TimeUtil::GetTimeStamp() + duration; }

bool AdServiceNetwork::BannerDelayOver() const {
    return bannerAvailableTime <= 0 || TimeUtil::GetTimeStamp() >= bannerAvailableTime;
}

void AdServiceNetwork::ShowBanner(bool forceReload) {
    if (!isInited_) return;
    if (forceReload) {
        bannerReady = false;
        bannerVisible = false;
        DestroyBanner();
    }
    if (BannerDelayOver()) {
        if (taskLazyShowBanner) taskLazyShowBanner->Stop();
        taskLazyShowBanner = nullptr;
        bannerHidden = false;
        if (banner && bannerReady) {
            banner->Show();
            bannerVisible = true;
        } else {
            CreateBanner();
        }
    } else if (!taskLazyShowBanner) {
        taskLazyShowBanner = std::make_shared<Task>(LazyShowBannerRoutine());
    }
}

TaskRoutine AdServiceNetwork::LazyShowBannerRoutine() {
    // The delay is counted in whole seconds, so a few looks a second are enough.
    while (!BannerDelayOver()) co_yield Engine::WaitRealSeconds(0.25f);
    // Forget this task before showing, so the show does not stop the routine it runs in.
    auto self = std::move(taskLazyShowBanner);
    taskLazyShowBanner = nullptr;
    ShowBanner(true);
}

void AdServiceNetwork::HideBanner(bool forceDestroy) {
    if (!isInited_) return;
    if (taskLazyShowBanner) taskLazyShowBanner->Stop();
    taskLazyShowBanner = nullptr;
    bannerHidden = true;
    if (bannerReady && bannerVisible) {
        bannerVisible = false;
        if (banner) banner->Hide();
    } else if (banner && !bannerReady) {
        banner->Hide();  // still loading: it must not show itself when the load completes
    }
    if (forceDestroy) DestroyBanner();
}

void AdServiceNetwork::CreateBanner() {
    DestroyBanner();
    auto it = options.find("BANNER");
    banner = std::make_unique<Engine::BannerView>(it == options.end() ? std::string() : it->second,
                                                  Engine::BannerView::AdSize::Banner,
                                                  Engine::BannerView::AdPosition::Bottom);
    Engine::AdListener l;
    l.onAdLoaded = [this] {
        bannerReady = true;
        bannerVisible = !bannerHidden;
    };
    l.onAdFailedToLoad = [this] {
        bannerReady = false;
        bannerVisible = false;
    };
    l.onAdOpening = [] {};
    banner->SetListener(std::move(l));
    banner->Load(CreateAdRequest());
}

void AdServiceNetwork::DestroyBanner() {
    if (!banner) return;
    banner->ClearListener();
    banner->Destroy();
    banner.reset();
}

// --- full-screen ads ---

bool AdServiceNetwork::checkerRunning(bool isVideo) const {
    const auto& s = isVideo ? video : interstitial;
    return s.task && s.task->Running();
}

void AdServiceNetwork::ShowInterstitial(Completion onComplete, int32_t timeout) {
    Show(interstitial, std::move(onComplete), timeout);
}

void AdServiceNetwork::ShowRewardVideo(Completion onComplete, int32_t timeout) {
    Show(video, std::move(onComplete), timeout);
}

void AdServiceNetwork::Show(FullScreenSlot& s, Completion onComplete, int32_t timeout) {
    s.loadTimeout = timeout;
    s.isRequestTimeout = false;
    if (!isInited_ || !DeviceUtil::CanUseInternet()) {
        if (onComplete) onComplete(false);
        return;
    }
    // A show still waiting is answered rather than forgotten, so its caller never waits for ever.
    Completion replaced = std::exchange(s.onClose, std::move(onComplete));
    if (!s.onClose) s.onClose = [](bool) {};
    if (s.ad && s.ad->IsLoaded()) {
        if (!checkerRunning(s.isVideo)) {
            Engine::Log::Warning(std::string("[TAVIX::AdServiceNetwork] ++ ") + Name(s.isVideo) + ":: the " +
                                 (s.isVideo ? "video" : "interstitial") + " checker task is missing");
            StartChecker(s);
        }
        ShowAd(s);
    } else {
        s.checkTimeout = true;
        s.loadStartedTime = Now();
        CreateAd(s);
    }
    if (replaced) replaced(false);
}

void AdServiceNetwork::ShowAd(FullScreenSlot& s) {
    s.watchdogAt = Now() + showOpenTimeout;
    s.ad->Show();
}

void AdServiceNetwork::CreateAd(FullScreenSlot& s) {
    ReleaseAd(s);
    auto it = options.find(s.isVideo ? "VIDEO" : "INTERSTITIAL");
    std::string unit = it == options.end() ? std::string() : it->second;
    if (s.isVideo) s.ad = std::make_unique<Engine::RewardedAd>(unit);
    else s.ad = std::make_unique<Engine::InterstitialAd>(unit);
    HookEvents(s);
    s.ad->Load(CreateAdRequest());
    StartChecker(s);
}

void AdServiceNetwork::HookEvents(FullScreenSlot& s) {
    // Raised on the network's thread: each only records.
    FullScreenSlot* slot = &s;
    Engine::AdListener l;
    l.onAdLoaded = [slot] { slot->states.Append(AdState::AdLoaded); };
    l.onAdFailedToLoad = [slot] { slot->states.Append(AdState::AdFailedToLoad); };
    if (s.isVideo) {
        l.onAdOpening = [slot] { slot->states.Append(AdState::AdOpening); };
        l.onAdFailedToShow = [slot] { slot->states.Append(AdState::AdFailedToShow); };
        l.onUserEarnedReward = [slot] { slot->completed = true; };
        l.onAdClosed = [slot] { slot->states.Append(slot->completed ? AdState::AdClosed : AdState::AdWaitReward); };
    } else {
        l.onAdOpening = [slot] {
            slot->completed = true;
            slot->states.Append(AdState::AdOpening);
        };
        l.onAdClosed = [slot] { slot->states.Append(slot->completed ? AdState::AdClosed : AdState::AdFailedToShow); };
    }
    s.ad->SetListener(std::move(l));
}

void AdServiceNetwork::StartChecker(FullScreenSlot& s) {
    StopChecker(s);
    s.states.Reset();
    s.task = std::make_shared<Task>(CheckRoutine(s));
}

void AdServiceNetwork::StopChecker(FullScreenSlot& s) {
    if (s.task) s.task->Stop();
    s.task = nullptr;
    s.states.Reset();
    s.completed = false;
    s.watchdogAt = -1;
    if (s.isVideo) {
        if (videoRewardTask) videoRewardTask->Stop();
        videoRewardTask = nullptr;
    }
}

void AdServiceNetwork::ReleaseAd(FullScreenSlot& s) {
    if (!s.ad) return;
    s.ad->ClearListener();
    s.ad.reset();  // destroys the ad and closes a view still open
}

void AdServiceNetwork::Finish(FullScreenSlot& s, bool result) {
    Completion done = std::exchange(s.onClose, nullptr);
    StopChecker(s);
    ReleaseAd(s);
    if (!done) return;
    // A finished show preloads the next ad; the preload starts before the caller hears the result
    // so a show made from inside the completion is never dropped by it.
    Fetch(s);
    done(result);
}

void AdServiceNetwork::Fetch(FullScreenSlot& s) {
    if (!isInited_ || !DeviceUtil::CanUseInternet()) return;
    // A show still waiting is answered false instead of being dropped.
    Completion dropped = std::exchange(s.onClose, nullptr);
    if (!s.ad || !s.ad->IsLoaded()) CreateAd(s);
    if (dropped) dropped(false);
}

void AdServiceNetwork::Cancel(FullScreenSlot& s) {
    s.onClose = nullptr;  // the caller gave up: it hears nothing
    StopChecker(s);
    ReleaseAd(s);
    Fetch(s);
}

TaskRoutine AdServiceNetwork::CheckRoutine(FullScreenSlot& s) {
    co_yield WaitUtil::waitForEndOfFrame();
    while (true) {
        if (auto state = s.states.PopFront()) {
            s.checkTimeout = false;
            ++s.handled;
            switch (*state) {
                case AdState::AdLoaded:
                    if (s.onClose) ShowAd(s);
                    break;
                case AdState::AdOpening:
                    if (s.onClose) s.watchdogAt = Now() + showCloseTimeout;
                    break;
                case AdState::AdWaitReward:
                    if (s.isVideo) StartRewardWait();
                    break;
                case AdState::AdFailedToLoad:
                case AdState::AdFailedToShow:
                    Finish(s, false);
                    co_return;
                case AdState::AdClosed:
                    Finish(s, true);
                    co_return;
                default:
                    break;
            }
        } else if (s.checkTimeout && Now() - s.loadStartedTime >= static_cast<float>(s.loadTimeout)) {
            s.isRequestTimeout = true;
            s.checkTimeout = false;
            Finish(s, false);
            co_return;
        } else if (s.onClose && s.watchdogAt >= 0 && Now() >= s.watchdogAt) {
            Engine::Log::Warning(std::string("[TAVIX::AdServiceNetwork] ++ ") + Name(s.isVideo) +
                                 ":: the ad did not open or close in time");
            // A video whose reward was earned pays it even when its view never reports the close.
            Finish(s, s.isVideo && s.completed);
            co_return;
        }
        if (s.states.size() == 0 && !s.onClose && !s.checkTimeout) {
            // Nothing to act on (a preloaded ad waiting for a show): look less often so the frame
            // loop can rest; an event wakes the loop and is taken within a moment.
            co_yield Engine::WaitRealSeconds(kIdleLook);
        }
        co_yield WaitUtil::waitForEndOfFrame();
    }
}

void AdServiceNetwork::StartRewardWait() {
    if (videoRewardTask) videoRewardTask->Stop();
    videoRewardTask = std::make_shared<Task>(RewardWaitRoutine());
}

TaskRoutine AdServiceNetwork::RewardWaitRoutine() {
    // The reward may be reported a moment after the close.
    for (int i = 0; i < 5; ++i) {
        co_yield WaitUtil::waitForMilliseconds100RT();
        if (video.completed) {
            video.states.Append(AdState::AdClosed);
            co_return;
        }
    }
    video.states.Append(AdState::AdFailedToShow);
}

}  // namespace Tavix
