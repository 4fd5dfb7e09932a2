/*
 * Passes the game's ad calls to the back-end held in impl. Init creates it, so Init has to come
 * first for a call to have an effect. Without it the two shows still answer their caller, who may
 * be waiting for the result.
 */
#include "services/ads/AdControl.h"

#include "services/ads/AdServiceNetwork.h"

namespace Tavix {

AdControl::AdControl() = default;
AdControl::~AdControl() = default;

// Assigning impl destroys the back-end of an earlier Init.
void AdControl::Init(const AdServiceImpl::Options& options, bool checkGDPRConsent) {
    impl = std::make_unique<AdServiceNetwork>();
    impl->Init(options, checkGDPRConsent);
}

// An answer given before Init is not stored, so it has to be given again afterwards.
void AdControl::SetGDPRConsent(bool confirm) {
    if (impl) impl->SetGDPRConsent(confirm);
}
void AdControl::SetFirstBannerDelay(int32_t duration) {
    if (impl) impl->SetFirstBannerDelay(duration);
}
void AdControl::ShowBanner(bool forceReload) {
    if (impl) impl->ShowBanner(forceReload);
}
void AdControl::HideBanner(bool forceDestroy) {
    if (impl) impl->HideBanner(forceDestroy);
}

void AdControl::ShowInterstitial(Completion onComplete, int32_t timeout) {
    // onComplete is moved from in this branch alone, so the else branch can still call it.
    if (impl) impl->ShowInterstitial(std::move(onComplete), timeout);
    else if (onComplete) onComplete(false);
}

void AdControl::ShowRewardVideo(Completion onComplete, int32_t timeout) {
    if (impl) impl->ShowRewardVideo(std::move(onComplete), timeout);
    else if (onComplete) onComplete(false);
}

void AdControl::CancelInterstitial() {
    if (impl) impl->CancelInterstitial();
}
void AdControl::FetchInterstitial() {
    if (impl) impl->FetchInterstitial();
}
void AdControl::CancelRewardVideo() {
    if (impl) impl->CancelRewardVideo();
}
void AdControl::FetchRewardVideo() {
    if (impl) impl->FetchRewardVideo();
}
void AdControl::FetchAll() {
    if (impl) impl->FetchAll();
}
void AdControl::OpenTestSuite() {
    if (impl) impl->OpenTestSuite();
}

}  // namespace Tavix
