#include "engine/crypto/Aes256Cbc.h"

// The block functions, not the EVP layer: its first use loads OpenSSL's provider machinery,
// which keeps about 2 MB of the library resident for the rest of the run.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/aes.h>
#include <openssl/crypto.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/crypto/CryptoError.h"

namespace Engine {

namespace {

// Wipes the expanded key when it goes.
struct Schedule {
    AES_KEY key{};
    ~Schedule() { OPENSSL_cleanse(&key, sizeof key); }
};

}  // namespace

Aes256Cbc::Aes256Cbc(std::span<const uint8_t> key, std::span<const uint8_t> iv)
    : key_(key.begin(), key.end()), iv_(iv.begin(), iv.end()) {
    if (key_.size() != KeySize)
        throw CryptoError("AES key must be 32 bytes, got " + std::to_string(key_.size()));
    if (iv_.size() != BlockSize)
        throw CryptoError("Initialisation vector must be 16 bytes, got " + std::to_string(iv_.size()));
}

Bytes Aes256Cbc::Encrypt(std::span<const uint8_t> plain) const {
    // PKCS7: 1 to 16 bytes, each holding the count.
    const size_t pad = BlockSize - plain.size() % BlockSize;
    Bytes out(plain.size() + pad, static_cast<uint8_t>(pad));
    std::copy(plain.begin(), plain.end(), out.begin());
    Schedule s;
    if (AES_set_encrypt_key(key_.data(), static_cast<int>(KeySize * 8), &s.key) != 0)
        throw CryptoError("AES could not be set up");
    uint8_t chain[BlockSize];
    std::copy(iv_.begin(), iv_.end(), chain);
    AES_cbc_encrypt(out.data(), out.data(), out.size(), &s.key, chain, AES_ENCRYPT);
    return out;
}

Bytes Aes256Cbc::Decrypt(std::span<const uint8_t> cipher) const {
    if (cipher.empty() || cipher.size() % BlockSize != 0)
        throw CryptoError("Cipher text is not a whole number of blocks");
    Schedule s;
    if (AES_set_decrypt_key(key_.data(), static_cast<int>(KeySize * 8), &s.key) != 0)
        throw CryptoError("AES could not be set up");
    Bytes out(cipher.size());
    uint8_t chain[BlockSize];
    std::copy(iv_.begin(), iv_.end(), chain);
    AES_cbc_encrypt(cipher.data(), out.data(), cipher.size(), &s.key, chain, AES_DECRYPT);
    const uint8_t pad = out.back();
    const bool padded = pad >= 1 && pad <= BlockSize &&
                        std::all_of(out.end() - pad, out.end(), [pad](uint8_t b) { return b == pad; });
    if (!padded) throw CryptoError("Padding is invalid and cannot be removed");
    out.resize(out.size() - pad);
    return out;
}

}  // namespace Engine
