#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/safe/SafeInt.h"

namespace Tavix::Achievement {

// The achievement counters by counter hash, saved as one checked text under "_ACHIEVE_STORE":
// "|hash:value" for every counter, in the order the counters were first set.
//
// Every change is written at once, so a killed process loses at most the change in progress.
// A record that fails its check or does not parse reads as an empty store, with an error logged.
class AchieveStore final {
public:
    AchieveStore() = delete;

    static constexpr std::string_view ACHIEVE_STORE = "_ACHIEVE_STORE";

    static void Init() { Load(); }
    static void Load();
    static void Flush();
    // Forgets every counter in memory; nothing is written.
    static void Clear();
    static bool Has(int32_t hash);
    static int32_t Get(int32_t hash);
    static int32_t Set(int32_t hash, int32_t progress);
    // Wraps at the 32-bit bounds, as the counters always have.
    static int32_t Incr(int32_t hash, int32_t amount);

    // The record text of the counters in memory.
    static std::string Serialize();
    // Counters of a record text; false (and nothing) when a piece is not "hash:value".
    static bool Parse(const std::string& record, std::vector<std::pair<int32_t, int32_t>>& out);

private:
    // Sets a counter in memory, keeping the place of one already there.
    static void Put(int32_t hash, int32_t value);

    static inline std::vector<std::pair<int32_t, SafeInt>> store;
    static inline std::unordered_map<int32_t, size_t> index;
};

}  // namespace Tavix::Achievement
