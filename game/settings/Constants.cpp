/*
 * Holds the tables that are built at run time, each as a function-local static made on the first
 * call and returned by reference from then on. The service options copy their strings at that
 * moment, so settings changed later do not reach them.
 */
#include "game/settings/Constants.h"

#include <algorithm>

#include "game/settings/GameSettings.h"

const std::map<int, ChestProduct>& Constants::CLEAR_REWARDS() {
    static const std::map<int, ChestProduct> table = [] {
        std::map<int, ChestProduct> t;
        for (int goal = 1; goal <= 8; ++goal) t[goal] = {ProductItemType::coin, 10};
        // Coins rise by 10 per goal: goal 9 gives (9 - 7) * 10 = 20 and goal 17 gives 100.
        for (int goal = 9; goal <= CLEAR_REWARD_LEVEL_MAX; ++goal) t[goal] = {ProductItemType::coin, (goal - 7) * 10};
        return t;
    }();
    return table;
}

ChestProduct Constants::GetClearReward(int goalLevel) {
    const auto& table = CLEAR_REWARDS();
    // The table has an entry for every goal from 1 to CLEAR_REWARD_LEVEL_MAX, so the clamped key
    // is always found and the iterator can be read without a test. Goal 0 takes the entry of goal
    // 1.
    auto it = table.find(std::clamp(goalLevel, 1, CLEAR_REWARD_LEVEL_MAX));
    return it->second;
}

const std::map<int, std::vector<ChestProduct>>& Constants::ATTEND_REWARDS() {
    // Keys are day numbers starting at 1, not 0, and a day may grant several rewards, as day 7
    // does.
    static const std::map<int, std::vector<ChestProduct>> table{
        {1, {{ProductItemType::coin, 200}}},
        {2, {{ProductItemType::bomb, 1}}},
        {3, {{ProductItemType::coin, 300}}},
        {4, {{ProductItemType::levelUp, 1}}},
        {5, {{ProductItemType::coin, 500}}},
        {6, {{ProductItemType::bomb, 2}}},
        {7, {{ProductItemType::levelUp, 3}, {ProductItemType::bomb, 3}}},
    };
    return table;
}

const Constants::Options& Constants::ANALYTIC_OPTIONS() {
    static const Options options{{"API_KEY", GameSettings::instance()->analyticApiKey()}};
    return options;
}

const Constants::Options& Constants::AD_OPTIONS() {
    static const Options options = [] {
        const GameSettings* s = GameSettings::instance();
        return Options{{"APP_ID", s->adAppId()},
                       {"BANNER", s->adBannerId()},
                       {"INTERSTITIAL", s->adInterstitialId()},
                       {"VIDEO", s->adVideoId()},
                       {"TEST_VIDEO", s->adTestVideoId()}};
    }();
    return options;
}
