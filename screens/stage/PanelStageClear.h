#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "game/settings/ChestProduct.h"
#include "screens/base/PanelBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/widgets/TweenPosition.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UITexture.h"
#include "screens/offers/WidgetProductBuy.h"

// "stage_clear": the cleared goal in three phases (the crate rises from the board, the reward
// choice, the crate goes to the guest) and the clear reward, free or three times for a video.
// The back key does nothing.
class PanelStageClear : public PanelBase {
public:
    Engine::Ref<Engine::UIButton> btnClose;
    Engine::Ref<WidgetProductBuy> btnAd;
    Engine::Ref<Engine::UILabel> lblFreeRewardAmount;
    Engine::Ref<Engine::UILabel> lblAdRewardAmount;
    Engine::Ref<Engine::GameObject> widPhase1;
    Engine::Ref<Engine::GameObject> widPhase2;
    Engine::Ref<Engine::GameObject> widPhase3;
    Engine::Ref<Engine::Transform> pivotPhase1;
    Engine::Ref<Engine::TweenPosition> tweenPhase1;
    Engine::Ref<Engine::Transform> pivotPhase3;
    Engine::Ref<Engine::TweenPosition> tweenPhase3;
    std::vector<Engine::Ref<Engine::UITexture>> texUnit1;
    std::vector<Engine::Ref<Engine::UITexture>> texUnit2;
    std::vector<Engine::Ref<Engine::UITexture>> texUnit3;
    std::vector<Engine::Ref<Engine::UILabel>> lblLevel;
    Engine::Ref<Engine::Transform> unit;
    Engine::Ref<Engine::Transform> guest;
    ChestProduct reward;

    void Init(int goal, Engine::Transform* unit_, Engine::Transform* guest_);
    void GoBack() override {}
    void OnAwake() override;
    void OnStart() override;
    void OnBeforeClosing() override;
    void OnClick_Close();
    void OnCompleteBuy(bool success);
    void PlayCloseAnim();

    static ChestProduct ClearReward(int goal);

private:
    void ShowPhase(int phase);
    void OpenReward(int amount);
    bool rewardTaken_ = false;
};
