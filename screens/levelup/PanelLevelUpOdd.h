#pragma once
#include "engine/core/Object.h"
#include "game/settings/ChestProduct.h"
#include "screens/base/PanelBase.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"
#include "screens/offers/WidgetProductBuy.h"

// "level_up_odd": the new user level, then an item or coin reward granted for one rewarded video
// (through the offer's feedback panel). Writes no close result.
class PanelLevelUpOdd : public PanelBase {
public:
    Engine::Ref<Engine::GameObject> widLevel;
    Engine::Ref<Engine::UILabel> lblLevel;
    Engine::Ref<Engine::UIButton> btnClose;
    Engine::Ref<Engine::GameObject> widReward;
    Engine::Ref<WidgetProductBuy> btnAd;
    Engine::Ref<Engine::UIButton> btnNo;
    Engine::Ref<Engine::UILabel> lblAmount;
    Engine::Ref<Engine::UISprite> sprReward;
    ChestProduct reward;

    void Init(int userLevel, const ChestProduct& reward_);
    void GoBack() override { OnClick_Close(); }
    void OnAwake() override;
    void OnStart() override;
    void OnBeforeClosing() override;
    void OnClick_Close();
    void OnClick_Close2();
    void OnCompleteBuy(bool success);

private:
    void OnPurchased(bool success);
};
