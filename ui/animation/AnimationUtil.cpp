/*
 * Guards a clip animation's Play so that callers need no checks of their own.
 */
#include "ui/animation/AnimationUtil.h"

#include "engine/anim/Animation.h"

namespace Tavix {

void AnimationUtil::Play(Engine::Animation* animation, const std::string& name) {
    if (!animation || name.empty()) return;
    animation->Play(name);
}

}  // namespace Tavix
