#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/render/WorldRenderer.h"

namespace Engine {

class ParticleSystem;

// Draws the particles of the ParticleSystem on its object as sprites: one quad per particle,
// centred on it, startSize world units wide (times the object's scale and the over-lifetime
// size), tinted by its colour. Without a sprite each particle is a solid square.
class ParticleRenderer : public WorldRenderer {
public:
    std::shared_ptr<Sprite> sprite;

    Bounds bounds() const override;
    void Draw(const DrawContext& ctx) const override;

private:
    ParticleSystem* system() const;
};

}  // namespace Engine
