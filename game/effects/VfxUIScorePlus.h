#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class UILabel;
}
namespace Tavix {
class AnimationEndListener;
}

// The pooled "+points" of a merge over the board, shown by its clip, then pooled.
class VfxUIScorePlus : public Engine::Component {
public:
    Engine::Ref<Tavix::AnimationEndListener> anim;
    Engine::Ref<Engine::UILabel> lblAmount;

    void Init(int amount);
    bool IsLive() const;
    void Release();
};
