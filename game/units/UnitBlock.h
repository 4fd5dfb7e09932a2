#pragma once
#include "engine/core/Object.h"
#include "game/units/UnitBase.h"

namespace Engine {
class SpriteRenderer;
class TextRenderer;
}  // namespace Engine

// A level crate: shows the crate picture and label of its level.
class UnitBlock : public UnitBase {
public:
    Engine::Ref<Engine::SpriteRenderer> sprFace;
    Engine::Ref<Engine::SpriteRenderer> sprShadow;
    Engine::Ref<Engine::TextRenderer> lblLevel;

    UnitType type() const override { return UnitType::Block; }
    void ResumeTween() override { ResumeFromCell(); }
    void IncrLevel(int amount, int limit) override { AddLevel(amount, limit); }
    void UpdateLevel() override;
};
