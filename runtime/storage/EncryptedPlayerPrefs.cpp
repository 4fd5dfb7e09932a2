#include "runtime/storage/EncryptedPlayerPrefs.h"

#include <bit>
#include <cstring>

#include "core/errors/ArgumentExceptions.h"
#include "core/text/Culture.h"
#include "engine/core/Log.h"
#include "engine/crypto/Base64.h"
#include "engine/storage/PrefStore.h"
#include "runtime/cipher/CipherSettings.h"
#include "runtime/cipher/ConvertUtil.h"
#include "runtime/device/DeviceUtil.h"
#include "runtime/cipher/Utf16Text.h"

namespace Tavix {

namespace {

using Engine::PrefChange;
using Engine::PrefStore;

constexpr const char* kInt = "int";
constexpr const char* kFloat = "float";
constexpr const char* kString = "string";

std::string privateKey;
uint64_t privateKeyGeneration = 0;
bool privateKeyMade = false;

void MakePrivateKey() {
    const auto& fixed = CipherSettings::instance()->privateText;
    if (fixed.size() != CipherSettings::PrivateTextLength)
        Engine::Log::Error("[TAVIX::EncryptedPlayerPrefs] The private text setting must be " +
                           std::to_string(CipherSettings::PrivateTextLength) + " characters; it has " +
                           std::to_string(fixed.size()));
    privateKey = fixed + DeviceUtil::GetUniqueIdentifier();
    privateKeyGeneration = PrefStore::generation();
    privateKeyMade = true;
}

std::string CheckKey(const std::string& key) {
    return key + "_" + std::string(EncryptedPlayerPrefs::ENC_KEY_SUFFIX);
}

std::string CheckValue(const std::string& key, const std::string& type, const std::string& value) {
    const std::string& pk = EncryptedPlayerPrefs::PRIVATE_KEY();
    std::string text;
    text.reserve(key.size() + type.size() + pk.size() + value.size() + 3);
    text.append(key).append("_").append(type).append("_").append(pk).append("_").append(value);
    return ConvertUtil::MD5Sum(text);
}

// The value and its check value, in one transaction.
void Write(const std::string& key, Engine::PrefValue value, const std::string& type, const std::string& text) {
    std::string check = CheckValue(key, type, text);
    PrefStore::Current().Apply({PrefChange::Set(key, std::move(value)), PrefChange::Set(CheckKey(key), check)});
}

void LogCorrupt(const char* operation, const std::string& key) {
    Engine::Log::Error("[TAVIX::EncryptedPlayerPrefs] " + std::string(operation) + ":: Corrupt preference file for " +
                       key);
}

void PutUInt32(Engine::Bytes& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

uint32_t ReadUInt32(const Engine::Bytes& in, size_t at) {
    return uint32_t{in[at]} | (uint32_t{in[at + 1]} << 8) | (uint32_t{in[at + 2]} << 16) | (uint32_t{in[at + 3]} << 24);
}

// The decoded bytes of an integer or float array: 1 + 4n bytes, or nullopt (logged).
std::optional<Engine::Bytes> ReadWordArray(const std::string& key, const char* operation) {
    auto bytes = Engine::Base64::TryDecode(EncryptedPlayerPrefs::GetString(key, ""));
    if (!bytes || bytes->empty() || (bytes->size() - 1) % 4 != 0) {
        LogCorrupt(operation, key);
        return std::nullopt;
    }
    return bytes;
}

int CheckedSize(int size) {
    if (size < 0) throw ArgumentException("Array size must not be negative: " + std::to_string(size));
    return size;
}

}  // namespace

const std::string& EncryptedPlayerPrefs::PRIVATE_KEY() {
    PrefStore::Current();  // installs the stand-in store first, so the generation read below is final
    if (!privateKeyMade || privateKeyGeneration != PrefStore::generation()) MakePrivateKey();
    return privateKey;
}

bool EncryptedPlayerPrefs::HasKey(const std::string& key) {
    auto& store = PrefStore::Current();
    return store.HasKey(key) && store.HasKey(CheckKey(key));
}

void EncryptedPlayerPrefs::DeleteKey(const std::string& key) {
    PrefStore::Current().Apply({PrefChange::Delete(key), PrefChange::Delete(CheckKey(key))});
}

void EncryptedPlayerPrefs::DeleteAll() {
    if (!PrefStore::Current().DeleteAll()) return;
    MakePrivateKey();
}

bool EncryptedPlayerPrefs::CheckEncryption(const std::string& key, const std::string& type, const std::string& value) {
    const Engine::PrefValue* stored = PrefStore::Current().Find(CheckKey(key));
    const auto* text = stored ? std::get_if<std::string>(stored) : nullptr;
    return text && *text == CheckValue(key, type, value);
}

void EncryptedPlayerPrefs::SaveEncryption(const std::string& key, const std::string& type, const std::string& value) {
    PrefStore::Current().SetString(CheckKey(key), CheckValue(key, type, value));
}

// --- single values ---

int32_t EncryptedPlayerPrefs::GetInt(const std::string& key, int32_t defaultValue) {
    if (!HasKey(key)) return defaultValue;
    const auto* v = std::get_if<int32_t>(PrefStore::Current().Find(key));
    if (!v) return defaultValue;
    return CheckEncryption(key, kInt, Culture::FormatInt(*v)) ? *v : defaultValue;
}

int32_t EncryptedPlayerPrefs::SetInt(const std::string& key, int32_t value) {
    Write(key, value, kInt, Culture::FormatInt(value));
    return value;
}

bool EncryptedPlayerPrefs::SetInts(const std::vector<std::pair<std::string, int32_t>>& values) {
    std::vector<PrefChange> changes;
    changes.reserve(values.size() * 2);
    for (const auto& [key, value] : values) {
        changes.push_back(PrefChange::Set(key, value));
        changes.push_back(PrefChange::Set(CheckKey(key), CheckValue(key, kInt, Culture::FormatInt(value))));
    }
    return PrefStore::Current().Apply(changes);
}

float EncryptedPlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    if (!HasKey(key)) return defaultValue;
    const auto* v = std::get_if<float>(PrefStore::Current().Find(key));
    if (!v) return defaultValue;
    return CheckEncryption(key, kFloat, Culture::FormatFloat(*v)) ? *v : defaultValue;
}

float EncryptedPlayerPrefs::SetFloat(const std::string& key, float value) {
    Write(key, value, kFloat, Culture::FormatFloat(value));
    return value;
}

bool EncryptedPlayerPrefs::GetBool(const std::string& key, bool defaultValue) {
    if (!HasKey(key)) return defaultValue;
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

bool EncryptedPlayerPrefs::SetBool(const std::string& key, bool value) {
    SetInt(key, value ? 1 : 0);
    return value;
}

std::string EncryptedPlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    if (!HasKey(key)) return defaultValue;
    const auto* v = std::get_if<std::string>(PrefStore::Current().Find(key));
    if (!v) return defaultValue;
    return CheckEncryption(key, kString, *v) ? *v : defaultValue;
}

std::string EncryptedPlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Write(key, value, kString, value);
    return value;
}

