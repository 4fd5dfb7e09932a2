#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/tween/AnimationCurve.h"

namespace Engine {
class Animation;
class AnimationClip;
class GameObject;
class ParticleSystem;
class SpriteRenderer;
class TextRenderer;
class Transform;
}  // namespace Engine
namespace Tavix {
class AnimationEndListener;
}

// The building blocks the game's templates are made of: sprites from the game's atlases, labels
// with their shadow, particle systems and clips. Every template builder makes its own clips, so
// no two copies share a clip (a clip's end event belongs to the latest copy that played it).
struct TemplateKit final {
    TemplateKit() = delete;
    static constexpr const char* kLabelFont = "DejaVuSansCondensed-Bold";

    static Engine::GameObject* Child(Engine::Transform* parent, const std::string& name, Engine::Vector3 pos = {});
    // A sprite of atlas ("Game", "Guest", ...) at a sorting order.
    static Engine::SpriteRenderer* Sprite(Engine::Transform* parent, const std::string& name, const std::string& atlas,
                                          const std::string& sprite, int order, Engine::Vector3 pos = {});
    // A centred label; with a shadow colour, over a copy of it in that colour a little lower.
    static Engine::TextRenderer* Label(Engine::Transform* parent, const std::string& name, int order,
                                       Engine::Color color, std::optional<Engine::Color> shadow,
                                       Engine::Vector3 pos = {});

    // A one-shot particle system drawn with a sprite of the game atlas.
    struct Burst {
        std::string sprite = "fx_dot";
        int count = 12;
        float lifeMin = 0.35f, lifeMax = 0.6f;
        float speedMin = 1.5f, speedMax = 3.0f;
        float sizeMin = 0.12f, sizeMax = 0.22f;
        float radius = 0.2f;
        Engine::Color color = Engine::Color::white();
        Engine::Color endColor{1, 1, 1, 0};
        float endSize = 0.3f;
        float gravity = 0.0f;
        int order = 0;
    };
    static Engine::ParticleSystem* Particles(Engine::Transform* parent, const std::string& name, const Burst& b);

    // The clip player on an object: an Animation with an end listener bound to it.
    static Tavix::AnimationEndListener* Animated(Engine::GameObject* go);
    // A clip of uniform-scale keys on path (time, scale pairs) and optional y offsets.
    static std::shared_ptr<Engine::AnimationClip> ScaleClip(const std::string& name, const std::string& path,
                                                            std::vector<Engine::Keyframe> scale,
                                                            std::vector<Engine::Keyframe> offsetY = {});
    // Squash and stretch: separate x and y scale keys.
    static std::shared_ptr<Engine::AnimationClip> SquashClip(const std::string& name, const std::string& path,
                                                             std::vector<Engine::Keyframe> sx,
                                                             std::vector<Engine::Keyframe> sy,
                                                             std::vector<Engine::Keyframe> offsetY = {});
    static void AddClip(Engine::Animation* anim, std::shared_ptr<Engine::AnimationClip> clip, bool isDefault = false);
};
