/*
 * Reads the authored items and finds them by id or by hash with a linear scan. The returned
 * pointers lead into the item list, so they must not be kept across a change to it.
 */
#include "services/achievements/AchieveItems.h"

#include "engine/core/Log.h"
#include "runtime/storage/SettingsRows.h"

namespace Tavix::Achievement {

const AchieveItem* AchieveItems::Get(int32_t itemId) const {
    for (const auto& item : items)
        if (item.id == itemId) return &item;
    return nullptr;
}

const AchieveItem* AchieveItems::GetByHash(int32_t hash) const {
    for (const auto& item : items)
        if (item.hash == hash) return &item;
    return nullptr;
}

void AchieveItems::Apply(const Engine::SettingsReader& values) {
    SettingsRows::Read(values, "items", items, [](const Engine::SettingsReader& r, AchieveItem& item) {
        int id = 0, type = 0;
        std::string category, action, name;
        r.Get("id", id);
        r.Get("type", type);
        r.Get("category", category);
        r.Get("action", action);
        r.Get("name", name);
        // Building the item through its constructor keeps the hash in step with the triple. An
        // authored hash is only compared with it, so after a mismatch the item still uses the
        // derived one.
        item = AchieveItem(id, category, action, name, static_cast<AchievePropertyType>(type));
        int authored = 0;
        if (r.Get("hash", authored) && authored != item.hash)
            Engine::Log::Error("[TAVIX::AchieveItems] Apply:: item " + std::to_string(id) + " hash " +
                               std::to_string(authored) + " does not match " + std::to_string(item.hash));
    });
}

}  // namespace Tavix::Achievement
