#pragma once
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/animation/FrameAnimation.h"
#include "ui/animation/SpriteAnimationInfo.h"

namespace Tavix {

// Shows sprite frames one after another on a world sprite renderer.
class SpriteAnimation : public FrameAnimation<SpriteAnimationInfo> {
public:
    Engine::Ref<Engine::SpriteRenderer> sprTarget;

    Engine::SpriteRenderer* target() const { return sprTarget.get(); }
    // Ends the animation for good and destroys, at once, the sprite object's own object when the
    // target carries a SpriteObject, else this animation's object.
    void Dispose();

protected:
    bool hasTarget() const override { return static_cast<bool>(sprTarget); }
    void ShowFrame(int index) override;
    void ClearFrame() override;
};

}  // namespace Tavix
