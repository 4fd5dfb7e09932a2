#pragma once
#include <string>

namespace Tavix {

// One frame of a widget sprite animation: a sprite name in the widget's atlas.
struct UISpriteAnimationInfo {
    std::string frame;
    float duration = 0.0f;
};

}  // namespace Tavix
