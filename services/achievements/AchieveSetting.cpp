/*
 * Combines the properties of one achievement into an unlocked state and a progress figure, reading
 * the counters afresh on each call while the target sum is kept.
 */
#include "services/achievements/AchieveSetting.h"

namespace Tavix::Achievement {

bool AchieveSetting::isUnlocked() {
    for (auto& p : relatedProperties)
        if (!p.isActive()) return false;
    return true;
}

// Summing as unsigned makes an overflow wrap instead of being undefined.
int32_t AchieveSetting::current() {
    uint32_t sum = 0;
    for (auto& p : relatedProperties) sum += static_cast<uint32_t>(p.current());
    return static_cast<int32_t>(sum);
}

int32_t AchieveSetting::total() {
    // Targets changed after the first call do not alter the result unless _total is set back to
    // -1.
    if (_total == -1) {
        uint32_t sum = 0;
        for (const auto& p : relatedProperties) sum += static_cast<uint32_t>(p.target);
        _total = static_cast<int32_t>(sum);
    }
    return _total;
}

// Counters 3 and 5 against targets 10 and 10 give 8 / 20 = 0.4. The value is not capped: 30 of 20
// gives 1.5.
float AchieveSetting::progress() {
    int32_t t = total();
    return t == 0 ? 0.0f : static_cast<float>(current()) / static_cast<float>(t);
}

}  // namespace Tavix::Achievement
