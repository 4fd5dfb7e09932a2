#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/widgets/UISprite.h"
#include "ui/animation/FrameAnimation.h"
#include "ui/animation/UISpriteAnimationInfo.h"

namespace Tavix {

// Shows named sprites of a widget's atlas one after another; the frame list can be built from
// the atlas's sprites whose names share a prefix.
class UISpriteAnimationEx : public FrameAnimation<UISpriteAnimationInfo> {
public:
    Engine::Ref<Engine::UISprite> sprTarget;
    bool useSnap = true;      // pixel-perfect size after each frame change
    std::string framePrefix;

    const std::string& namePrefix() const { return framePrefix; }
    // A different prefix rebuilds the frames (0.1 s each) and starts over, playing on if it was.
    void namePrefix(const std::string& prefix);
    // The atlas's sprites starting with framePrefix (every sprite for an empty one), by name.
    void RebuildFrames(float defaultDuration);

protected:
    bool hasTarget() const override { return static_cast<bool>(sprTarget); }
    void ShowFrame(int index) override;
    void ClearFrame() override;
};

}  // namespace Tavix
