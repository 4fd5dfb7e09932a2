#pragma once
#include <string>
#include <vector>

namespace Engine {
class Animation;
}

namespace Tavix {

class AnimationEndListener;

// Helpers on clip animations. Forms without a name use the default clip's state; forms on a
// listener work on its animation.
struct AnimationExtension final {
    AnimationExtension() = delete;

    static std::vector<std::string> GetAnimationNames(const Engine::Animation* animation);
    // The state's time over its length, wrapped past the end, within 0..1.
    static float GetProgress(const Engine::Animation* animation);
    static float GetProgress(const Engine::Animation* animation, const std::string& name);
    static float GetProgress(const AnimationEndListener* listener);
    static float GetProgress(const AnimationEndListener* listener, const std::string& name);
    static void SetSpeed(Engine::Animation* animation, float speed);
    static void SetSpeed(Engine::Animation* animation, const std::string& name, float speed);
    // The state named after the listener's clip.
    static void SetSpeed(AnimationEndListener* listener, float speed);
    static void SetSpeed(AnimationEndListener* listener, const std::string& name, float speed);
    // Stops, then leaves the state at `time` with speed 1.
    static void Stop(Engine::Animation* animation, float time);
    static void Stop(Engine::Animation* animation, const std::string& name, float time);
    // From time 0 at `speed`.
    static void NormalPlay(Engine::Animation* animation, float speed);
    static void NormalPlay(Engine::Animation* animation, const std::string& name, float speed);
    // From the end backwards.
    static void ReversePlay(Engine::Animation* animation);
    static void ReversePlay(Engine::Animation* animation, const std::string& name);

    static std::string DefaultName(const Engine::Animation* animation);
};

}  // namespace Tavix