// --- arrays ---

std::vector<int32_t> EncryptedPlayerPrefs::SetIntArray(const std::string& key, const std::vector<int32_t>& value) {
    Engine::Bytes bytes{static_cast<uint8_t>(ArrayType::Int32)};
    bytes.reserve(1 + 4 * value.size());
    for (int32_t v : value) PutUInt32(bytes, static_cast<uint32_t>(v));
    SetString(key, Engine::Base64::Encode(bytes));
    return value;
}

std::vector<float> EncryptedPlayerPrefs::SetFloatArray(const std::string& key, const std::vector<float>& value) {
    Engine::Bytes bytes{static_cast<uint8_t>(ArrayType::Float)};
    bytes.reserve(1 + 4 * value.size());
    for (float v : value) PutUInt32(bytes, std::bit_cast<uint32_t>(v));
    SetString(key, Engine::Base64::Encode(bytes));
    return value;
}

std::vector<bool> EncryptedPlayerPrefs::SetBoolArray(const std::string& key, const std::vector<bool>& value) {
    if (value.size() > static_cast<size_t>(INT32_MAX)) throw ArgumentException("Boolean array too long to store");
    Engine::Bytes bytes{static_cast<uint8_t>(ArrayType::Bool)};
    PutUInt32(bytes, static_cast<uint32_t>(value.size()));
    bytes.resize(5 + (value.size() + 7) / 8, 0);
    for (size_t i = 0; i < value.size(); ++i)
        if (value[i]) bytes[5 + i / 8] = static_cast<uint8_t>(bytes[5 + i / 8] | (1u << (i % 8)));
    SetString(key, Engine::Base64::Encode(bytes));
    return value;
}

