#pragma once
#include <string>

namespace Tavix {
class AnimationEndListener;
}

// The guest's and the chef's clip rules: idle stops whatever plays and shows idle; the clear
// state plays and stays; any other state plays and returns to idle at its end.
struct CharacterAnim final {
    CharacterAnim() = delete;
    static void Play(Tavix::AnimationEndListener* anim, const std::string& state, const char* idleState,
                     const char* clearState);
    static void Clear(Tavix::AnimationEndListener* anim, const char* idleState);
};
