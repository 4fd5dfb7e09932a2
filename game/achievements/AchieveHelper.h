#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// The game's side of the local achievements: which achievement gives which reward, and the
// chefs granted when achievements unlock. Reward ids 1 to 1000 are chefs, above 1000
// decorations (reward id - 1000), 0 or less nothing.
class AchieveHelper final {
public:
    AchieveHelper() = delete;

    struct AchieveStatus {
        int32_t rewardId = 0;
        int32_t achieveId = 0;
        std::string desc;
        int32_t current = 0;
        int32_t total = 0;
        float progress = 0.0f;
        int32_t pose = -1;
        int32_t unit = -1;

        // "R:{0} , A:{1} , {2}/{3} ({4})"
        std::string ToString() const;
        static void UpdateItemInfo(AchieveStatus& status) { (void)status; }
    };

    // Reward id -> achievement id; a reward used twice keeps the later achievement.
    static inline std::unordered_map<int32_t, int32_t> rewardIdToSettingId;

    static void Init();
    static AchieveStatus GetAchieveStatus(int32_t rewardId);
    static float GetDecoProgress() { return 0.0f; }
    // Watching rewarded videos counts nothing yet.
    static void WatchAd() {}
    // Rewards of the given achievements, in order, above 0 only; saves the counters.
    static std::vector<int32_t> GetRewards(const std::vector<int32_t>& unlocked);
    static std::vector<int32_t> GetUnlockedDecos();
    // Rewards of the achievements unlocked since the last check, chefs granted; nullopt when none.
    static std::optional<std::vector<int32_t>> GetNewUnlocked();

    // Connects the player data store and the start-up to the achievements.
    static void InstallHooks();
};
