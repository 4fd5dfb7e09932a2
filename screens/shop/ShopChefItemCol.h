#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class GameObject;
class UIButton;
class UITexture;
}  // namespace Engine

// One chef cell of the shop's list: locked, owned or selected, with the "new" mark for a chef
// gained since the shop was last left. A tap on an owned chef makes it the player's chef.
class ShopChefItemCol : public Engine::Component {
public:
    // --- authored ---
    std::vector<Engine::Ref<Engine::UITexture>> texUnit;
    std::vector<Engine::Ref<Engine::GameObject>> widNewMark;
    Engine::Ref<Engine::GameObject> widLocked;
    Engine::Ref<Engine::GameObject> widNormal;
    Engine::Ref<Engine::GameObject> widSelected;
    Engine::Ref<Engine::UIButton> btnAction;

    // --- state ---
    int unitId = -1;
    bool isUnlocked = false;
    bool isSelected = false;
    bool isNew = false;
    bool hasTexture = false;
    std::function<void()> onChanged;

    void Init(int unitId_, std::function<void()> onChanged_);
    void UpdateState();
    void UpdateTexture();
    void OnClick_Action();

    void Start() override;

private:
    // The chef whose picture the cell holds, so a recycled cell never shows another chef's.
    int textureUnitId_ = -1;
    bool clickBound_ = false;
};
