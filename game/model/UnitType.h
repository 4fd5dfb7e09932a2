#pragma once
#include <string_view>

// The kind of a board piece. The values are written into the running-game save, so they never change.
enum class UnitType : int {
    Block = 0,
    Coin = -11,
    Chest = -12,
    Bomb = -13,
    LevelUp = -14,
    LevelUpTop = -15,
};

// Name table: piece names in logs and the play screen ("Block:3").
constexpr std::string_view UnitTypeName(UnitType t) {
    switch (t) {
        case UnitType::Block: return "Block";
        case UnitType::Coin: return "Coin";
        case UnitType::Chest: return "Chest";
        case UnitType::Bomb: return "Bomb";
        case UnitType::LevelUp: return "LevelUp";
        case UnitType::LevelUpTop: return "LevelUpTop";
    }
    return "Unknown";
}
