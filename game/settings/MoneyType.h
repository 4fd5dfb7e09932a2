#pragma once

// What a price is paid in.
enum class MoneyType : int {
    none = 0,
    ad = 1,
    coin = 3,
};
