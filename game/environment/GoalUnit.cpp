/*
 * Shows a goal level as a crate with its label and a guest beside it, and passes the guest's clip
 * states to CharacterAnim.
 */
#include "game/environment/GoalUnit.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/data/GameData.h"
#include "game/environment/CharacterAnim.h"
#include "game/units/UnitArt.h"
#include "ui/animation/AnimationEndListener.h"

void GoalUnit::SetLevel(int level) {
    UnitArt::ShowCrate(sprFace.get(), sprShadow.get(), level);
    UnitArt::ShowLabel(lblLevel.get(), GameData::ConvertLevelToLabel(level));
    // The guest id is read anew here, so a changed guest appears with the next SetLevel.
    if (auto* g = sprGuest.get()) g->sprite = UnitArt::GuestSprite(GameData::instance()->guestId);
    ClearMotion_Anim();
}

void GoalUnit::PlayAnim(const std::string& state) {
    CharacterAnim::Play(animGuest.get(), state, ANIM_STATE_IDLE, ANIM_STATE_CLEAR);
}

void GoalUnit::ClearMotion_Anim() { CharacterAnim::Clear(animGuest.get(), ANIM_STATE_IDLE); }
