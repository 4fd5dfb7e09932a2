#pragma once
#include "game/units/UnitBase.h"

// The level-up piece the player cannot steer: falls at once to its landing height.
class UnitLevelUpTop : public UnitBase {
public:
    UnitType type() const override { return UnitType::LevelUpTop; }
    void ResumeTween() override { FallResumeTween(); }
    float GetDropPosY() const override { return FallDropPosY(); }
    void DropTo(float pos) override { FallDropTo(pos); }
};
