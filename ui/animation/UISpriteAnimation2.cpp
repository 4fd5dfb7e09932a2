#include "ui/animation/UISpriteAnimation2.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Tavix {

void UISpriteAnimation2::Update() {
    if (!active_ || frames() <= 1 || fps_ <= 0) return;
    delta_ += std::min(1.0f, Engine::Time::unscaledDeltaTime());
    float rate = 1.0f / static_cast<float>(fps_);
    while (delta_ > rate) {
        delta_ -= rate;
        if (++index_ >= frames()) {
            index_ = 0;
            active_ = loop_;
            onComplete.Dispatch();
        }
        // Read again: a listener may have restarted it.
        if (active_) ShowCurrent();
    }
}

}  // namespace Tavix
