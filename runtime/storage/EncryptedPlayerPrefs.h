#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tavix {

// Saved preferences with a check value. Each value stays readable under its key; beside it, under
// "<key>_dbl_tx", sits the MD5 of the key, a type tag, the private text and the value's text. A
// value whose check is missing or does not match reads as the caller's default, so values edited
// outside the program are not taken. A value and its check value are written in one transaction.
// Arrays are packed into text values. Main thread only.
class EncryptedPlayerPrefs final {
public:
    EncryptedPlayerPrefs() = delete;

    enum class ArrayType : uint8_t { Float = 0, Int32 = 1, Bool = 2, String = 3 };
    enum class ValueType { Unknown = 0, Float = 1, Int = 2, Bool = 3, String = 4, FloatArray = 5, IntArray = 6,
                           BoolArray = 7, StringArray = 8 };

    static constexpr std::string_view ENC_KEY_SUFFIX = "dbl_tx";
    static constexpr std::string_view ENC_KEY_FORMAT = "{0}_{1}";
    static constexpr std::string_view ENC_DATA_FORMAT = "{0}_{1}_{2}_{3}";
    // Longest element of a text array, in UTF-16 code units (its length is kept in one byte).
    static constexpr size_t MaxStringElementLength = 255;

    // The private text mixed into every check value: the deployment's fixed text, then the
    // per-install id. Made on first use (making the id on a fresh install) and again whenever
    // another preference store is installed or the store is cleared.
    static const std::string& PRIVATE_KEY();

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    // Clears the whole store, ids included; a new per-install id and private text are made at
    // once, so values written afterwards still pass their check after the next start.
    static void DeleteAll();

    static int32_t GetInt(const std::string& key, int32_t defaultValue);
    static int32_t SetInt(const std::string& key, int32_t value);
    // Several integers, each with its check value, in one transaction: all are stored or none
    // (a balance and the queue it was paid from never disagree after a crash). False when they
    // were not kept.
    static bool SetInts(const std::vector<std::pair<std::string, int32_t>>& values);
    static float GetFloat(const std::string& key, float defaultValue);
    static float SetFloat(const std::string& key, float value);
    static bool GetBool(const std::string& key, bool defaultValue);
    static bool SetBool(const std::string& key, bool value);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static std::string SetString(const std::string& key, const std::string& value);

    // Readers: (key) gives the stored array, or an empty one when the key is missing (silently)
    // or the entry is unusable (logged); (key, default) and (key, default, size) give the
    // stored array when HasKey holds, else the default array / `size` copies of the default.
    static std::vector<int32_t> GetIntArray(const std::string& key);
    static std::vector<int32_t> GetIntArray(const std::string& key, const std::vector<int32_t>& defaultValue);
    static std::vector<int32_t> GetIntArray(const std::string& key, int32_t defaultValue, int size);
    static std::vector<float> GetFloatArray(const std::string& key);
    static std::vector<float> GetFloatArray(const std::string& key, const std::vector<float>& defaultValue);
    static std::vector<float> GetFloatArray(const std::string& key, float defaultValue, int size);
    static std::vector<bool> GetBoolArray(const std::string& key);
    static std::vector<bool> GetBoolArray(const std::string& key, const std::vector<bool>& defaultValue);
    static std::vector<bool> GetBoolArray(const std::string& key, bool defaultValue, int size);
    static std::vector<std::string> GetStringArray(const std::string& key);
    static std::vector<std::string> GetStringArray(const std::string& key, const std::vector<std::string>& defaultValue);
    static std::vector<std::string> GetStringArray(const std::string& key, const std::string& defaultValue, int size);

    static std::vector<int32_t> SetIntArray(const std::string& key, const std::vector<int32_t>& value);
    static std::vector<float> SetFloatArray(const std::string& key, const std::vector<float>& value);
    static std::vector<bool> SetBoolArray(const std::string& key, const std::vector<bool>& value);
    // An element longer than MaxStringElementLength is refused with an error log; nothing is written.
    static std::vector<std::string> SetStringArray(const std::string& key, const std::vector<std::string>& value);

    static bool IsEncryptedKey(const std::string& key);
    static std::string DecryptKey(const std::string& key);
    static ValueType GetValueType(const std::string& key, const std::string& value);

    static bool CheckEncryption(const std::string& key, const std::string& type, const std::string& value);
    static void SaveEncryption(const std::string& key, const std::string& type, const std::string& value);
};

}  // namespace Tavix