std::vector<std::string> EncryptedPlayerPrefs::SetStringArray(const std::string& key,
                                                              const std::vector<std::string>& value) {
    Engine::Bytes lengths{static_cast<uint8_t>(ArrayType::String)};
    std::string joined;
    for (size_t i = 0; i < value.size(); ++i) {
        size_t units = Utf16Text::Length(value[i]);
        if (units > MaxStringElementLength) {
            Engine::Log::Error("[TAVIX::EncryptedPlayerPrefs] SetStringArray:: Element " + std::to_string(i) + " of " +
                               key + " is " + std::to_string(units) + " characters long; at most " +
                               std::to_string(MaxStringElementLength) + " can be stored. Nothing was written");
            return value;
        }
        lengths.push_back(static_cast<uint8_t>(units));
        joined += value[i];
    }
    SetString(key, Engine::Base64::Encode(lengths) + "|" + joined);
    return value;
}

std::vector<int32_t> EncryptedPlayerPrefs::GetIntArray(const std::string& key) {
    if (!HasKey(key)) return {};
    auto bytes = ReadWordArray(key, "GetIntArray");
    if (!bytes) return {};
    std::vector<int32_t> out((bytes->size() - 1) / 4);
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<int32_t>(ReadUInt32(*bytes, 1 + 4 * i));
    return out;
}

std::vector<float> EncryptedPlayerPrefs::GetFloatArray(const std::string& key) {
    if (!HasKey(key)) return {};
    auto bytes = ReadWordArray(key, "GetFloatArray");
    if (!bytes) return {};
    std::vector<float> out((bytes->size() - 1) / 4);
    for (size_t i = 0; i < out.size(); ++i) out[i] = std::bit_cast<float>(ReadUInt32(*bytes, 1 + 4 * i));
    return out;
}

std::vector<bool> EncryptedPlayerPrefs::GetBoolArray(const std::string& key) {
    if (!HasKey(key)) return {};
    auto bytes = Engine::Base64::TryDecode(GetString(key, ""));
    if (!bytes || bytes->size() < 5) {
        LogCorrupt("GetBoolArray", key);
        return {};
    }
    auto count = static_cast<int32_t>(ReadUInt32(*bytes, 1));
    // A count beyond the bits that are there is damage, not a request for a huge array.
    if (count < 0 || static_cast<uint64_t>(count) > (bytes->size() - 5) * 8) {
        LogCorrupt("GetBoolArray", key);
        return {};
    }
    std::vector<bool> out(static_cast<size_t>(count));
    for (size_t i = 0; i < out.size(); ++i) out[i] = ((*bytes)[5 + i / 8] >> (i % 8)) & 1;
    return out;
}

std::vector<std::string> EncryptedPlayerPrefs::GetStringArray(const std::string& key) {
    if (!HasKey(key)) return {};
    std::string text = GetString(key, "");
    auto bar = text.find('|');
    if (bar == std::string::npos || bar < 4) {
        LogCorrupt("GetStringArray", key);
        return {};
    }
    auto lengths = Engine::Base64::TryDecode(std::string_view(text).substr(0, bar));
    if (!lengths || lengths->empty()) {
        LogCorrupt("GetStringArray", key);
        return {};
    }
    std::vector<std::string> out;
    out.reserve(lengths->size() - 1);
    std::string_view rest = std::string_view(text).substr(bar + 1);
    for (size_t i = 1; i < lengths->size(); ++i) {
        auto bytes = Utf16Text::Take(rest, (*lengths)[i]);
        if (!bytes) {
            LogCorrupt("GetStringArray", key);
            return {};
        }
        out.emplace_back(rest.substr(0, *bytes));
        rest.remove_prefix(*bytes);
    }
    return out;
}

