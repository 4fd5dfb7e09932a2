/*
 * Previews one queued piece by showing the widget of its type and hiding the others, and plays the
 * chef's clips through CharacterAnim. SetLevel hides first, stores the piece, then shows it, and
 * ShowNext reads only that stored copy.
 */
#include "game/environment/NextUnit.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/data/GameData.h"
#include "game/environment/CharacterAnim.h"
#include "game/units/UnitArt.h"
#include "ui/animation/AnimationEndListener.h"

void NextUnit::SetLevel(const UnitData& data_) {
    // ShowNext only switches widgets on, so without this the previous type's widget would stay
    // visible beside the new one.
    HideNext();
    data = data_;
    ShowNext();
}

// Leaves data as it was, so a later ShowNext brings the same piece back.
void NextUnit::HideNext() {
    for (auto* r : {&widBlock, &widCoin, &widChest, &widBomb, &widLevelUp, &widLevelUpTop})
        if (Engine::GameObject* go = r->get()) go->SetActive(false);
}

void NextUnit::ShowNext() {
    auto show = [](Engine::Ref<Engine::GameObject>& r) {
        if (Engine::GameObject* go = r.get()) go->SetActive(true);
    };
    // Blocks and coins also need their level drawn; the other types look the same at any level.
    switch (data.type) {
        case UnitType::Block:
            show(widBlock);
            UnitArt::ShowCrate(sprBlockFace.get(), sprBlockShadow.get(), data.level);
            UnitArt::ShowLabel(lblBlockLevel.get(), GameData::ConvertLevelToLabel(data.level));
            break;
        case UnitType::Coin:
            show(widCoin);
            UnitArt::ShowLabel(lblCoinLevel.get(), UnitArt::CoinLabel(data.level));
            break;
        case UnitType::Chest: show(widChest); break;
        case UnitType::Bomb: show(widBomb); break;
        case UnitType::LevelUp: show(widLevelUp); break;
        case UnitType::LevelUpTop: show(widLevelUpTop); break;
    }
}

void NextUnit::PlayAnim(const std::string& state) {
    CharacterAnim::Play(animChef.get(), state, ANIM_STATE_IDLE, ANIM_STATE_CLEAR);
}

void NextUnit::ClearMotion_Anim() { CharacterAnim::Clear(animChef.get(), ANIM_STATE_IDLE); }

void NextUnit::SetChef(int id) {
    if (auto* s = sprChef.get()) {
        if (s->gameObject()) s->gameObject()->SetActive(true);
        s->sprite = UnitArt::ChefSprite(id);
    }
    // Runs even without a chef sprite, so a change of chef starts from idle.
    ClearMotion_Anim();
}
