#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/input/Gesture.h"
#include "engine/input/GestureRecognizer.h"
#include "game/settings/ProductItemType.h"
#include "screens/base/PanelBase.h"

namespace Engine {
class GameObject;
class Transform;
class UIButton;
class UIWidget;
}  // namespace Engine
class GameEnvironment;
class GameModel;
class UnitBase;

// The aiming panel of item mode ("item_use"), open over the board while an item is being used.
// A tap on a board cell (an object named "x_y") picks the target: a block or level-up-top piece
// for the bomb, any cell for the shuffle. The close result is the target piece, or none when
// cancelled. The look of the item not in use is itself a button: it switches to that item.
class PanelItemUse : public PanelBase {
public:
    Engine::Ref<Engine::UIButton> btnClose;
    Engine::Ref<Engine::UIButton> btnItemBomb;
    Engine::Ref<Engine::UIButton> btnItemLevelUp;
    Engine::Ref<Engine::UIWidget> widItemBombFocus;
    Engine::Ref<Engine::UIWidget> widItemLevelUpFocus;
    Engine::Ref<Engine::UIWidget> widItemBombDisabled;
    Engine::Ref<Engine::UIWidget> widItemLevelUpDisabled;
    Engine::Ref<Engine::Transform> widMessageBomb;
    Engine::Ref<Engine::Transform> widMessageLevelUp;
    std::vector<Engine::Ref<Engine::GameObject>> backdrops;
    GameModel* model = nullptr;
    // The board whose touch cells a tap is looked up in; found in the scene when not given.
    Engine::Ref<GameEnvironment> env;

    void GoBack() override;
    void OnAwake() override;
    void OnStart() override;
    void OnBeforeClosing() override;

    void Init(GameModel* model_);
    void UpdateMessage();
    void OnClick_Close();
    void OnClick_ItemBomb();
    void OnClick_ItemLevelUp();
    void OnGesture_SimpleTap(const Engine::Gesture& gesture);
    // A tap that picked `picked` (null: nothing): the cell "x_y" names the target.
    void OnTapObject(Engine::GameObject* picked);
    void OnUse_Bomb(int x, int y);
    void OnUse_Shuffle();
    void OnUse_LevelUp(int x, int y);
    void CancelAndClose();

    bool isTargeting() const { return targeting_; }
    // The touch cell under a screen position, or null.
    Engine::GameObject* PickCell(Engine::Vector2 screenPos);

private:
    void SwitchTo(ProductItemType type);
    void UpdateButtons();
    void StartListening();
    void StopListening();
    void CloseWith(UnitBase* target);

    Engine::GestureSubscription tapSubscription_;
    bool targeting_ = false;
};
