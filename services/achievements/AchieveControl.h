#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/singletons/SingletonMB.h"

namespace Tavix::Achievement {

// Finds the counters a call touches and tells which achievements a change unlocked. Its
// operations are static and work on the one shared instance. An empty action or name means
// the triple has none.
class AchieveControl : public SingletonMB<AchieveControl> {
public:
    using Ids = std::vector<int32_t>;

    // Achievement ids unlocked at the last check.
    std::vector<int32_t> unlockedAchieveIds;
    // Triple hash -> the counter hashes it touches (for the run).
    std::unordered_map<int32_t, std::vector<int32_t>> availableHasheLookup;
    std::vector<int32_t> availableHashes;

    // Achievement ids whose unlock was handed out (its reward granted), saved under this key as
    // "|id:1" pieces, so that an unlock the program did not live to hand out is not forgotten.
    static constexpr const char* ACHIEVE_GRANTED = "_ACHIEVE_GRANTED";
    std::vector<int32_t> grantedAchieveIds;

    // Loads the counters; what is unlocked now and was handed out before counts as known. An
    // unlock that was never handed out is reported by the next check, as a new one would be.
    static void Init();
    // Records that the unlocks were handed out (their rewards granted), across restarts.
    static void MarkGranted(const Ids& ids);
    static void Flush();
    static void Clear();

    static std::vector<int32_t> GetAvailableHashes(const std::string& category, const std::string& action,
                                                   const std::string& name);
    // The counter of the item with that id; -1 when no item has it.
    static int32_t Get(int32_t itemId);
    // The first matching counter; -1 when nothing matches.
    static int32_t Get(const std::string& category, const std::string& action, const std::string& name, bool matchAll);
    static int32_t GetByHash(int32_t hash);

    // With checkUnlock the ids newly unlocked by the change (maybe none), else nullopt.
    static std::optional<Ids> Set(const std::string& category, const std::string& action, const std::string& name,
                                  bool matchAll, int32_t progress, bool checkUnlock);
    // Takes the number as the counter hash itself (no item lookup).
    static std::optional<Ids> Set(int32_t itemId, int32_t progress, bool checkUnlock);
    static std::optional<Ids> Incr(const std::string& category, const std::string& action, const std::string& name,
                                   bool matchAll, int32_t amount, bool checkUnlock);
    static std::optional<Ids> Incr(int32_t itemId, int32_t amount, bool checkUnlock);

    static Ids GetNewUnlockedAchieveIds();
    // 0 when there is no such achievement.
    static int32_t GetReward(int32_t id);

private:
    static std::vector<int32_t> Matching(const char* operation, const std::string& category, const std::string& action,
                                         const std::string& name, bool matchAll);
    template <class Change>
    static std::optional<Ids> Apply(const std::vector<int32_t>& hashes, bool checkUnlock, Change&& change);
};

}  // namespace Tavix::Achievement
