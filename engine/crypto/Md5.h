#pragma once
#include <array>
#include <cstdint>
#include <istream>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

// MD5 digests (RFC 1321). Used for check values and names, not for secrecy.
class Md5 {
public:
    using Digest = std::array<uint8_t, 16>;

    Md5();
    ~Md5();
    Md5(Md5&&) noexcept;
    Md5& operator=(Md5&&) noexcept;

    void Update(std::span<const uint8_t> data);
    void Update(std::string_view text);
    // The digest of everything fed so far; the object starts over afterwards.
    Digest Final();

    static Digest Of(std::span<const uint8_t> data);
    static Digest Of(std::string_view text);
    // Reads the stream to its end; throws CryptoError when reading fails before the end.
    static Digest Of(std::istream& in);
    // 32 lower-case hexadecimal digits.
    static std::string Hex(const Digest& digest);

private:
    struct Ctx;
    std::unique_ptr<Ctx> ctx_;
};

}  // namespace Engine
