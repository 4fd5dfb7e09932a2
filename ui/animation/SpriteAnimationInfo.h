#pragma once
#include <memory>

namespace Engine {
class Sprite;
}

namespace Tavix {

// One frame of a world sprite animation; duration is used with per-frame durations.
struct SpriteAnimationInfo {
    std::shared_ptr<Engine::Sprite> frame;
    float duration = 0.0f;
};

}  // namespace Tavix
