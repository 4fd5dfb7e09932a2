#pragma once

namespace Engine {
class GameObject;
}

// Shows or hides a template object that may be absent.
struct Visibility final {
    Visibility() = delete;
    static void Set(Engine::GameObject* go, bool visible);
};
