#pragma once
#include <cstdint>
#include <vector>

#include "runtime/singletons/SingletonSO.h"
#include "services/achievements/AchieveItem.h"

namespace Tavix::Achievement {

// The authored countable quantities.
class AchieveItems : public SingletonSO<AchieveItems> {
public:
    std::vector<AchieveItem> items;

    bool IsExists(int32_t itemId) const { return Get(itemId) != nullptr; }
    bool IsExistsHash(int32_t hash) const { return GetByHash(hash) != nullptr; }
    // The first item in list order with that id or hash; null when none.
    const AchieveItem* Get(int32_t itemId) const;
    const AchieveItem* GetByHash(int32_t hash) const;
    const AchieveItem* operator[](int32_t itemId) const { return Get(itemId); }

    // {"items": [{"id", "type", "category", "action", "name"}]}; the hash is always worked out
    // from the triple (an authored "hash" that disagrees is reported and not used).
    void Apply(const Engine::SettingsReader& values) override;
};

}  // namespace Tavix::Achievement
