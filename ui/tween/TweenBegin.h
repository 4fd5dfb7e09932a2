#pragma once
#include "engine/widgets/UITweener.h"

namespace Tavix {

// Shared rule of the framework's tweener starts: a duration of 0 or less shows the end at once
// (as finished) and leaves the tweener switched off.
struct TweenBegin final {
    TweenBegin() = delete;
    template <class T>
    static T* FinishIfInstant(T* tw, float duration) {
        if (tw && duration <= 0.0f) {
            tw->Sample(1.0f, true);
            tw->enabled(false);
        }
        return tw;
    }
};

}  // namespace Tavix
