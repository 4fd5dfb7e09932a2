#pragma once
#include "engine/tween/Ease.h"

namespace Tavix {

// An eased value between two numbers over a duration, read at any elapsed time.
class TweenVar {
public:
    TweenVar(float start, float end, float duration, Engine::Ease ease)
        : start(start), end(end), duration(duration), ease(ease) {}

    // The eased value at elapsed / duration; a duration of 0 or less gives the end.
    float Update(float elapsed) const {
        if (!(duration > 0.0f)) return end;
        return Engine::Easing::Value(start, end, elapsed / duration, ease);
    }

    float start;
    float end;
    float duration;
    Engine::Ease ease;
};

}  // namespace Tavix
