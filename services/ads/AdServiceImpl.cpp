/*
 * Stores the player's consent and supplies the defaults for whatever a back-end does not override.
 * available and FetchAll are not virtual themselves but call virtual methods, so they follow the
 * derived class.
 */
#include "services/ads/AdServiceImpl.h"

#include "runtime/device/DeviceUtil.h"
#include "runtime/storage/EncryptedPlayerPrefs.h"

namespace Tavix {

bool AdServiceImpl::available() const { return isInited() && DeviceUtil::CanUseInternet(); }

// An override has to call this version, as AdServiceNetwork does, or GetGDPRConsent will not see
// the answer.
void AdServiceImpl::SetGDPRConsent(bool confirm) { EncryptedPlayerPrefs::SetInt(PF_KEY_GDPR_CONSENT, confirm ? 1 : 0); }

bool AdServiceImpl::GetGDPRConsent() const { return EncryptedPlayerPrefs::GetInt(PF_KEY_GDPR_CONSENT, 0) == 1; }

void AdServiceImpl::Init(const Options&, bool) {}
void AdServiceImpl::SetFirstBannerDelay(int32_t) {}
void AdServiceImpl::ShowBanner(bool) {}
void AdServiceImpl::HideBanner(bool) {}

void AdServiceImpl::ShowInterstitial(Completion onComplete, int32_t) {
    if (onComplete) onComplete(false);
}

void AdServiceImpl::ShowRewardVideo(Completion onComplete, int32_t) {
    if (onComplete) onComplete(false);
}

void AdServiceImpl::FetchAll() {
    FetchInterstitial();
    FetchRewardVideo();
}

}  // namespace Tavix
