#pragma once
#include <functional>

namespace Engine {
class Component;
}
namespace Tavix {
class AnimationEndListener;
}

// What the two widget effects share: placed at their anchor's origin at scale 1, their clip
// played, and back to the pool at its end (once, however often it is asked).
struct PooledWidgetEffect final {
    PooledWidgetEffect() = delete;
    static void Show(Engine::Component* effect, Tavix::AnimationEndListener* anim);
    static bool IsLive(const Engine::Component* effect);
    static void Release(Engine::Component* effect);
};
