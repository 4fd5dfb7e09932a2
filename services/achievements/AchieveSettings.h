#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "runtime/singletons/SingletonSO.h"
#include "services/achievements/AchieveSetting.h"

namespace Tavix::Achievement {

// The authored achievements, in authored order, with a lookup by id built on first use.
class AchieveSettings : public SingletonSO<AchieveSettings> {
public:
    std::vector<AchieveSetting> items;
    // Achievement id -> position in `items`; empty until the first lookup.
    std::unordered_map<int32_t, size_t> table;

    // Throws ArgumentException on a repeated id.
    void PrepareTable();
    // Null when the id is absent.
    AchieveSetting* operator[](int32_t id);
    std::vector<int32_t> ids();
    std::vector<int32_t> GetUnlockedAchieveIds();
    std::vector<int32_t> GetLockedAchieveIds();

    // {"items": [{"id", "rewardId", "description", "relatedProperties": [{"itemId", "condition",
    // "target"}]}]}. Replacing the items drops the lookup.
    void Apply(const Engine::SettingsReader& values) override;

private:
    std::vector<int32_t> IdsWhereUnlocked(bool unlocked);
    std::vector<int32_t> tableOrder_;
};

}  // namespace Tavix::Achievement
