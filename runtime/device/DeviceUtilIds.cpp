/*
 * Makes and hands out two ids, each saved under its own preference key. The per-install id is
 * hashed on first use from random digits, a new GUID and device text. The advertising id is asked
 * of the platform provider through a callback, with the per-install id filling in when that yields
 * nothing usable. Whichever value is stored first is what later calls return.
 */
#include <memory>

#include "engine/core/Random.h"
#include "engine/crypto/Guid.h"
#include "engine/device/DeviceInfo.h"
#include "engine/storage/PlayerPrefs.h"
#include "runtime/device/AdvertisingIdProvider.h"
#include "runtime/cipher/ConvertUtil.h"
#include "runtime/device/DeviceUtil.h"

namespace Tavix {

namespace {
constexpr const char* kUniqueIdKey = "_TX_";
constexpr const char* kAdvertisingIdKey = "_ADID_";
}  // namespace

std::string DeviceUtil::GetUniqueIdentifier() {
    if (Engine::PlayerPrefs::HasKey(kUniqueIdKey)) return Engine::PlayerPrefs::GetString(kUniqueIdKey);

    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string seed;
    // Each number gives two hex digits, high half first: 175 becomes "AF".
    for (int i = 0; i < 16; ++i) {
        int b = Engine::Random::Range(0, 255);
        seed += kHex[(b >> 4) & 0xF];
        seed += kHex[b & 0xF];
    }
    seed += Engine::Guid::NewText();
    seed += Engine::DeviceInfo::Model();
    seed += Engine::DeviceInfo::Name();
    std::string id = ConvertUtil::MD5(seed);
    Engine::PlayerPrefs::SetString(kUniqueIdKey, id);
    return id;
}

std::string DeviceUtil::GetAdvertisingIdentifier() {
    return Engine::PlayerPrefs::GetString(kAdvertisingIdKey, "");
}

// The callback may run before this returns: at once for a stored id or a refused request,
// otherwise when the provider answers.
void DeviceUtil::RequestAdvertisingIdentifier(std::function<void(const std::string&)> callback) {
    auto deliver = [callback](const std::string& id) {
        if (callback) callback(id);
    };
    if (Engine::PlayerPrefs::HasKey(kAdvertisingIdKey)) {
        deliver(Engine::PlayerPrefs::GetString(kAdvertisingIdKey));
        return;
    }
    // Stores the first id that arrives; later answers hand out the stored one, so the entry is
    // written once. An empty id counts as none: the per-install id stands in for it.
    auto done = std::make_shared<bool>(false);
    // The flag is shared because the provider is given a copy of this closure; if it answers and
    // also returns false, the fallback below finds the flag set and does nothing.
    auto store = [deliver, done](std::string id) {
        if (*done) return;  // one hand-over per request, however the platform answers
        *done = true;
        // Of two overlapping requests, the second to finish gets the id stored by the first.
        if (Engine::PlayerPrefs::HasKey(kAdvertisingIdKey)) {
            deliver(Engine::PlayerPrefs::GetString(kAdvertisingIdKey));
            return;
        }
        if (id.empty()) id = GetUniqueIdentifier();
        Engine::PlayerPrefs::SetString(kAdvertisingIdKey, id);
        deliver(id);
    };
    bool accepted = AdvertisingIdProvider::current().Request(
        [store](const std::string& advertisingId, bool trackingEnabled, const std::string&) {
            store(trackingEnabled ? advertisingId : GetUniqueIdentifier());
        });
    if (!accepted) store(GetUniqueIdentifier());
}

}  // namespace Tavix
