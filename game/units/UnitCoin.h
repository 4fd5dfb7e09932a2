#pragma once
#include "engine/core/Object.h"
#include "game/units/UnitBase.h"

namespace Engine {
class TextRenderer;
}

// A coin worth level + 2 coins: falls at once to its landing height and shows "+worth".
class UnitCoin : public UnitBase {
public:
    Engine::Ref<Engine::TextRenderer> lblLevel;

    UnitType type() const override { return UnitType::Coin; }
    void ResumeTween() override { FallResumeTween(); }
    void IncrLevel(int amount, int limit) override { AddLevel(amount, limit); }
    void UpdateLevel() override;
    float GetDropPosY() const override { return FallDropPosY(); }
    void DropTo(float pos) override { FallDropTo(pos); }
};
