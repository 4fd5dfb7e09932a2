#pragma once
#include <cstdint>
#include <string_view>

namespace Tavix::Achievement {

// The counter key of a (category, action, name) triple. Counter keys are saved, so these
// functions must keep giving the same numbers.
struct AchieveUtil final {
    AchieveUtil() = delete;

    // Hash of a text read as UTF-16 code units (a unit 0 ends it), two interleaved
    // multiply-by-33 XOR runs combined in wrapping 32-bit arithmetic.
    static int32_t TextHash(std::string_view text);
    // TextHash(category), XOR TextHash(action) and TextHash(name) where those are not empty.
    static int32_t MakeAchieveItemHash(std::string_view category, std::string_view action, std::string_view name);
};

}  // namespace Tavix::Achievement
