#include "runtime/safe/SafeData.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "core/numbers/BigNumber.h"
#include "core/text/Culture.h"
#include "core/errors/Exceptions.h"
#include "engine/core/Log.h"
#include "runtime/cipher/ConvertUtil.h"
#include "runtime/storage/EncryptedPlayerPrefs.h"

namespace Tavix {

namespace {

using BigInteger = BigNumber::BigInteger;
using Prefs = EncryptedPlayerPrefs;

// Encrypt mode, reading: the deciphered text, or nullopt for a missing, failed or undecipherable
// entry.
std::optional<std::string> ReadEnciphered(const std::string& key) {
    std::string entry = Prefs::GetString(key, "");
    if (entry.empty()) return std::nullopt;
    try {
        return ConvertUtil::DecryptData(entry, ConvertUtil::TAVIX_AES_IV(), false);
    } catch (const std::exception&) {
        return std::nullopt;  // reads as the default, silently
    }
}

// Encrypt mode, writing. When enciphering fails the previous entry is kept: storing "" in its
// place would throw the saved value away.
void WriteEnciphered(const std::string& key, const std::string& text) {
    std::string cipher;
    try {
        cipher = ConvertUtil::EncryptData(text, ConvertUtil::TAVIX_AES_IV(), false);
    } catch (const std::exception& e) {
        Engine::Log::Error("[TAVIX::SafeData] Set:: could not encipher the value for " + key +
                           "; the stored entry is kept: " + e.what());
        return;
    }
    Prefs::SetString(key, cipher);
}

std::optional<double> ParseDouble(const std::string& text) {
    try {
        return Culture::ParseDouble(text);
    } catch (const Exception&) {
        return std::nullopt;
    }
}

std::optional<BigInteger> ParseBig(const std::string& text) {
    size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    if (start == text.size()) return std::nullopt;
    for (size_t i = start; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    return BigInteger(text);
}

}  // namespace

std::string SafeData::DoubleText(double value) {
    const auto& nf = Culture::current();
    if (std::isnan(value) || std::isinf(value) || std::fabs(value) >= 9e15) {
        char buf[512];
        std::snprintf(buf, sizeof buf, "%.3f", value);
        std::string s = buf;
        if (auto dot = s.find('.'); dot != std::string::npos) s.replace(dot, 1, nf.decimalSeparator);
        if (!s.empty() && s[0] == '-') s.replace(0, 1, nf.negativeSign);
        return s;
    }
    // Thousandths, halves away from zero, as the "0.000" format rounds.
    auto milli = static_cast<int64_t>(std::llround(value * 1000.0));
    bool negative = milli < 0;
    uint64_t mag = negative ? 0 - static_cast<uint64_t>(milli) : static_cast<uint64_t>(milli);
    std::string frac = std::to_string(mag % 1000);
    frac.insert(0, 3 - frac.size(), '0');
    return (negative ? nf.negativeSign : "") + std::to_string(mag / 1000) + nf.decimalSeparator + frac;
}

// --- reading ---

int32_t SafeData::Get(const std::string& key, int32_t value, SyncMode mode) {
    switch (mode) {
        case SyncMode::None: return value;
        case SyncMode::Normal: return Prefs::GetInt(key, value);
        case SyncMode::Encrypt: {
            auto text = ReadEnciphered(key);
            int parsed = 0;
            return text && Culture::TryParseInt(*text, parsed) ? parsed : value;
        }
    }
    return value;
}

float SafeData::Get(const std::string& key, float value, SyncMode mode) {
    switch (mode) {
        case SyncMode::None: return value;
        case SyncMode::Normal: return Prefs::GetFloat(key, value);
        case SyncMode::Encrypt: {
            auto text = ReadEnciphered(key);
            float parsed = 0;
            return text && Culture::TryParseFloat(*text, parsed) ? parsed : value;
        }
    }
    return value;
}

double SafeData::Get(const std::string& key, double value, SyncMode mode) {
    std::optional<std::string> text;
    switch (mode) {
        case SyncMode::None: return value;
        case SyncMode::Normal: text = Prefs::GetString(key, DoubleText(value)); break;
        case SyncMode::Encrypt: text = ReadEnciphered(key); break;
    }
    if (!text) return value;
    return ParseDouble(*text).value_or(value);
}

bool SafeData::Get(const std::string& key, bool value, SyncMode mode) {
    switch (mode) {
        case SyncMode::None: return value;
        case SyncMode::Normal: return Prefs::GetBool(key, value);
        case SyncMode::Encrypt: {
            auto text = ReadEnciphered(key);
            if (!text) return value;
            int parsed = 0;
            return Culture::TryParseInt(*text, parsed) && parsed == 1;
        }
    }
    return value;
}

std::string SafeData::Get(const std::string& key, const std::string& value, SyncMode mode) {
    switch (mode) {
        case SyncMode::None: return value;
        case SyncMode::Normal: return Prefs::GetString(key, value);
        case SyncMode::Encrypt: return ReadEnciphered(key).value_or(value);
    }
    return value;
}

template <class Big>
    requires requires { typename Big::backend_type; }
Big SafeData::Get(const std::string& key, const Big& value, SyncMode mode) {
    std::optional<std::string> text;
    switch (mode) {
        case SyncMode::None: return value;
        case SyncMode::Normal: text = Prefs::GetString(key, value.str()); break;
        case SyncMode::Encrypt: text = ReadEnciphered(key); break;
    }
    if (!text) return value;
    return ParseBig(*text).value_or(value);
}

// --- writing ---

void SafeData::Set(const std::string& key, int32_t value, SyncMode mode) {
    if (mode == SyncMode::Normal) Prefs::SetInt(key, value);
    if (mode == SyncMode::Encrypt) WriteEnciphered(key, Culture::FormatInt(value));
}

void SafeData::Set(const std::string& key, float value, SyncMode mode) {
    if (mode == SyncMode::Normal) Prefs::SetFloat(key, value);
    if (mode == SyncMode::Encrypt) WriteEnciphered(key, Culture::FormatFloat(value));
}

void SafeData::Set(const std::string& key, double value, SyncMode mode) {
    if (mode == SyncMode::Normal) Prefs::SetString(key, DoubleText(value));
    if (mode == SyncMode::Encrypt) WriteEnciphered(key, DoubleText(value));
}

void SafeData::Set(const std::string& key, bool value, SyncMode mode) {
    if (mode == SyncMode::Normal) Prefs::SetBool(key, value);
    if (mode == SyncMode::Encrypt) WriteEnciphered(key, value ? "1" : "0");
}

void SafeData::Set(const std::string& key, const std::string& value, SyncMode mode) {
    if (mode == SyncMode::Normal) Prefs::SetString(key, value);
    if (mode == SyncMode::Encrypt) WriteEnciphered(key, value);
}

template <class Big>
    requires requires { typename Big::backend_type; }
void SafeData::Set(const std::string& key, const Big& value, SyncMode mode) {
    if (mode == SyncMode::Normal) Prefs::SetString(key, value.str());
    if (mode == SyncMode::Encrypt) WriteEnciphered(key, value.str());
}

template BigInteger SafeData::Get<BigInteger>(const std::string&, const BigInteger&, SyncMode);
template void SafeData::Set<BigInteger>(const std::string&, const BigInteger&, SyncMode);

}  // namespace Tavix
