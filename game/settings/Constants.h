#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "game/settings/ChestProduct.h"

// The game's fixed tables. A reward table is eight entries with a parallel array of weights and
// their stored sum, for a weighted pick (MathUtil::RandomChoice(weights, sum)).
struct Constants final {
    Constants() = delete;

    using RewardTable = std::array<ChestProduct, 8>;
    using Weights = std::array<int, 8>;
    using Options = std::map<std::string, std::string>;

    static constexpr RewardTable CHESTS{{{ProductItemType::bomb, 1},
                                         {ProductItemType::levelUp, 1},
                                         {ProductItemType::coin, 20},
                                         {ProductItemType::coin, 30},
                                         {ProductItemType::coin, 50},
                                         {ProductItemType::coin, 100},
                                         {ProductItemType::coin, 150},
                                         {ProductItemType::coin, 200}}};
    static constexpr Weights CHEST_WEIGHTS{5, 4, 20, 15, 10, 5, 3, 1};
    static constexpr int CHEST_WEIGHT_SUM = 63;

    // The three further tables share their entries.
    static constexpr RewardTable MORE_REWARDS{{{ProductItemType::bomb, 2},
                                               {ProductItemType::levelUp, 2},
                                               {ProductItemType::bomb, 1},
                                               {ProductItemType::levelUp, 1},
                                               {ProductItemType::coin, 100},
                                               {ProductItemType::coin, 150},
                                               {ProductItemType::coin, 200},
                                               {ProductItemType::coin, 300}}};
    static constexpr RewardTable MORE_CHESTS = MORE_REWARDS;
    static constexpr Weights MORE_CHEST_WEIGHTS{5, 3, 10, 8, 20, 10, 5, 2};
    static constexpr int MORE_CHEST_WEIGHT_SUM = 63;
    static constexpr RewardTable LEVELUP_REWARDS = MORE_REWARDS;
    static constexpr Weights LEVELUP_REWARD_WEIGHTS{5, 3, 10, 8, 20, 10, 5, 2};
    static constexpr int LEVELUP_REWARD_WEIGHT_SUM = 63;
    static constexpr RewardTable MORE_LEVELUP_REWARDS = MORE_REWARDS;
    static constexpr Weights MORE_LEVELUP_REWARD_WEIGHTS{5, 3, 7, 4, 10, 8, 6, 4};
    static constexpr int MORE_LEVELUP_REWARD_WEIGHT_SUM = 47;

    // Stage-clear coins by goal level; look up min(goal, CLEAR_REWARD_LEVEL_MAX).
    static constexpr int CLEAR_REWARD_LEVEL_MAX = 17;
    static const std::map<int, ChestProduct>& CLEAR_REWARDS();
    // The stage-clear reward of a goal level (goals above the table take its last entry).
    static ChestProduct GetClearReward(int goalLevel);

    static constexpr int ATTEND_DAYS = 7;
    static const std::map<int, std::vector<ChestProduct>>& ATTEND_REWARDS();

    static constexpr std::array<int, 14> CHEF_IDS{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    static constexpr std::array<int, 15> CHEF_IDS_WITH_DEFAULT{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    static constexpr std::array<int, 14> CHEF_PRICES{200,  500,  1000, 1500, 2000, 2200, 2400,
                                                     2600, 2800, 3000, 3200, 3400, 3600, 3800};
    static constexpr std::array<int, 0> THEME_PRICES{};
    static constexpr std::array<int, 0> THEME_IDS{};
    static constexpr std::array<int, 1> THEME_IDS_WITH_DEFAULT{0};

    // Service options, filled from the deployment's settings on first use.
    static const Options& ANALYTIC_OPTIONS();
    static const Options& AD_OPTIONS();

    // Pixels per world unit of the game's sprites, and its inverse.
    static constexpr float PPU = 100.0f;
    static constexpr float UPP = 0.01f;
};
