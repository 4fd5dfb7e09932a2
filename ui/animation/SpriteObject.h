#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Engine {
class SpriteRenderer;
}

namespace Tavix {

// A sprite handled in its own pixels: position in sprite pixels, width set in pixels, colour.
class SpriteObject : public Engine::Component {
public:
    Engine::Ref<Engine::SpriteRenderer> sprite;  // the one on this object when not set
    Engine::Vector2 pixelSize;  // the sprite's rectangle in its texture
    Engine::Vector2 unitSize;   // the same in world units

    Engine::Vector3 position() const;
    void position(Engine::Vector3 p);
    float x() const;
    float y() const;
    float size() const { return _size; }
    void size(float v);
    float radius() const { return _radius; }
    void radius(float v);
    float PPU() const { return PPU_; }
    void PPU(float v) { PPU_ = v; }
    float UPP() const { return UPP_; }
    void UPP(float v) { UPP_ = v; }

    // Uniform scale that makes the sprite `size` sprite pixels wide.
    void SetSize(float size);
    void SetColor(Engine::Color c);
    // Destroys this object at once.
    void Dispose();

    void Awake() override;

private:
    float PPU_ = 0.0f;
    float UPP_ = 0.0f;
    float _radius = 0.0f;
    float _size = 0.0f;
};

}  // namespace Tavix
