#pragma once
#include <functional>
#include <memory>
#include <string>

namespace Tavix {

// Where the platform's advertising id comes from. A platform answers on the main thread with the
// id, whether ad tracking is enabled, and an error text.
class AdvertisingIdProvider {
public:
    using Answer = std::function<void(const std::string& advertisingId, bool trackingEnabled, const std::string& error)>;

    virtual ~AdvertisingIdProvider() = default;
    // Starts a request; false when this platform cannot take one (then `answer` is never called).
    virtual bool Request(Answer answer) = 0;

    // The provider in use; the desktop one unless another is installed (null goes back to it).
    static AdvertisingIdProvider& current();
    static void current(std::shared_ptr<AdvertisingIdProvider> provider);
};

// Desktops have no advertising ids: every request is refused.
class DesktopAdvertisingIdProvider final : public AdvertisingIdProvider {
public:
    bool Request(Answer) override { return false; }
};

}  // namespace Tavix
