// Cipher texts: any text deciphers or is refused with the crypto error, in both Base64 alphabets,
// and a text that deciphers enciphers back to a text that deciphers to the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/crypto/CryptoError.h"
#include "runtime/cipher/ConvertUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::uint8_t> key(32, 0x33), iv(16, 0x44);
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (bool safe : {false, true}) {
        std::string plain;
        try {
            plain = Tavix::ConvertUtil::Decrypt(text, key, iv, safe);
        } catch (const Engine::CryptoError&) {
            continue;
        }
        const std::string again = Tavix::ConvertUtil::Encrypt(plain, key, iv, safe);
        if (Tavix::ConvertUtil::Decrypt(again, key, iv, safe) != plain) __builtin_trap();
        try {
            (void)Tavix::ConvertUtil::Base64ToString(text, safe);
        } catch (const Engine::CryptoError&) {
        }
    }
    return 0;
}
