/*
 * Builds the objects and components that the template builders assemble into whole prefabs. Child
 * creates and places an object, and Sprite, Label and Particles each add a renderer to one;
 * Animated and the clip methods supply its animation. The kit keeps no state: each call makes new
 * objects or clips and returns a pointer for the caller to finish setting up. AddClip then hands a
 * finished clip to a player.
 */
#include "content/templates/TemplateKit.h"

#include "content/templates/LabelShadow.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Atlas.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "ui/animation/AnimationEndListener.h"

using namespace Engine;

GameObject* TemplateKit::Child(Transform* parent, const std::string& name, Vector3 pos) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->localPosition(pos);
    return go;
}

SpriteRenderer* TemplateKit::Sprite(Transform* parent, const std::string& name, const std::string& atlas,
                                    const std::string& sprite, int order, Vector3 pos) {
    auto* r = Child(parent, name, pos)->AddComponent<SpriteRenderer>();
    // With an unknown atlas the renderer is still returned, just without a sprite, so callers need
    // no null check.
    if (auto a = Atlas::Find(atlas)) r->sprite = a->GetSprite(sprite);
    r->sortingOrder = order;
    return r;
}

TextRenderer* TemplateKit::Label(Transform* parent, const std::string& name, int order, Color color,
                                 std::optional<Color> shadow, Vector3 pos) {
    auto* label = Child(parent, name, pos)->AddComponent<TextRenderer>();
    label->font = kLabelFont;
    label->color = color;
    // The label always takes order + 1, even without a shadow, which leaves order itself for the
    // shadow. A call with order 4 uses 4 and 5, so the next layer should start at 6.
    label->sortingOrder = order + 1;
    if (!shadow) return label;
    // The shadow is a sibling of the label, not its child, so both offsets count from the same
    // parent. Its text is not set here; LabelShadow receives the label as its source.
    GameObject* s = Child(parent, name + "Shadow", pos + Vector3(0.02f, -0.035f, 0));
    auto* sl = s->AddComponent<TextRenderer>();
    sl->font = kLabelFont;
    sl->color = *shadow;
    sl->sortingOrder = order;
    s->AddComponent<LabelShadow>()->source = Ref<TextRenderer>(label);
    return label;
}

ParticleSystem* TemplateKit::Particles(Transform* parent, const std::string& name, const Burst& b) {
    GameObject* go = Child(parent, name);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->duration = 0.1f;
    ps->loop = false;
    ps->startLifetime = {b.lifeMin, b.lifeMax};
    ps->startSpeed = {b.speedMin, b.speedMax};
    ps->startSize = {b.sizeMin, b.sizeMax};
    ps->startColor = b.color;
    // A positive gravity in the burst pulls down, hence the minus sign.
    ps->gravity = Vector3(0, -b.gravity, 0);
    // The limit stays at least 1 even for a count of 0, while the burst below still uses the real
    // count.
    ps->maxParticles = std::max(b.count, 1);
    // With no steady rate, the burst at time 0 is the only emission.
    ps->emission.rateOverTime = 0.0f;
    ps->emission.bursts = {ParticleBurst{0.0f, b.count}};
    ps->shape.radius = b.radius;
    ps->overLifetime.enabled = true;
    ps->overLifetime.endColor = b.endColor;
    ps->overLifetime.endSize = b.endSize;
    auto* r = go->AddComponent<ParticleRenderer>();
    if (auto a = Atlas::Find("Game")) r->sprite = a->GetSprite(b.sprite);
    r->sortingOrder = b.order;
    return ps;
}

Tavix::AnimationEndListener* TemplateKit::Animated(GameObject* go) {
    auto* anim = go->AddComponent<Animation>();
    auto* l = go->AddComponent<Tavix::AnimationEndListener>();
    l->anim = Ref<Animation>(anim);
    return l;
}

std::shared_ptr<AnimationClip> TemplateKit::ScaleClip(const std::string& name, const std::string& path,
                                                      std::vector<Keyframe> scale, std::vector<Keyframe> offsetY) {
    // The keys are used for both axes, so scale is copied into each parameter and must not be
    // moved here.
    return SquashClip(name, path, scale, scale, std::move(offsetY));
}

std::shared_ptr<AnimationClip> TemplateKit::SquashClip(const std::string& name, const std::string& path,
                                                       std::vector<Keyframe> sx, std::vector<Keyframe> sy,
                                                       std::vector<Keyframe> offsetY) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->wrapMode = WrapMode::Once;
    clip->SetCurve(path, ClipProperty::ScaleX, AnimationCurve(std::move(sx)));
    clip->SetCurve(path, ClipProperty::ScaleY, AnimationCurve(std::move(sy)));
    // Without offset keys no y curve is added, so the clip leaves the object's height alone.
    if (!offsetY.empty()) clip->SetCurve(path, ClipProperty::PositionY, AnimationCurve(std::move(offsetY)));
    return clip;
}

void TemplateKit::AddClip(Animation* anim, std::shared_ptr<AnimationClip> clip, bool isDefault) {
    // This copy of the pointer has to come first: the move on the next line leaves clip empty.
    if (isDefault) anim->clip(clip);
    anim->AddClip(std::move(clip));
}
