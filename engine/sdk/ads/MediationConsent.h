#pragma once
#include <mutex>
#include <string>

namespace Engine {

// The consent setters of the network's five mediation partners, each in the form that partner
// takes it. The stand-in keeps what it was told so the test suite and tests can read it back.
class MediationConsent final {
public:
    MediationConsent() = delete;

    struct Values {
        std::string partner1Consent;  // "1" agreed, "0" not, empty: never told
        bool partner1GdprApplies = false;
        int partner2HasUserConsent = -1;  // -1 never told, else 0 or 1
        int partner3Consent = -1;
        int partner4ConsentMetadata = -1;
        int partner5ConsentStatus = 0;  // 0 never told, 1 agreed, 2 refused
    };

    static void SetPartner1Consent(const std::string& consent, bool gdprApplies);
    static void SetPartner2HasUserConsent(bool consent);
    static void SetPartner3Consent(bool consent);
    static void SetPartner4ConsentMetadata(bool consent);
    static void SetPartner5ConsentStatus(int status);
    static Values Get();
    static void Reset();

private:
    static std::mutex& Mutex();
    static Values& Stored();
};

}  // namespace Engine
