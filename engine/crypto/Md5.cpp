#include "engine/crypto/Md5.h"

#include <openssl/evp.h>

#include "engine/crypto/CryptoError.h"

namespace Engine {

namespace {

// Fetched once: an implicit fetch on every digest costs more than hashing a short text.
const EVP_MD* Md5Algorithm() {
    struct Holder {
        EVP_MD* md = EVP_MD_fetch(nullptr, "MD5", nullptr);
        ~Holder() { EVP_MD_free(md); }
    };
    static const Holder holder;
    if (!holder.md) throw CryptoError("MD5 is not available");
    return holder.md;
}

}  // namespace

struct Md5::Ctx {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    ~Ctx() { EVP_MD_CTX_free(ctx); }
    void Start() {
        if (!ctx || EVP_DigestInit_ex2(ctx, Md5Algorithm(), nullptr) != 1) throw CryptoError("MD5 could not be set up");
    }
};

Md5::Md5() : ctx_(std::make_unique<Ctx>()) { ctx_->Start(); }
Md5::~Md5() = default;
Md5::Md5(Md5&&) noexcept = default;
Md5& Md5::operator=(Md5&&) noexcept = default;

void Md5::Update(std::span<const uint8_t> data) {
    if (data.empty()) return;
    if (EVP_DigestUpdate(ctx_->ctx, data.data(), data.size()) != 1) throw CryptoError("MD5 update failed");
}

void Md5::Update(std::string_view text) {
    Update(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

Md5::Digest Md5::Final() {
    Digest d{};
    unsigned int len = 0;
    if (EVP_DigestFinal_ex(ctx_->ctx, d.data(), &len) != 1 || len != d.size()) throw CryptoError("MD5 final failed");
    ctx_->Start();
    return d;
}

Md5::Digest Md5::Of(std::span<const uint8_t> data) {
    Digest d{};
    unsigned int len = 0;
    if (EVP_Digest(data.data(), data.size(), d.data(), &len, Md5Algorithm(), nullptr) != 1 || len != d.size())
        throw CryptoError("MD5 failed");
    return d;
}

Md5::Digest Md5::Of(std::string_view text) {
    return Of(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

Md5::Digest Md5::Of(std::istream& in) {
    Md5 md5;
    char buf[8192];
    while (in) {
        in.read(buf, sizeof buf);
        md5.Update(std::string_view(buf, static_cast<size_t>(in.gcount())));
    }
    if (in.bad()) throw CryptoError("MD5: reading the stream failed");
    return md5.Final();
}

std::string Md5::Hex(const Digest& digest) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string s(32, '0');
    for (size_t i = 0; i < digest.size(); ++i) {
        s[2 * i] = kHex[digest[i] >> 4];
        s[2 * i + 1] = kHex[digest[i] & 0xF];
    }
    return s;
}

}  // namespace Engine
