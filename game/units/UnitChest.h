#pragma once
#include "game/units/UnitBase.h"

// A chest: falls at once to its landing height; collecting it gives a reward.
class UnitChest : public UnitBase {
public:
    UnitType type() const override { return UnitType::Chest; }
    void ResumeTween() override { FallResumeTween(); }
    float GetDropPosY() const override { return FallDropPosY(); }
    void DropTo(float pos) override { FallDropTo(pos); }
};
