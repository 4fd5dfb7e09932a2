/*
 * Holds the one shared advertising id provider, created as the desktop one on first use.
 */
#include "runtime/device/AdvertisingIdProvider.h"

namespace Tavix {

namespace {
std::shared_ptr<AdvertisingIdProvider>& Slot() {
    static std::shared_ptr<AdvertisingIdProvider> provider = std::make_shared<DesktopAdvertisingIdProvider>();
    return provider;
}
}  // namespace

// The reference does not share ownership: installing another provider can destroy the object
// behind it, so callers should not keep it.
AdvertisingIdProvider& AdvertisingIdProvider::current() { return *Slot(); }

void AdvertisingIdProvider::current(std::shared_ptr<AdvertisingIdProvider> provider) {
    Slot() = provider ? std::move(provider) : std::make_shared<DesktopAdvertisingIdProvider>();
}

}  // namespace Tavix
