#pragma once
#include <string>
#include <string_view>

namespace Tavix::Achievement {

// The texts callers count under.
struct DefineAchieveKeys final {
    DefineAchieveKeys() = delete;

    static constexpr std::string_view CAT_VISIT_DAILY = "visit_daily";
    static constexpr std::string_view CAT_GATCHA = "gatcha";
    static constexpr std::string_view CAT_MERGE = "merge";
    static constexpr std::string_view CAT_WATCH = "watch";
    static constexpr std::string_view CAT_LEVEL = "level";
    static constexpr std::string_view CAT_UNITS = "units";

    static constexpr std::string_view ACT_GATCHA_COIN = "GATCHA_COIN";
    static constexpr std::string_view ACT_GATCHA_FREE = "GATCHA_FREE";

    // The crate names "UNIT1" to "UNIT831".
    static constexpr int UNIT_NAME_COUNT = 831;
    // "UNIT" followed by n; n outside 1..UNIT_NAME_COUNT gives the empty text.
    static std::string UNIT(int n) { return n >= 1 && n <= UNIT_NAME_COUNT ? "UNIT" + std::to_string(n) : std::string(); }
};

}  // namespace Tavix::Achievement
