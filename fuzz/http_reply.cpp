// Server replies: the first byte picks a plain or an enveloped (enciphered) reply; the rest is
// the body as it comes off the wire. It is opened, parsed and its common fields read as a request
// does, and every failure is one of the errors the request turns into a parse error.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/errors/Exceptions.h"
#include "engine/crypto/CryptoError.h"
#include "runtime/cipher/ConvertUtil.h"
#include "services/requests/JsonExtensions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // A fixed test key: the deployment's key is not what is being tested.
    static const std::vector<std::uint8_t> key(32, 0x5a), iv(16, 0x17);
    const bool enveloped = data[0] & 1;
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (enveloped) {
        try {
            text = Tavix::ConvertUtil::Decrypt(text, key, iv, false);
        } catch (const Engine::CryptoError&) {
            return 0;
        }
    }
    auto object = nlohmann::json::parse(text, nullptr, false);
    if (!object.is_object()) return 0;
    try {
        (void)Tavix::JsonExtensions::GetInt(object, "_tm", 0);
    } catch (const Tavix::FormatException&) {
    } catch (const Tavix::OverflowException&) {
    }
    (void)Tavix::JsonExtensions::GetString(object, "error", "");
    try {
        (void)Tavix::JsonExtensions::GetDictionaryList(object, "list");
    } catch (const Tavix::InvalidCastException&) {
    }
    return 0;
}
