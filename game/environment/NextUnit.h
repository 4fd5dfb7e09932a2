/*
 * Keeps one widget for each piece type, with the stored piece deciding which is visible, next to
 * the chef and his clip states.
 */
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/model/UnitData.h"

namespace Engine {
class GameObject;
class SpriteRenderer;
class TextRenderer;
}  // namespace Engine
namespace Tavix {
class AnimationEndListener;
}

// The chef's counter that previews the next queued piece.
class NextUnit : public Engine::Component {
public:
    static constexpr const char* ANIM_STATE_IDLE = "LAni_chef_idle";
    static constexpr const char* ANIM_STATE_WORK = "LAni_chef_working";
    static constexpr const char* ANIM_STATE_CLEAR = "LAni_chef_clear";

    Engine::Ref<Engine::GameObject> widBlock;
    Engine::Ref<Engine::SpriteRenderer> sprBlockFace;
    Engine::Ref<Engine::SpriteRenderer> sprBlockShadow;
    Engine::Ref<Engine::TextRenderer> lblBlockLevel;
    Engine::Ref<Engine::GameObject> widCoin;
    Engine::Ref<Engine::TextRenderer> lblCoinLevel;
    Engine::Ref<Engine::GameObject> widChest;
    Engine::Ref<Engine::GameObject> widBomb;
    Engine::Ref<Engine::GameObject> widLevelUp;
    Engine::Ref<Engine::GameObject> widLevelUpTop;
    Engine::Ref<Engine::SpriteRenderer> sprChef;
    Engine::Ref<Tavix::AnimationEndListener> animChef;
    // The piece last given to SetLevel; HideNext does not clear it.
    UnitData data;

    // Replaces the preview in one step, with no HideNext needed beforehand.
    void SetLevel(const UnitData& data_);
    void HideNext();
    // Shows the stored piece without hiding the others, so call HideNext first if the type may
    // have changed.
    void ShowNext();
    // The working state returns to idle at its end; the clear state stays.
    void PlayAnim(const std::string& state);
    void ClearMotion_Anim();
    void ClearMotion() { ClearMotion_Anim(); }
    void SetChef(int id);
};
