#pragma once
#include <cstdint>
#include <string>

namespace Tavix {

// Reads and writes protected values in storage. Normal mode keeps a typed saved preference with
// its check value; Encrypt mode keeps the value's text enciphered (fixed vector, plain Base64, no
// vector prefix) inside a saved text preference. A missing, failed or undecipherable entry reads
// as the value passed in.
class SafeData final {
public:
    SafeData() = delete;

    enum class SyncMode { None = 0, Normal = 1, Encrypt = 2 };

    static int32_t Get(const std::string& key, int32_t value, SyncMode mode);
    static float Get(const std::string& key, float value, SyncMode mode);
    static double Get(const std::string& key, double value, SyncMode mode);
    static bool Get(const std::string& key, bool value, SyncMode mode);
    static std::string Get(const std::string& key, const std::string& value, SyncMode mode);
    static std::string Get(const std::string& key, const char* value, SyncMode mode) {
        return Get(key, std::string(value), mode);
    }
    // Arbitrary-precision integers (the framework's BigInteger); defined beside the others, so this
    // header needs no big-number headers.
    template <class Big>
        requires requires { typename Big::backend_type; }
    static Big Get(const std::string& key, const Big& value, SyncMode mode);

    static void Set(const std::string& key, int32_t value, SyncMode mode);
    static void Set(const std::string& key, float value, SyncMode mode);
    static void Set(const std::string& key, double value, SyncMode mode);
    static void Set(const std::string& key, bool value, SyncMode mode);
    static void Set(const std::string& key, const std::string& value, SyncMode mode);
    static void Set(const std::string& key, const char* value, SyncMode mode) { Set(key, std::string(value), mode); }
    template <class Big>
        requires requires { typename Big::backend_type; }
    static void Set(const std::string& key, const Big& value, SyncMode mode);

    // The stored text of a double: exactly three decimals in the current number format.
    static std::string DoubleText(double value);
};

}  // namespace Tavix
