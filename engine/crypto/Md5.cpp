/*
 * Computes MD5 digests either in one call or piece by piece through a context hidden behind a
 * pointer. The constructor starts the context, Update feeds it and Final closes it and starts it
 * again, so one object can digest several messages in turn. The stream form of Of runs on that
 * same path.
 */
#include "engine/crypto/Md5.h"

// The digest functions, not the EVP layer: its first use loads OpenSSL's provider machinery,
// which keeps about 2 MB of the library resident for the rest of the run.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/md5.h>

#include "engine/crypto/CryptoError.h"

namespace Engine {

struct Md5::Ctx {
    MD5_CTX ctx{};
    void Start() {
        if (MD5_Init(&ctx) != 1) throw CryptoError("MD5 could not be set up");
    }
};

Md5::Md5() : ctx_(std::make_unique<Ctx>()) { ctx_->Start(); }
// Defaulted here because the unique_ptr needs the complete Ctx to delete it.
Md5::~Md5() = default;
// The moved-from object has no context left, so it may only be destroyed or assigned to.
Md5::Md5(Md5&&) noexcept = default;
Md5& Md5::operator=(Md5&&) noexcept = default;

void Md5::Update(std::span<const uint8_t> data) {
    if (data.empty()) return;
    if (MD5_Update(&ctx_->ctx, data.data(), data.size()) != 1) throw CryptoError("MD5 update failed");
}

void Md5::Update(std::string_view text) {
    Update(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

Md5::Digest Md5::Final() {
    static_assert(std::tuple_size_v<Digest> == MD5_DIGEST_LENGTH);
    Digest d{};
    if (MD5_Final(d.data(), &ctx_->ctx) != 1) throw CryptoError("MD5 final failed");
    ctx_->Start();
    return d;
}

Md5::Digest Md5::Of(std::span<const uint8_t> data) {
    Digest d{};
    MD5(data.data(), data.size(), d.data());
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
        // The last read usually comes up short and fails the stream, so gcount tells how many
        // bytes still count.
        md5.Update(std::string_view(buf, static_cast<size_t>(in.gcount())));
    }
    if (in.bad()) throw CryptoError("MD5: reading the stream failed");
    return md5.Final();
}

std::string Md5::Hex(const Digest& digest) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string s(32, '0');
    for (size_t i = 0; i < digest.size(); ++i) {
        // The high half goes first: 0x4F becomes "4f".
        s[2 * i] = kHex[digest[i] >> 4];
        s[2 * i + 1] = kHex[digest[i] & 0xF];
    }
    return s;
}

}  // namespace Engine