std::vector<int32_t> EncryptedPlayerPrefs::GetIntArray(const std::string& key, const std::vector<int32_t>& defaultValue) {
    return HasKey(key) ? GetIntArray(key) : defaultValue;
}
std::vector<int32_t> EncryptedPlayerPrefs::GetIntArray(const std::string& key, int32_t defaultValue, int size) {
    return HasKey(key) ? GetIntArray(key) : std::vector<int32_t>(static_cast<size_t>(CheckedSize(size)), defaultValue);
}
std::vector<float> EncryptedPlayerPrefs::GetFloatArray(const std::string& key, const std::vector<float>& defaultValue) {
    return HasKey(key) ? GetFloatArray(key) : defaultValue;
}
std::vector<float> EncryptedPlayerPrefs::GetFloatArray(const std::string& key, float defaultValue, int size) {
    return HasKey(key) ? GetFloatArray(key) : std::vector<float>(static_cast<size_t>(CheckedSize(size)), defaultValue);
}
std::vector<bool> EncryptedPlayerPrefs::GetBoolArray(const std::string& key, const std::vector<bool>& defaultValue) {
    return HasKey(key) ? GetBoolArray(key) : defaultValue;
}
std::vector<bool> EncryptedPlayerPrefs::GetBoolArray(const std::string& key, bool defaultValue, int size) {
    return HasKey(key) ? GetBoolArray(key) : std::vector<bool>(static_cast<size_t>(CheckedSize(size)), defaultValue);
}
std::vector<std::string> EncryptedPlayerPrefs::GetStringArray(const std::string& key,
                                                              const std::vector<std::string>& defaultValue) {
    return HasKey(key) ? GetStringArray(key) : defaultValue;
}
std::vector<std::string> EncryptedPlayerPrefs::GetStringArray(const std::string& key, const std::string& defaultValue,
                                                              int size) {
    return HasKey(key) ? GetStringArray(key)
                       : std::vector<std::string>(static_cast<size_t>(CheckedSize(size)), defaultValue);
}

// --- keys and kinds ---

bool EncryptedPlayerPrefs::IsEncryptedKey(const std::string& key) { return key.ends_with(ENC_KEY_SUFFIX); }

std::string EncryptedPlayerPrefs::DecryptKey(const std::string& key) {
    auto pos = key.find("_" + std::string(ENC_KEY_SUFFIX));
    // A key that names no check entry stands for itself.
    return pos == std::string::npos ? key : key.substr(0, pos);
}

EncryptedPlayerPrefs::ValueType EncryptedPlayerPrefs::GetValueType(const std::string& key, const std::string& value) {
    const Engine::PrefValue* stored = PrefStore::Current().Find(CheckKey(key));
    if (!stored) return ValueType::Unknown;
    const auto* check = std::get_if<std::string>(stored);
    if (check && *check == CheckValue(key, kFloat, value)) return ValueType::Float;
    if (check && *check == CheckValue(key, kInt, value)) return ValueType::Int;

    auto bar = value.find('|');
    std::string_view packed = (bar != std::string::npos && bar > 0) ? std::string_view(value).substr(0, bar) : value;
    if (auto bytes = Engine::Base64::TryDecode(packed); bytes && !bytes->empty()) {
        switch ((*bytes)[0]) {
            case 0: return ValueType::FloatArray;
            case 1: return ValueType::IntArray;
            case 2: return ValueType::BoolArray;
            case 3: return ValueType::StringArray;
            default: break;
        }
    }
    if (check && *check == CheckValue(key, kString, value)) return ValueType::String;
    return ValueType::Unknown;
}

}  // namespace Tavix
