#pragma once
#include <functional>
#include <string>

namespace Engine {

class GameObject;
class AnimationClip;

// Setters for clip properties that live outside the engine core (widget alpha and colour, sprite
// names). The module that owns the property installs its setter once at start-up; a setter finds
// its component on the object itself and ignores objects without one.
class AnimationBindings final {
public:
    AnimationBindings() = delete;
    using FloatSetter = std::function<void(GameObject&, float)>;
    using TextSetter = std::function<void(GameObject&, const std::string&)>;

    static void SetFloat(const std::string& property, FloatSetter setter);
    static void SetText(const std::string& property, TextSetter setter);
    static void Remove(const std::string& property);
    static bool Has(const std::string& property);

    // Writes every track of the clip at the time onto root and its children.
    static void Sample(GameObject& root, const AnimationClip& clip, float time);
    // Resolves a track path: empty for root, else a child path below it.
    static GameObject* Resolve(GameObject& root, const std::string& path);
};

}  // namespace Engine
