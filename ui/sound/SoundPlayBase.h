#pragma once
#include "engine/core/Component.h"
#include "ui/sound/SoundItemInfo.h"

namespace Tavix {

// A component that plays one authored sound item.
class SoundPlayBase : public Engine::Component {
public:
    SoundItemInfo target;

    // The trigger handlers ask this before they play; Play itself does not.
    virtual bool canPlay() const { return enabled(); }
    virtual void Play();
    virtual void Stop(float fadeOut);
};

}  // namespace Tavix
