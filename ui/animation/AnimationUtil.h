#pragma once
#include <string>

namespace Engine {
class Animation;
}

namespace Tavix {

struct AnimationUtil final {
    AnimationUtil() = delete;
    // Plays the named state; an empty name (or no animation) does nothing.
    static void Play(Engine::Animation* animation, const std::string& name);
};

}  // namespace Tavix
