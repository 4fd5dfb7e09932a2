/*
 * Gives idle and the clear state no end callback, and any other state one that runs Clear; a null
 * listener is ignored.
 */
#include "game/environment/CharacterAnim.h"

#include "engine/anim/Animation.h"
#include "engine/core/Object.h"
#include "ui/animation/AnimationEndListener.h"

void CharacterAnim::Clear(Tavix::AnimationEndListener* anim, const char* idleState) {
    if (!anim) return;
    anim->Stop();
    anim->Play(idleState, nullptr);
}

void CharacterAnim::Play(Tavix::AnimationEndListener* anim, const std::string& state, const char* idleState,
                         const char* clearState) {
    if (!anim) return;
    if (state == idleState) {
        Clear(anim, idleState);
    } else if (state == clearState) {
        anim->Play(state, nullptr);
    } else {
        // idleState is captured as a bare pointer, so its text must outlive the clip, as a string
        // literal does.
        Engine::Ref<Tavix::AnimationEndListener> self(anim);
        anim->Play(state, [self, idleState] { Clear(self.get(), idleState); });
    }
}
