#pragma once
#include "engine/widgets/UISpriteAnimation.h"
#include "runtime/signals/Multicast.h"

namespace Tavix {

// The toolkit's sprite animation with a completion callback; real time is capped at one second a
// frame, so a long pause does not race through the frames.
class UISpriteAnimation2 : public Engine::UISpriteAnimation {
public:
    // Raised each time the animation passes its last frame.
    Multicast<> onComplete;
    void ClearEventHandles() { onComplete.Clear(); }

protected:
    void Update() override;
};

}  // namespace Tavix
