/*
 * Holds the achievements, lists those that are unlocked or locked, and finds one by id. Lookups go
 * through a table of positions that is built when first needed and dropped when the items are read
 * again.
 */
#include "services/achievements/AchieveSettings.h"

#include "core/errors/ArgumentExceptions.h"
#include "runtime/storage/SettingsRows.h"

namespace Tavix::Achievement {

// Works on local copies and moves them in at the end, so a repeated id throws with the previous
// table and order intact.
void AchieveSettings::PrepareTable() {
    std::unordered_map<int32_t, size_t> made;
    std::vector<int32_t> order;
    for (size_t i = 0; i < items.size(); ++i) {
        if (!made.emplace(items[i].id, i).second)
            throw ArgumentException("An achievement with the same id has already been added: " +
                                    std::to_string(items[i].id));
        order.push_back(items[i].id);
    }
    table = std::move(made);
    tableOrder_ = std::move(order);
}

AchieveSetting* AchieveSettings::operator[](int32_t id) {
    if (table.empty()) PrepareTable();
    auto it = table.find(id);
    // The position is checked against the current size because items is public and may have shrunk
    // since the table was built. The pointer leads into items and must not outlive a change to it.
    return it == table.end() || it->second >= items.size() ? nullptr : &items[it->second];
}

std::vector<int32_t> AchieveSettings::ids() {
    if (table.empty()) PrepareTable();
    return tableOrder_;
}

// Walks items rather than the table, so it needs no lookup and does not throw on a repeated id;
// such an id can appear twice in the result.
std::vector<int32_t> AchieveSettings::IdsWhereUnlocked(bool unlocked) {
    std::vector<int32_t> out;
    for (auto& s : items)
        if (s.isUnlocked() == unlocked) out.push_back(s.id);
    return out;
}

std::vector<int32_t> AchieveSettings::GetUnlockedAchieveIds() { return IdsWhereUnlocked(true); }

std::vector<int32_t> AchieveSettings::GetLockedAchieveIds() { return IdsWhereUnlocked(false); }

void AchieveSettings::Apply(const Engine::SettingsReader& values) {
    bool read = SettingsRows::Read(values, "items", items, [](const Engine::SettingsReader& r, AchieveSetting& s) {
        r.Get("id", s.id);
        r.Get("rewardId", s.rewardId);
        r.Get("description", s.description);
        SettingsRows::Read(r, "relatedProperties", s.relatedProperties,
                           [](const Engine::SettingsReader& pr, AchieveProperty& p) {
                               // Starts from the property's own condition rather than 0, which
                               // would mean Greater.
                               int condition = static_cast<int>(p.condition);
                               pr.Get("itemId", p.itemId);
                               pr.Get("condition", condition);
                               pr.Get("target", p.target);
                               p.condition = static_cast<AchieveCondition>(condition);
                           });
    });
    // The table stores positions, which would point at the wrong achievements once the list has
    // been replaced.
    if (read) {
        table.clear();
        tableOrder_.clear();
    }
}

}  // namespace Tavix::Achievement
