/*
 * Holds the achievement thresholds and generates the matching ids. Each key table takes its length
 * from its score table, so a threshold added at the end gets an id and the pairing by index holds.
 * The tables are built on first use and then shared by reference.
 */
#include "screens/social/SocialAchieveKeys.h"

namespace {

// Numbers start at 1 and are padded to two digits: index 0 gives "_01" and index 9 gives "_10".
std::vector<std::string> Ids(const std::string& prefix, size_t n) {
    std::vector<std::string> ids;
    for (size_t i = 1; i <= n; ++i) ids.push_back(prefix + (i < 10 ? "_0" : "_") + std::to_string(i));
    return ids;
}

}  // namespace

const std::string SocialAchieveKeys::LEADER_SCORE = "leaderboard_best_score";

const std::vector<int>& SocialAchieveKeys::ACHIEVE_UNLOCK_SCORES() {
    static const std::vector<int> v{5, 8, 10, 15, 20, 25, 30, 35, 40, 45};
    return v;
}
const std::vector<std::string>& SocialAchieveKeys::ACHIEVE_UNLOCK_KEYS() {
    // The third threshold, 10, thus pairs with "achievement_unlock_03".
    static const std::vector<std::string> v = Ids("achievement_unlock", ACHIEVE_UNLOCK_SCORES().size());
    return v;
}
const std::vector<int>& SocialAchieveKeys::ACHIEVE_FIND_SCORES() {
    static const std::vector<int> v{10, 20, 50, 100, 150, 200, 500, 1000, 5000, 10000};
    return v;
}
const std::vector<std::string>& SocialAchieveKeys::ACHIEVE_FIND_KEYS() {
    static const std::vector<std::string> v = Ids("achievement_find", ACHIEVE_FIND_SCORES().size());
    return v;
}
const std::vector<int>& SocialAchieveKeys::ACHIEVE_SCORE_SCORES() {
    static const std::vector<int> v{1000, 2000, 3000, 5000, 10000, 15000, 20000, 30000, 50000, 100000};
    return v;
}
const std::vector<std::string>& SocialAchieveKeys::ACHIEVE_SCORE_KEYS() {
    static const std::vector<std::string> v = Ids("achievement_score", ACHIEVE_SCORE_SCORES().size());
    return v;
}
