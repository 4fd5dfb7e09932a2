/*
 * Builds the six board pieces in code and registers a builder for each under its prefab path.
 * PieceRoot makes what the kinds share: the unit component, the sorting group, the clip player
 * with its seven clips, the eases and an empty "Body". The builder then hangs the face, and for
 * blocks and coins a level label, under that body. The clips find the body by its name, so the
 * name in PieceRoot and the one in AddPieceClips have to stay the same.
 */
#include "content/templates/PieceTemplates.h"

#include <memory>

#include "content/templates/TemplateKit.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/Ease.h"
#include "game/effects/PrefabPool.h"
#include "game/units/UnitBlock.h"
#include "game/units/UnitBomb.h"
#include "game/units/UnitChest.h"
#include "game/units/UnitCoin.h"
#include "game/units/UnitLevelUp.h"
#include "game/units/UnitLevelUpTop.h"
#include "ui/animation/AnimationEndListener.h"

using namespace Engine;

namespace {


// The landing, gravity and merge clips of a piece, on its "Body" child.
void AddPieceClips(Animation* anim) {
    using K = Keyframe;
    // Idle holds scale 1 with two equal keys, so playing it also puts back a body that another
    // clip left scaled, such as at the 0.84 where merge-out ends.
    TemplateKit::AddClip(anim, TemplateKit::ScaleClip(UnitBase::ANIM_STATE_IDLE, "Body", {K(0, 1), K(0.05f, 1)}, {K(0, 0)}),
                         true);
    // Nothing plays by itself on a new piece; a clip has to be asked for by its state name.
    anim->playAutomatically = false;
    // Landing: squash on impact, spring back.
    TemplateKit::AddClip(anim, TemplateKit::SquashClip(UnitBase::ANIM_STATE_DROP, "Body",
                                                       {K(0, 1), K(0.07f, 1.16f), K(0.16f, 0.95f), K(0.24f, 1)},
                                                       {K(0, 1), K(0.07f, 0.8f), K(0.16f, 1.06f), K(0.24f, 1)},
                                                       {K(0, 0), K(0.07f, -0.1f), K(0.16f, 0.03f), K(0.24f, 0)}));
    TemplateKit::AddClip(anim, TemplateKit::ScaleClip(UnitBase::ANIM_STATE_DROP_SHOW, "Body",
                                                      {K(0, 1), K(0.06f, 1.03f), K(0.12f, 1)}));
    // A softer landing than the drop clip: the first curve peaks at 1.08 instead of 1.16, the
    // second dips to 0.9 instead of 0.8, and neither rebounds past 1.
    TemplateKit::AddClip(anim, TemplateKit::SquashClip(UnitBase::ANIM_STATE_DROP_AUTO, "Body",
                                                       {K(0, 1), K(0.06f, 1.08f), K(0.16f, 1)},
                                                       {K(0, 1), K(0.06f, 0.9f), K(0.16f, 1)}));
    // Merge: the target gathers in, then pops up at its new level.
    TemplateKit::AddClip(anim, TemplateKit::ScaleClip(UnitBase::ANIM_STATE_MERGE_OUT, "Body",
                                                      {K(0, 1), K(0.1f, 0.86f), K(0.14f, 0.84f)}));
    // The first key is 0.84, the last value of merge-out, so the two clips join without a jump in
    // size. Change both numbers together.
    TemplateKit::AddClip(anim, TemplateKit::ScaleClip(UnitBase::ANIM_STATE_MERGE_NEW, "Body",
                                                      {K(0, 0.84f), K(0.1f, 1.22f), K(0.18f, 0.96f), K(0.26f, 1)}));
}

// A piece's root: the kind's component, its sorting group and clip player, and the "Body" the
// clips move. Returns the body.
template <class TUnit>
Transform* PieceRoot(const std::string& name, TUnit*& unit) {
    GameObject* root = GameObject::Create(name);
    // TUnit is deduced from the caller's pointer, so the type of that variable picks the
    // component; the pointer is filled in before the body is returned.
    unit = root->AddComponent<TUnit>();
    unit->sortingGroup = Ref<SortingGroup>(root->AddComponent<SortingGroup>());
    auto* listener = TemplateKit::Animated(root);
    AddPieceClips(listener->anim.get());
    unit->anim = Ref<Tavix::AnimationEndListener>(listener);
    unit->tweenInitialDropEase = Ease::OutBounce;
    unit->tweenDropEase = Ease::Linear;
    unit->tweenMoveEase = Ease::InQuad;
    // InBack first pulls a little the other way before it heads for the target; it is used here
    // for the merge move and the kill scale.
    unit->tweenMergeMoveEase = Ease::InBack;
    unit->tweenMergeScaleEase = Ease::InQuad;
    unit->tweenKillMoveEase = Ease::InQuad;
    unit->tweenKillScaleEase = Ease::InBack;
    return TemplateKit::Child(root->transform(), "Body")->transform();
}

// The piece's picture; its shadow is part of the art, so a full board draws each piece once.
SpriteRenderer* Face(Transform* body, const std::string& sprite) {
    return TemplateKit::Sprite(body, "Face", "Game", sprite, 1);
}

// The block hands both its face and its label to the component. Its text has no second colour,
// which is what std::nullopt stands for here; the coin passes a highlight in that place.
GameObject* BuildBlock() {
    UnitBlock* u = nullptr;
    Transform* body = PieceRoot("Block", u);
    u->sprFace = Ref<SpriteRenderer>(Face(body, "Crate_001"));
    u->lblLevel = Ref<TextRenderer>(TemplateKit::Label(body, "Level", 2, Color::white(), std::nullopt, {0, 0.02f, 0}));
    return u->gameObject();
}

GameObject* BuildCoin() {
    UnitCoin* u = nullptr;
    Transform* body = PieceRoot("Coin", u);
    Face(body, "Crate_Coin");
    // Dark text on the light gold face, with a highlight under it.
    u->lblLevel = Ref<TextRenderer>(TemplateKit::Label(body, "Level", 2, Color::FromBytes(128, 72, 8),
                                                       Color(1, 0.97f, 0.75f, 0.9f), {0, 0.03f, 0}));
    return u->gameObject();
}

// For kinds without a level text. TUnit does not appear in the parameters, so callers have to name
// it, as in BuildPlain<UnitBomb>.
template <class TUnit>
GameObject* BuildPlain(const std::string& name, const std::string& sprite) {
    TUnit* u = nullptr;
    Transform* body = PieceRoot(name, u);
    Face(body, sprite);
    return u->gameObject();
}

}  // namespace

// Block and coin builders take no arguments and are passed directly; the plain kinds need a name
// and a sprite, so a small lambda without captures supplies them.
void PieceTemplates::Register() {
    Resources::RegisterTemplate(PrefabPool::PREFAB_UNIT_BLOCK, BuildBlock);
    Resources::RegisterTemplate(PrefabPool::PREFAB_UNIT_COIN, BuildCoin);
    Resources::RegisterTemplate(PrefabPool::PREFAB_UNIT_CHEST, [] { return BuildPlain<UnitChest>("Chest", "Crate_Chest"); });
    Resources::RegisterTemplate(PrefabPool::PREFAB_UNIT_BOMB, [] { return BuildPlain<UnitBomb>("Bomb", "Crate_Bomb"); });
    Resources::RegisterTemplate(PrefabPool::PREFAB_UNIT_LEVELUP,
                                [] { return BuildPlain<UnitLevelUp>("LevelUp", "Crate_LevelUp"); });
    Resources::RegisterTemplate(PrefabPool::PREFAB_UNIT_LEVELUPTOP,
                                [] { return BuildPlain<UnitLevelUpTop>("LevelUpTop", "Crate_LevelUpTop"); });
}
