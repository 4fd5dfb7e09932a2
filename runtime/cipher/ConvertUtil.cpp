/*
 * Turns text into cipher text, Base64, MD5 digests and nicks, and back where that is possible.
 * EncryptData and DecryptData add the deployment key and pass on to Encrypt and Decrypt, which do
 * the cipher work. The key and the fixed vector come from CipherSettings on first use and are then
 * kept for the life of the process, so the settings must be loaded before that. The web-safe form
 * is a character swap applied last when writing and undone first when reading.
 */
#include "runtime/cipher/ConvertUtil.h"

#include <nlohmann/json.hpp>

#include "core/errors/ArgumentExceptions.h"
#include "engine/core/Log.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/CryptoError.h"
#include "engine/crypto/Md5.h"
#include "engine/crypto/SecureRandom.h"
#include "runtime/cipher/CipherSettings.h"
#include "runtime/cipher/Utf16Text.h"

namespace Tavix {

namespace {

// The swap is one character for one, so the length stays the same. The "|" between vector and
// cipher text is not touched and still splits the two afterwards.
std::string ToWebSafe(std::string s) {
    for (char& c : s) {
        if (c == '+') c = '-';
        else if (c == '/') c = '_';
        else if (c == '=') c = ',';
    }
    return s;
}

std::string FromWebSafe(std::string s) {
    for (char& c : s) {
        if (c == '-') c = '+';
        else if (c == '_') c = '/';
        else if (c == ',') c = '=';
    }
    return s;
}

// Reads one secret from the settings; a wrong length is reported without the value itself.
ConvertUtil::Bytes SettingBytes(const std::string& text, size_t length, const char* what) {
    // The report does not stop the call: the bytes are returned at whatever length they have, and
    // a wrong size then surfaces as a CryptoError from the cipher.
    if (text.size() != length)
        Engine::Log::Error("[TAVIX::ConvertUtil] The cipher " + std::string(what) + " setting must be " +
                           std::to_string(length) + " characters; it has " + std::to_string(text.size()));
    return Engine::ToBytes(text);
}

}  // namespace

const ConvertUtil::Bytes& ConvertUtil::TAVIX_AES_KEY() {
    // The static is filled once, on the first call; settings applied later do not change the key
    // in use.
    static const Bytes key =
        SettingBytes(CipherSettings::instance()->aesKey, CipherSettings::KeyLength, "key");
    return key;
}

const ConvertUtil::Bytes& ConvertUtil::TAVIX_AES_IV() {
    static const Bytes iv =
        SettingBytes(CipherSettings::instance()->aesIV, CipherSettings::IVLength, "initialisation vector");
    return iv;
}

Engine::Aes256Cbc ConvertUtil::CreateAES(std::span<const uint8_t> key, std::span<const uint8_t> iv) {
    return Engine::Aes256Cbc(key, iv);
}

std::string ConvertUtil::Encrypt(const std::string& data, std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                 bool safeBase64) {
    // Empty text stays empty, with no vector and no padding block; Decrypt mirrors this, so empty
    // values round-trip.
    if (data.empty()) return {};
    std::string result;
    Bytes made;
    if (iv.empty()) {
        made = Engine::SecureRandom::NextNonZero(Engine::Aes256Cbc::BlockSize);
        // The span only views the bytes, so `made` is declared outside this block to outlive the
        // encryption below.
        iv = made;
        result = Engine::Base64::Encode(made) + "|";
    }
    // Five bytes of data pad to one 16-byte block, which is 24 Base64 characters; with a carried
    // vector the whole text is 24 + 1 + 24 = 49 characters.
    result += Engine::Base64::Encode(CreateAES(key, iv).Encrypt(Engine::AsBytes(data)));
    return safeBase64 ? ToWebSafe(std::move(result)) : result;
}

std::string ConvertUtil::Decrypt(const std::string& data, std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                 bool safeBase64) {
    if (data.empty()) return {};
    // The swap is undone on a local copy before anything is split or decoded. `cipherText` is a
    // view into this copy, so `text` must not change after this point.
    std::string text = safeBase64 ? FromWebSafe(data) : data;
    std::string_view cipherText = text;
    Bytes carried;
    if (iv.empty()) {
        // "|" is not a Base64 character, so the first one found is the separator. A caller that
        // encrypted with its own vector must pass the same one here, as the text then has no
        // separator.
        auto bar = text.find('|');
        if (bar == std::string::npos) throw Engine::CryptoError("Cipher text carries no initialisation vector");
        carried = Engine::Base64::Decode(std::string_view(text).substr(0, bar));
        iv = carried;
        cipherText = std::string_view(text).substr(bar + 1);
    }
    return Engine::ToText(CreateAES(key, iv).Decrypt(Engine::Base64::Decode(cipherText)));
}

std::string ConvertUtil::EncryptData(const std::string& data, std::span<const uint8_t> iv, bool safeBase64) {
    return Encrypt(data, TAVIX_AES_KEY(), iv, safeBase64);
}

std::string ConvertUtil::DecryptData(const std::string& data, std::span<const uint8_t> iv, bool safeBase64) {
    return Decrypt(data, TAVIX_AES_KEY(), iv, safeBase64);
}

std::string ConvertUtil::MD5(const std::string& data) { return Engine::Md5::Hex(Engine::Md5::Of(data)); }

std::string ConvertUtil::MD5(std::istream& data) { return Engine::Md5::Hex(Engine::Md5::Of(data)); }

std::string ConvertUtil::MD5Sum(const std::string& data) {
    // Every byte is written as two digits, so the text is always the full 32 digits.
    return Engine::Md5::Hex(Engine::Md5::Of(data));
}

int32_t ConvertUtil::MD5HashToInt(const std::string& input) {
    auto d = Engine::Md5::Of(input);
    // Shifts build the value the same way on any host byte order. Digest bytes 01 00 00 80 give
    // 0x80000001, which is -2147483647 as a signed integer.
    uint32_t v = uint32_t{d[0]} | (uint32_t{d[1]} << 8) | (uint32_t{d[2]} << 16) | (uint32_t{d[3]} << 24);
    return static_cast<int32_t>(v);
}

std::string ConvertUtil::StringToWebSafeBase64(const std::string& data) {
    return ToWebSafe(Engine::Base64::Encode(data));
}

// The input is taken to be Base64 already: it is neither encoded again nor checked.
std::string ConvertUtil::Base64ToWebSafeBase64(const std::string& data) { return ToWebSafe(data); }

std::string ConvertUtil::StringToBase64(const std::string& data, bool safeBase64) {
    if (data.empty()) return {};
    return safeBase64 ? StringToWebSafeBase64(data) : Engine::Base64::Encode(data);
}

std::string ConvertUtil::Base64ToString(const std::string& data, bool safeBase64) {
    if (data.empty()) return {};
    return Engine::ToText(Engine::Base64::Decode(safeBase64 ? FromWebSafe(data) : data));
}

std::string ConvertUtil::JsonToBase64(const nlohmann::json& data) {
    // Arrays, plain values and null are refused. An empty object passes: "{}" becomes "e30=" and
    // then "e30,".
    if (!data.is_object()) throw ArgumentException("JsonToBase64 needs a JSON object");
    return StringToWebSafeBase64(data.dump());
}

std::string ConvertUtil::CreateNick(const std::string& pid) {
    auto starts = Utf16Text::CharStarts(pid);
    // CharStarts adds the end offset as one extra entry, hence the minus one. Cutting at these
    // offsets keeps multi-byte characters whole. "abcdefghij" has 10 characters and gives
    // "User#abcghij"; with exactly seven, the two parts join into the whole id.
    size_t chars = starts.size() - 1;
    if (chars < 7) return "User#" + pid;
    return "User#" + pid.substr(0, starts[3]) + pid.substr(starts[chars - 4]);
}

// The two speed conversions are inverses: 60 becomes 2 here, and 2 becomes 60 in ConvertSpeedM2H.
float ConvertUtil::ConvertSpeedH2M(float kmsSpeed) { return kmsSpeed * 4 / 120; }

float ConvertUtil::ConvertSpeedM2H(float blockSpeed) { return blockSpeed * 120 * 0.25f; }

}  // namespace Tavix
