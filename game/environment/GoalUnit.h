#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class SpriteRenderer;
class TextRenderer;
}  // namespace Engine
namespace Tavix {
class AnimationEndListener;
}

// The guest who orders the goal crate: the goal level's crate and the guest's face.
class GoalUnit : public Engine::Component {
public:
    static constexpr const char* ANIM_STATE_IDLE = "LAni_guest_idle";
    static constexpr const char* ANIM_STATE_BAD = "LAni_guest_angry";
    static constexpr const char* ANIM_STATE_GOOD = "LAni_guest_success";
    static constexpr const char* ANIM_STATE_CLEAR = "LAni_guest_clear";

    Engine::Ref<Engine::SpriteRenderer> sprFace;
    Engine::Ref<Engine::SpriteRenderer> sprShadow;
    Engine::Ref<Engine::TextRenderer> lblLevel;
    Engine::Ref<Engine::SpriteRenderer> sprGuest;
    Engine::Ref<Tavix::AnimationEndListener> animGuest;

    void SetLevel(int level);
    // Idle stops; the clear state stays; any other state plays and goes back to idle at its end.
    void PlayAnim(const std::string& state);
    void ClearMotion_Anim();
    void ClearMotion() { ClearMotion_Anim(); }
};
