/*
 * Keeps the last consent answer given for each partner in one process-wide record. The setters,
 * Get and Reset all take the same mutex, and Get returns a copy, so a caller can read its values
 * after the lock is gone while setters go on.
 */
#include "engine/sdk/ads/MediationConsent.h"

namespace Engine {

std::mutex& MediationConsent::Mutex() {
    static std::mutex m;
    return m;
}

MediationConsent::Values& MediationConsent::Stored() {
    static Values v;
    return v;
}

void MediationConsent::SetPartner1Consent(const std::string& consent, bool gdprApplies) {
    std::lock_guard lock(Mutex());
    // Both fields change under one lock, so Get cannot pair a new consent with an old flag.
    Stored().partner1Consent = consent;
    Stored().partner1GdprApplies = gdprApplies;
}

void MediationConsent::SetPartner2HasUserConsent(bool consent) {
    std::lock_guard lock(Mutex());
    Stored().partner2HasUserConsent = consent ? 1 : 0;
}

void MediationConsent::SetPartner3Consent(bool consent) {
    std::lock_guard lock(Mutex());
    Stored().partner3Consent = consent ? 1 : 0;
}

void MediationConsent::SetPartner4ConsentMetadata(bool consent) {
    std::lock_guard lock(Mutex());
    Stored().partner4ConsentMetadata = consent ? 1 : 0;
}

void MediationConsent::SetPartner5ConsentStatus(int status) {
    std::lock_guard lock(Mutex());
    Stored().partner5ConsentStatus = status;
}

MediationConsent::Values MediationConsent::Get() {
    std::lock_guard lock(Mutex());
    return Stored();
}

void MediationConsent::Reset() {
    std::lock_guard lock(Mutex());
    Stored() = Values{};
}

}  // namespace Engine
