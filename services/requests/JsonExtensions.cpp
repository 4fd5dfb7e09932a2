/*
 * Reads typed values from a JSON object. The scalar getters share Find, which treats null as
 * missing, and TextOf, which turns the value into text before any parsing.
 */
#include "services/requests/JsonExtensions.h"

#include <nlohmann/json.hpp>

#include "core/errors/Exceptions.h"
#include "core/text/Culture.h"

namespace Tavix {
namespace {

const nlohmann::json* Find(const nlohmann::json& dict, const std::string& key) {
    if (!dict.is_object()) return nullptr;
    auto it = dict.find(key);
    if (it == dict.end() || it->is_null()) return nullptr;
    return &*it;
}

// A string is taken directly because dump() would keep its quotes.
std::string TextOf(const nlohmann::json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

}  // namespace

std::string JsonExtensions::GetString(const nlohmann::json& dict, const std::string& key,
                                      const std::string& defaultValue) {
    const auto* v = Find(dict, key);
    return v ? TextOf(*v) : defaultValue;
}

int32_t JsonExtensions::GetInt(const nlohmann::json& dict, const std::string& key, int32_t defaultValue) {
    const auto* v = Find(dict, key);
    // Going through text lets the number 12 and the string "12" both give 12.
    return v ? Culture::ParseInt(TextOf(*v)) : defaultValue;
}

std::vector<nlohmann::json> JsonExtensions::GetDictionaryList(const nlohmann::json& dict, const std::string& key) {
    std::vector<nlohmann::json> out;
    if (!dict.is_object()) return out;
    auto it = dict.find(key);
    if (it == dict.end()) return out;
    // A null value throws here, since this lookup does not go through Find.
    if (!it->is_array()) throw InvalidCastException("\"" + key + "\" is not a list");
    for (const auto& e : *it) {
        // One wrong element fails the whole call, so callers never get a partial list.
        if (!e.is_object()) throw InvalidCastException("an element of \"" + key + "\" is not an object");
        out.push_back(e);
    }
    return out;
}

}  // namespace Tavix
