#pragma once
#include "game/settings/ProductItemType.h"

// One reward: what it grants and how much.
struct ChestProduct {
    ProductItemType type = ProductItemType::unit;
    int amount = 0;

    constexpr bool operator==(const ChestProduct&) const = default;
};
