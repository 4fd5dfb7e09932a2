#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class UISprite;
}
namespace Tavix {
class AnimationEndListener;
}

// The pooled combo message over the board: one of six words, shown by its clip, then pooled.
class VfxUIComboShow : public Engine::Component {
public:
    Engine::Ref<Tavix::AnimationEndListener> animComboMessage;
    Engine::Ref<Engine::UISprite> sprComboMessage;

    void Init();
    bool IsLive() const;
    void Release();
};
