/*
 * Evaluates one condition by resolving the item to its hash, reading that counter and comparing it
 * with the target.
 */
#include "services/achievements/AchieveProperty.h"

#include "services/achievements/AchieveItems.h"
#include "services/achievements/AchieveStore.h"

namespace Tavix::Achievement {

// Since 0 also means "not looked up", an itemId without an item is searched for again on each call
// and yields hash 0.
int32_t AchieveProperty::hash() {
    if (_hash != 0) return _hash;
    if (const AchieveItem* item = AchieveItems::instance()->Get(itemId)) _hash = item->hash;
    return _hash;
}

// A counter never set reads as 0, so "Less than 5" holds from the start.
int32_t AchieveProperty::current() { return AchieveStore::Get(hash()); }

bool AchieveProperty::isActive() {
    int32_t c = current();
    switch (condition) {
        case AchieveCondition::Greater: return c > target;
        case AchieveCondition::GreaterOrEquals: return c >= target;
        case AchieveCondition::Less: return c < target;
        case AchieveCondition::LessOrEquals: return c <= target;
        case AchieveCondition::Equals: return c == target;
    }
    // Reached when the authored number is no listed condition, such as 7; the property then never
    // holds.
    return false;
}

}  // namespace Tavix::Achievement
