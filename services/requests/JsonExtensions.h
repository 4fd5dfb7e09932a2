#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Tavix {

// Typed getters over a parsed JSON object.
struct JsonExtensions final {
    JsonExtensions() = delete;

    // The value's text (a string as it stands, a number or boolean as written); defaultValue
    // when the key is missing, holds null, or dict is not an object.
    static std::string GetString(const nlohmann::json& dict, const std::string& key, const std::string& defaultValue);
    // The value's text parsed as a 32-bit whole number in the current culture; defaultValue
    // when missing or null. Throws FormatException (OverflowException) on any other text.
    static int32_t GetInt(const nlohmann::json& dict, const std::string& key, int32_t defaultValue);
    // The objects of the list under key, in order; empty when the key is missing. Throws
    // InvalidCastException when the value is not a list or an element is not an object.
    static std::vector<nlohmann::json> GetDictionaryList(const nlohmann::json& dict, const std::string& key);
};

}  // namespace Tavix
