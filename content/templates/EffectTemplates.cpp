/*
 * Builds the game's visual effects in code and registers each builder under the path used to
 * request it. A builder creates a root, adds the effect component, hangs particles or an animated
 * picture below it and stores them in the component's fields. Clips find their target by child
 * name, or by an empty path for the root itself. Effects that are started on request are left with
 * playback off or their particles inactive. World effects are measured in board units, and the two
 * label and sprite effects in widget units.
 */
#include "content/templates/EffectTemplates.h"

#include "content/templates/TemplateKit.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Atlas.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"
#include "game/effects/ParticleBurstControl.h"
#include "game/effects/PrefabPool.h"
#include "game/effects/VacuumParticles.h"
#include "game/effects/VfxBlockDrop.h"
#include "game/effects/VfxBlockMerge.h"
#include "game/effects/VfxBombExplode.h"
#include "game/effects/VfxBombExplode_Particle.h"
#include "game/effects/VfxChestGet.h"
#include "game/effects/VfxCoinGet.h"
#include "game/effects/VfxLevelUpExplode.h"
#include "game/effects/VfxUIComboShow.h"
#include "game/effects/VfxUIScorePlus.h"
#include "ui/animation/AnimationEndListener.h"

using namespace Engine;
using K = Keyframe;

namespace {

constexpr int kFxOrder = 900;  // effects draw over every piece
const Color kGold = Color::FromBytes(255, 214, 74);
const Color kWarm = Color::FromBytes(255, 240, 200);

// Returned by value, so a caller can change its copy, as BuildExplode does for smoke, without
// touching the drop effect. Fields not set here keep the defaults of Burst.
TemplateKit::Burst Dust() {
    TemplateKit::Burst b;
    b.sprite = "fx_puff";
    b.count = 7;
    b.radius = 0.35f;
    b.speedMin = 0.4f;
    b.speedMax = 1.1f;
    b.sizeMin = 0.18f;
    b.sizeMax = 0.3f;
    b.endSize = 2.0f;
    b.color = Color(1, 0.97f, 0.9f, 0.85f);
    b.order = kFxOrder;
    return b;
}

GameObject* BuildDrop() {
    GameObject* root = GameObject::Create("VfxBlockDrop");
    auto* fx = root->AddComponent<VfxBlockDrop>();
    fx->duration = 0.7f;
    ParticleSystem* ps = TemplateKit::Particles(root->transform(), "Dust", Dust());
    // Cells are one unit apart, so 0.45 below the centre puts the dust at the foot of the dropped
    // piece.
    ps->transform()->localPosition({0, -0.45f, 0});
    fx->ps = Ref<ParticleSystem>(ps);
    return root;
}

GameObject* BuildMerge() {
    GameObject* root = GameObject::Create("VfxBlockMerge");
    auto* fx = root->AddComponent<VfxBlockMerge>();
    fx->duration = 0.9f;
    // Shared by the three rounds of the loop, so a value that differs by size has to be set again
    // in each round, as the colour is.
    TemplateKit::Burst b;
    b.sprite = "fx_star";
    b.color = kGold;
    b.order = kFxOrder;
    // Addresses of the fields, so the loop can assign them by index. The order must match the
    // names below: 0 small, 1 medium, 2 large.
    Ref<ParticleSystem>* sizes[] = {&fx->ps_s, &fx->ps_m, &fx->ps_b};
    const char* names[] = {"Small", "Medium", "Large"};
    for (int i = 0; i < 3; ++i) {
        // Bigger merges get more, faster and larger stars. The counts are 8, 16 and 24, and for i
        // = 2 the speed is 3.1 to 5.2 and the size 0.22 to 0.36.
        b.count = 8 + 8 * i;
        b.speedMin = 1.5f + 0.8f * static_cast<float>(i);
        b.speedMax = 2.8f + 1.2f * static_cast<float>(i);
        b.sizeMin = 0.14f + 0.04f * static_cast<float>(i);
        b.sizeMax = 0.24f + 0.06f * static_cast<float>(i);
        b.color = i == 2 ? Color::FromBytes(255, 150, 200) : kGold;
        ParticleSystem* ps = TemplateKit::Particles(root->transform(), names[i], b);
        // A ring of light under the stars.
        TemplateKit::Burst ring;
        ring.sprite = "fx_ring";
        ring.count = 1;
        // With no radius and no speed the single ring stays at the centre, and only its size and
        // fade change.
        ring.radius = 0;
        ring.speedMin = ring.speedMax = 0;
        ring.sizeMin = ring.sizeMax = 0.6f + 0.3f * static_cast<float>(i);
        ring.lifeMin = ring.lifeMax = 0.35f;
        ring.endSize = 2.2f;
        ring.color = kWarm;
        // One below the stars, which are drawn at kFxOrder.
        ring.order = kFxOrder - 1;
        // A child of the star system, so it is switched on and off together with it.
        TemplateKit::Particles(ps->transform(), "Ring", ring);
        *sizes[i] = Ref<ParticleSystem>(ps);
        // All three sizes start inactive, so none shows until one is chosen.
        ps->gameObject()->SetActive(false);
    }
    // Gives ps a valid target from the start: the small burst, until another size is picked.
    fx->ps = fx->ps_s;
    return root;
}

GameObject* BuildCoinGet() {
    GameObject* root = GameObject::Create("VfxCoinGet");
    auto* fx = root->AddComponent<VfxCoinGet>();
    fx->duration = 0.8f;
    TemplateKit::Burst b;
    b.sprite = "fx_spark";
    b.count = 10;
    b.color = kGold;
    b.order = kFxOrder;
    // The effect component refers to the sparks only; the coins below are a second system under
    // the same root.
    fx->ps = Ref<ParticleSystem>(TemplateKit::Particles(root->transform(), "Sparks", b));
    TemplateKit::Burst coins;
    coins.sprite = "fx_coin";
    coins.count = 5;
    coins.speedMin = 2.0f;
    coins.speedMax = 3.2f;
    // Strong gravity bends the flight, so the coins pop out and fall back while the sparks spread.
    coins.gravity = 7.0f;
    coins.sizeMin = coins.sizeMax = 0.26f;
    coins.endColor = Color(1, 1, 1, 0.2f);
    coins.endSize = 0.9f;
    coins.order = kFxOrder + 1;
    TemplateKit::Particles(root->transform(), "Coins", coins);
    return root;
}

GameObject* BuildChestGet() {
    GameObject* root = GameObject::Create("VfxChestGet");
    auto* fx = root->AddComponent<VfxChestGet>();
    auto* listener = TemplateKit::Animated(root);
    fx->anim = Ref<Tavix::AnimationEndListener>(listener);
    // The chest jumps, swells and bursts open; the stars come with the swell.
    GameObject* chest = TemplateKit::Child(root->transform(), "Chest");
    // The picture sits in a child of "Chest", so the clip can scale the parent and leave the
    // picture's own transform alone.
    TemplateKit::Sprite(chest->transform(), "Picture", "Game", "Crate_Chest", kFxOrder);
    // Shrinks to 0.85 to gather force, swells to 1.35 at 0.35 s and is gone at 0.6 s. Ending at
    // scale 0 hides the chest without switching it off. The path "Chest" must match the child's
    // name.
    auto clip = TemplateKit::ScaleClip("VfxChestGet", "Chest",
                                       {K(0, 1), K(0.15f, 0.85f), K(0.35f, 1.35f), K(0.55f, 0.2f), K(0.6f, 0)},
                                       {K(0, 0), K(0.15f, -0.05f), K(0.35f, 0.35f), K(0.6f, 0.4f)});
    TemplateKit::AddClip(listener->anim.get(), clip, true);
    TemplateKit::Burst b;
    b.sprite = "fx_star";
    b.count = 16;
    b.color = kGold;
    b.speedMin = 2.0f;
    b.speedMax = 4.0f;
    // One above the chest, so the stars pass in front of it.
    b.order = kFxOrder + 1;
    fx->ps = Ref<ParticleSystem>(TemplateKit::Particles(root->transform(), "Stars", b));
    return root;
}

// An explosion: sparks with smoke under them; with a clip, a flash swells first and the
// particles start at its end.
template <class TFx>
GameObject* BuildExplode(const std::string& name, Color flash, Color sparks, bool withClip, bool vibrate) {
    // TFx needs the fields duration, ps and anim. The test on withClip is a plain if, so the code
    // that sets anim is compiled for each TFx, even where no clip is wanted.
    GameObject* root = GameObject::Create(name);
    auto* fx = root->AddComponent<TFx>();
    fx->duration = 1.0f;
    TemplateKit::Burst b;
    b.sprite = "fx_spark";
    b.count = 18;
    b.color = sparks;
    b.speedMin = 2.5f;
    b.speedMax = 5.0f;
    b.order = kFxOrder + 1;
    ParticleSystem* ps = TemplateKit::Particles(root->transform(), "Particles", b);
    // Starts from a copy of the dust and keeps its order kFxOrder, one below the sparks, so the
    // smoke stays behind them.
    TemplateKit::Burst smoke = Dust();
    smoke.count = 9;
    // Half the flash colour plus 0.4 keeps each channel between 0.4 and 0.9, a pale tint of the
    // flash. For (255, 200, 90) that gives about (0.90, 0.79, 0.58).
    smoke.color = Color(flash.r * 0.5f + 0.4f, flash.g * 0.5f + 0.4f, flash.b * 0.5f + 0.4f, 0.8f);
    smoke.speedMax = 2.0f;
    TemplateKit::Particles(ps->transform(), "Smoke", smoke);
    fx->ps = Ref<ParticleSystem>(ps);
    // Goes on the particle object, not the root, so it shares that object's active state and stays
    // inactive with it when a clip comes first.
    if (vibrate) ps->gameObject()->AddComponent<VfxBombExplode_Particle>();
    // Without a clip, anim is left unset and the particle object stays active, so there is no
    // flash to wait for.
    if (withClip) {
        auto* listener = TemplateKit::Animated(root);
        fx->anim = Ref<Tavix::AnimationEndListener>(listener);
        GameObject* flashGo = TemplateKit::Child(root->transform(), "Flash");
        flashGo->transform()->localScale({0, 0, 0});  // shows only while its clip plays
        auto* f = TemplateKit::Sprite(flashGo->transform(), "Picture", "Game",
                                      "fx_dot", kFxOrder);
        f->color = flash;
        // The clip carries the effect's own name, so the name passed in is both the root's and the
        // clip's. The flash peaks at 2.4 after 0.12 s and is back to 0 at 0.2 s.
        auto clip = TemplateKit::ScaleClip(name, "Flash", {K(0, 0.2f), K(0.12f, 2.4f), K(0.2f, 0)});
        TemplateKit::AddClip(listener->anim.get(), clip, true);
        listener->anim->playAutomatically = false;
        ps->gameObject()->SetActive(false);
    }
    return root;
}

GameObject* BuildComboShow() {
    GameObject* root = GameObject::Create("VfxUIComboShow");
    auto* fx = root->AddComponent<VfxUIComboShow>();
    // The sprite sits on the root itself, which is why the clip below uses an empty path.
    auto* sprite = root->AddComponent<UISprite>();
    sprite->atlas(Atlas::Find("Game"));
    sprite->spriteName("combo_01");
    sprite->SetDimensions(560, 140);
    sprite->depth(50);
    fx->sprComboMessage = Ref<UISprite>(sprite);
    auto* listener = TemplateKit::Animated(root);
    fx->animComboMessage = Ref<Tavix::AnimationEndListener>(listener);
    // Pops from 0.2 to 1.2, settles at 1 by 0.26 s, then holds its size while it drifts up.
    // Offsets are in widget units here, hence 60 and not a fraction as in the world effects.
    auto clip = TemplateKit::ScaleClip("VfxUIComboShow", "", {K(0, 0.2f), K(0.16f, 1.2f), K(0.26f, 1), K(1.0f, 1)},
                                       {K(0, 0), K(0.26f, 10), K(1.0f, 60)});
    // Fades in over 0.1 s, stays solid until 0.75 s and is gone at 1.0 s, the same moment the
    // drift ends, so it never stops in view.
    clip->SetCurve("", ClipProperty::Alpha, AnimationCurve({K(0, 0), K(0.1f, 1), K(0.75f, 1), K(1.0f, 0)}));
    TemplateKit::AddClip(listener->anim.get(), clip, true);
    listener->anim->playAutomatically = false;
    return root;
}

GameObject* BuildScorePlus() {
    GameObject* root = GameObject::Create("VfxUIScorePlus");
    auto* fx = root->AddComponent<VfxUIScorePlus>();
    // The label has a child of its own, so the clip moves "Amount" while the root keeps the place
    // it was given.
    GameObject* labelGo = TemplateKit::Child(root->transform(), "Amount");
    auto* label = labelGo->AddComponent<UILabel>();
    label->trueTypeFont(TemplateKit::kLabelFont);
    label->fontSize(60);
    label->SetDimensions(300, 80);
    label->color(Color::FromBytes(255, 236, 120));
    label->effectStyle(UILabel::Effect::Outline);
    label->effectColor = Color::FromBytes(150, 70, 20);
    label->effectDistance = {3, 3};
    // One above the combo message at 50, so the amount stays readable where they cross.
    label->depth(51);
    label->text("+0");
    fx->lblAmount = Ref<UILabel>(label);
    auto* listener = TemplateKit::Animated(root);
    fx->anim = Ref<Tavix::AnimationEndListener>(listener);
    // Rises 110 in 0.8 s, while the size settles at 1 after 0.2 s.
    auto clip = TemplateKit::ScaleClip("VfxUIScorePlus", "Amount", {K(0, 0.6f), K(0.12f, 1.15f), K(0.2f, 1), K(0.8f, 1)},
                                       {K(0, 0), K(0.8f, 110)});
    // Stays solid for the first 0.55 s so the number can be read, then fades as it finishes
    // rising.
    clip->SetCurve("Amount", ClipProperty::Alpha, AnimationCurve({K(0, 1), K(0.55f, 1), K(0.8f, 0)}));
    TemplateKit::AddClip(listener->anim.get(), clip, true);
    listener->anim->playAutomatically = false;
    return root;
}

GameObject* BuildCoinBurst() {
    GameObject* root = GameObject::Create("VfxCoinBurst");
    auto* control = root->AddComponent<ParticleBurstControl>();
    TemplateKit::Burst b;
    b.sprite = "fx_coin";
    // The system has no burst of its own; a count has to be supplied when coins are wanted.
    b.count = 0;
    // Only a starting value: the lifetime is replaced below by the vacuum's arrival time, and the
    // radius by shapeRad.
    b.lifeMin = b.lifeMax = 2.0f;
    b.sizeMin = 0.3f;
    b.sizeMax = 0.42f;
    b.radius = 1.0f;
    b.endColor = Color::white();
    b.endSize = 0.7f;
    b.order = kFxOrder + 10;
    ParticleSystem* ps = TemplateKit::Particles(root->transform(), "Coins", b);
    // Upper limit on coins alive at once, so a larger request is cut off at 200.
    ps->maxParticles = 200;
    // Nothing plays when the object wakes; the burst waits to be started.
    ps->playOnAwake = false;
    // Must be added before the shape and lifetime are set, since those values are read from it.
    auto* vacuum = ps->gameObject()->AddComponent<VacuumParticles>();
    // Authored as the suction expects it, so the very first coins are born on its disc.
    ps->shape.position = {0, 0, vacuum->shapeZ};
    ps->shape.radius = vacuum->shapeRad;
    // Ties a coin's life to the vacuum's own travel time, so the two stay in step if its timing
    // changes.
    ps->startLifetime = vacuum->arrivalLifetime();
    vacuum->ps = Ref<ParticleSystem>(ps);
    // The coins start where the burst is placed and fly to wherever the vacuum is sent.
    vacuum->source = Ref<Transform>(root->transform());
    // The control gets both the particles and the vacuum, so a caller can work through this one
    // component.
    control->ps = Ref<ParticleSystem>(ps);
    control->vp = Ref<VacuumParticles>(vacuum);
    return root;
}

}  // namespace

