#include "ui/animation/UISpriteAnimation2.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Tavix {

void UISpriteAnimation2::Update() {
    if (!active_ || frames() <= 1 || fps_ <= 0) return;
    Engine::World::Get().KeepAwake();  // frames change on a timer the screen cannot see
    delta_ += std::min(1.0f, Engine::Time::unscaledDeltaTime());
    float rate = 1.0f / static_cast<float>(fps_);
    while (delta_ > rate) {
        delta_ -= rate;
        if (++index_ >= frames()) {
            index_ = 0;
            active_ = loop_;
            onComplete.Dispatch();
            // A single run ends here, however much of the frame is left; a listener may have
            // restarted it.
            if (!active_) {
                delta_ = 0.0f;
                break;
            }
        }
        // Read again: a listener may have restarted it.
        if (active_) ShowCurrent();
    }
}

}  // namespace Tavix
