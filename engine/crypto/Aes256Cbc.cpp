#include "engine/crypto/Aes256Cbc.h"

#include <openssl/evp.h>

#include <limits>
#include <memory>
#include <string>

#include "engine/crypto/CryptoError.h"

namespace Engine {

namespace {

struct CtxDeleter {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter>;

Bytes Run(bool encrypt, const Bytes& key, const Bytes& iv, std::span<const uint8_t> in) {
    if (in.size() > static_cast<size_t>(std::numeric_limits<int>::max() - 32)) throw CryptoError("AES input too large");
    CtxPtr ctx(EVP_CIPHER_CTX_new());
    if (!ctx) throw CryptoError("AES context could not be made");
    if (EVP_CipherInit_ex2(ctx.get(), EVP_aes_256_cbc(), key.data(), iv.data(), encrypt ? 1 : 0, nullptr) != 1)
        throw CryptoError("AES could not be set up");
    EVP_CIPHER_CTX_set_padding(ctx.get(), 1);

    Bytes out(in.size() + Aes256Cbc::BlockSize);
    int len = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &len, in.data(), static_cast<int>(in.size())) != 1)
        throw CryptoError(encrypt ? "AES encryption failed" : "AES decryption failed");
    int tail = 0;
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + len, &tail) != 1)
        throw CryptoError(encrypt ? "AES encryption failed" : "Padding is invalid and cannot be removed");
    out.resize(static_cast<size_t>(len + tail));
    return out;
}

}  // namespace

Aes256Cbc::Aes256Cbc(std::span<const uint8_t> key, std::span<const uint8_t> iv)
    : key_(key.begin(), key.end()), iv_(iv.begin(), iv.end()) {
    if (key_.size() != KeySize)
        throw CryptoError("AES key must be 32 bytes, got " + std::to_string(key_.size()));
    if (iv_.size() != BlockSize)
        throw CryptoError("Initialisation vector must be 16 bytes, got " + std::to_string(iv_.size()));
}

Bytes Aes256Cbc::Encrypt(std::span<const uint8_t> plain) const { return Run(true, key_, iv_, plain); }

Bytes Aes256Cbc::Decrypt(std::span<const uint8_t> cipher) const {
    if (cipher.empty() || cipher.size() % BlockSize != 0)
        throw CryptoError("Cipher text is not a whole number of blocks");
    return Run(false, key_, iv_, cipher);
}

}  // namespace Engine
