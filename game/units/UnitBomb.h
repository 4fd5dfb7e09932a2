#pragma once
#include "game/units/UnitBase.h"

// A bomb: steered and dropped like a crate; the merge rules make it explode.
class UnitBomb : public UnitBase {
public:
    UnitType type() const override { return UnitType::Bomb; }
};
