#pragma once
#include <cstdint>

// The kinds of board effect the board scene spawns.
enum class VfxEffectType : int32_t {
    Drop = 0,
    Merge = 1,
    Coin = 2,
    Chest = 3,
    Bomb = 4,
    BombOther = 5,
    LevelUp = 6,
    LevelUpTop = 7,
};
