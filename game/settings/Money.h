/*
 * Pairs a payment kind with an amount and names three ready-made prices.
 */
#pragma once
#include "game/settings/MoneyType.h"

// A price: coins (amount) or one rewarded video (amount ignored).
struct Money {
    MoneyType type = MoneyType::none;
    int amount = 0;

    static const Money NOT_AVAILABLE;
    static const Money DEFAULT_PRICE_AD;
    static const Money DEFAULT_PRICE_COIN;

    // Both fields are compared, so an ad price with amount 5 differs from DEFAULT_PRICE_AD.
    constexpr bool operator==(const Money&) const = default;
};

// Defined outside because Money is still incomplete inside its own body.
inline constexpr Money Money::NOT_AVAILABLE{MoneyType::none, 0};
inline constexpr Money Money::DEFAULT_PRICE_AD{MoneyType::ad, 0};
inline constexpr Money Money::DEFAULT_PRICE_COIN{MoneyType::coin, 0};