// Each path gets a builder. The explosions need lambdas because BuildExplode takes arguments,
// while the others can be passed directly.
void EffectTemplates::Register() {
    Resources::RegisterTemplate(PrefabPool::PREFAB_VFX_UNIT_DROP, BuildDrop);
    Resources::RegisterTemplate(PrefabPool::PREFAB_VFX_UNIT_MERGE, BuildMerge);
    Resources::RegisterTemplate(PrefabPool::PREFAB_VFX_COIN_GET, BuildCoinGet);
    Resources::RegisterTemplate(PrefabPool::PREFAB_VFX_CHEST_GET, BuildChestGet);
    // The main bomb has the flash clip and the vibration component.
    Resources::RegisterTemplate(PrefabPool::PREFAB_VFX_BOMB_EXPLODE, [] {
        return BuildExplode<VfxBombExplode>("VfxItemBomb", Color::FromBytes(255, 200, 90),
                                            Color::FromBytes(255, 150, 60), true, true);
    });
    // Same component without flash or vibration, so its particles need no clip to finish first and
    // vibration is not repeated for each secondary blast.
    Resources::RegisterTemplate(PrefabPool::PREFAB_VFX_BOMB_OTHER_EXPLODE, [] {
        return BuildExplode<VfxBombExplode>("VfxItemBombSub", Color::FromBytes(255, 200, 90),
                                            Color::FromBytes(255, 170, 80), false, false);
    });
    // Has the flash clip but no vibration.
    Resources::RegisterTemplate(PrefabPool::PREFAB_VFX_LEVEL_UP_EXPLODE, [] {
        return BuildExplode<VfxLevelUpExplode>("VfxItemLevelUp", Color::FromBytes(120, 240, 190),
                                               Color::FromBytes(150, 255, 200), true, false);
    });
    // No clip and no vibration, as with the secondary bomb, only in another colour.
    Resources::RegisterTemplate(PrefabPool::PREFAB_VFX_LEVEL_UP_TOP_EXPLODE, [] {
        return BuildExplode<VfxLevelUpExplode>("VfxItemLevelUpBlock", Color::FromBytes(190, 160, 255),
                                               Color::FromBytes(210, 190, 255), false, false);
    });
    Resources::RegisterTemplate(PrefabPool::PREFAB_VFX_UI_COMBO_SHOW, BuildComboShow);
    Resources::RegisterTemplate(PrefabPool::PREFAB_VFX_UI_SCORE_PLUS, BuildScorePlus);
    Resources::RegisterTemplate(kCoinBurst, BuildCoinBurst);
}
