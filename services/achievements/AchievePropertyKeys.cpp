/*
 * Loads the three word lists and answers whether a word is in one of them. The lists are searched
 * separately, so a positive answer for a category and for an action does not mean that the two
 * belong together.
 */
#include "services/achievements/AchievePropertyKeys.h"

#include <algorithm>

#include "runtime/storage/SettingsRows.h"

namespace Tavix::Achievement {

// Compares the exact text, case included, and ignores the key's type.
bool AchievePropertyKeys::IsExistsCategory(const std::string& category) const {
    return std::any_of(categories.begin(), categories.end(), [&](const CategoryKey& k) { return k.category == category; });
}

// The categories listed with the action play no part in the answer.
bool AchievePropertyKeys::IsExistsAction(const std::string& action) const {
    return std::any_of(actions.begin(), actions.end(), [&](const ActionKey& k) { return k.action == action; });
}

bool AchievePropertyKeys::IsExistsName(const std::string& name) const {
    return std::any_of(names.begin(), names.end(), [&](const NameKey& k) { return k.name == name; });
}

void AchievePropertyKeys::Apply(const Engine::SettingsReader& values) {
    SettingsRows::Read(values, "categories", categories, [](const Engine::SettingsReader& r, CategoryKey& k) {
        int type = 0;
        r.Get("type", type);
        // The number is cast without a range check, so the field can hold a value outside the
        // enum.
        k.type = static_cast<AchievePropertyType>(type);
        r.Get("category", k.category);
    });
    SettingsRows::Read(values, "actions", actions, [](const Engine::SettingsReader& r, ActionKey& k) {
        r.Get("categories", k.categories);
        r.Get("action", k.action);
    });
    SettingsRows::Read(values, "names", names, [](const Engine::SettingsReader& r, NameKey& k) {
        r.Get("name", k.name);
        r.Get("desc", k.desc);
    });
}

}  // namespace Tavix::Achievement
