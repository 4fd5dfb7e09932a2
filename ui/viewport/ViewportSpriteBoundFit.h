#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"

namespace Engine {
class Camera;
class SpriteRenderer;
}  // namespace Engine

namespace Tavix {

// Sets an orthographic camera's size so that a sprite's world bounds fill the screen
// vertically, horizontally or entirely.
class ViewportSpriteBoundFit : public Engine::Component {
public:
    enum class FitMode { Vertical = 0, Horizontal = 1, Entire = 2 };
    enum class StartMode { WhenCreated = 0, BeforeFirstFrame = 1 };

    Engine::Ref<Engine::SpriteRenderer> cameraBoundSprite;
    Engine::Ref<Engine::Camera> cam;
    FitMode fitMode = FitMode::Entire;
    StartMode startMode = StartMode::BeforeFirstFrame;
    // Screen size in pixels when the component woke.
    Engine::Vector2 resolution;

    void DoFit();

    // The orthographic size for a sprite of world size (sx, sy) on a W x H pixel screen; 0 when
    // any of them is not positive.
    static float OrthographicSizeFor(FitMode mode, float sx, float sy, float W, float H);

    void Awake() override;
    void Start() override;
};

}  // namespace Tavix
