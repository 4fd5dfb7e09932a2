#pragma once
#include "game/model/UnitType.h"

// Value record of a piece that is queued, carried over, rewarded or saved.
struct UnitData {
    UnitType type = UnitType::Block;
    int level = 0;
    int x = 0;
    int y = 0;

    constexpr UnitData() = default;
    constexpr explicit UnitData(UnitType type_) : type(type_) {}
    constexpr UnitData(UnitType type_, int level_) : type(type_), level(level_) {}
    constexpr UnitData(UnitType type_, int level_, int x_, int y_) : type(type_), level(level_), x(x_), y(y_) {}

    constexpr bool operator==(const UnitData&) const = default;
};
