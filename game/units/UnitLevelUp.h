#pragma once
#include "game/units/UnitBase.h"

// A level-up piece the player steers: the merge rules raise the crates it lands by.
class UnitLevelUp : public UnitBase {
public:
    UnitType type() const override { return UnitType::LevelUp; }
};
