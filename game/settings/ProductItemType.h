/*
 * Numbers the kinds of grant and maps each number to a fixed text name.
 */
#pragma once
#include <string_view>

// What a reward or product grants. The values are stored and sent, so they never change.
enum class ProductItemType : int {
    unit = 0,
    revive = 1,
    reward = 2,
    coin = 3,
    bomb = 4,
    levelUp = 5,
    levelUpTop = 6,
    stage = 7,
    chef = 8,
    theme = 9,
};

// The views point at string literals, so a caller may keep them for the whole run.
constexpr std::string_view ProductItemTypeName(ProductItemType t) {
    switch (t) {
        case ProductItemType::unit: return "unit";
        case ProductItemType::revive: return "revive";
        case ProductItemType::reward: return "reward";
        case ProductItemType::coin: return "coin";
        case ProductItemType::bomb: return "bomb";
        case ProductItemType::levelUp: return "levelUp";
        case ProductItemType::levelUpTop: return "levelUpTop";
        case ProductItemType::stage: return "stage";
        case ProductItemType::chef: return "chef";
        case ProductItemType::theme: return "theme";
    }
    // Reached when a number matches no enumerator, such as 42 cast to the type. The switch has no
    // default case, so compilers can warn about a kind left out.
    return "unknown";
}
