#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>

namespace Engine {

// The three kinds a preference can hold. The numbers are the kinds as stored on disk.
enum class PrefKind : int { Int = 1, Float = 2, String = 3 };

using PrefValue = std::variant<int32_t, float, std::string>;

inline PrefKind KindOf(const PrefValue& v) {
    switch (v.index()) {
        case 0: return PrefKind::Int;
        case 1: return PrefKind::Float;
        default: return PrefKind::String;
    }
}

// One step of a write: set the key to the value, or delete the key when there is no value.
struct PrefChange {
    std::string key;
    std::optional<PrefValue> value;

    static PrefChange Set(std::string key, PrefValue value) { return {std::move(key), std::move(value)}; }
    static PrefChange Delete(std::string key) { return {std::move(key), std::nullopt}; }
};

using PrefMap = std::unordered_map<std::string, PrefValue>;

}  // namespace Engine
