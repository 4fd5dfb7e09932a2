#pragma once
#include <cstdint>
#include <istream>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/crypto/Aes256Cbc.h"

namespace Tavix {

// Text conversions shared by storage and services: the text cipher (AES-256-CBC, PKCS7, Base64),
// MD5 texts, web-safe Base64, display nicks and speed conversions.
//
// Cipher texts: Base64 of the cipher bytes. With no initialisation vector given, a random one of
// 16 non-zero bytes is used and written first: its Base64, then "|". The web-safe form replaces
// "+" by "-", "/" by "_" and "=" by "," over the whole text. Encrypt and Decrypt throw
// Engine::CryptoError on malformed input, a wrong padding, or a key or vector of the wrong size.
struct ConvertUtil final {
    ConvertUtil() = delete;
    using Bytes = std::vector<uint8_t>;

    // The deployment's fixed initialisation vector (16 bytes).
    static const Bytes& TAVIX_AES_IV();

    static Engine::Aes256Cbc CreateAES(std::span<const uint8_t> key, std::span<const uint8_t> iv);
    static std::string Encrypt(const std::string& data, std::span<const uint8_t> key, std::span<const uint8_t> iv,
                               bool safeBase64);
    static std::string Decrypt(const std::string& data, std::span<const uint8_t> key, std::span<const uint8_t> iv,
                               bool safeBase64);
    // The same under the deployment's key.
    static std::string EncryptData(const std::string& data, std::span<const uint8_t> iv, bool safeBase64);
    static std::string DecryptData(const std::string& data, std::span<const uint8_t> iv, bool safeBase64);

    // 32 lower-case hex digits of the MD5 of the UTF-8 bytes (of a stream's bytes).
    static std::string MD5(const std::string& data);
    static std::string MD5(std::istream& data);
    static std::string MD5Sum(const std::string& data);
    // The first four digest bytes as a little-endian signed integer.
    static int32_t MD5HashToInt(const std::string& input);

    static std::string StringToWebSafeBase64(const std::string& data);
    static std::string Base64ToWebSafeBase64(const std::string& data);
    static std::string StringToBase64(const std::string& data, bool safeBase64);
    // Throws Engine::CryptoError on malformed Base64.
    static std::string Base64ToString(const std::string& data, bool safeBase64);
    // A JSON object written compactly, then web-safe Base64.
    static std::string JsonToBase64(const nlohmann::json& data);

    // "User#" and the first three and last four characters of the id; an id shorter than seven
    // characters is kept whole.
    static std::string CreateNick(const std::string& pid);

    static float ConvertSpeedH2M(float kmsSpeed);
    static float ConvertSpeedM2H(float blockSpeed);

private:
    static const Bytes& TAVIX_AES_KEY();
};

}  // namespace Tavix
