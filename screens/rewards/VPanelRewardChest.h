#pragma once
#include "engine/core/Object.h"
#include "game/settings/ChestProduct.h"
#include "game/settings/Constants.h"
#include "screens/rewards/VPanelCompleteBuy.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"
#include "engine/anim/Animation.h"
#include "ui/animation/AnimationEndListener.h"
#include "screens/offers/WidgetProductBuy.h"

// A chest opening: the chest clip, the reward (coins fly in), and an offer of a further reward
// for one rewarded video. The back key waits until the chest is open and the coins have arrived.
class VPanelRewardChest : public VPanelCompleteBuy {
public:
    Engine::Ref<Engine::UILabel> lblAmount;
    Engine::Ref<Engine::UISprite> sprReward;
    Engine::Ref<Tavix::AnimationEndListener> animChest;
    Engine::Ref<Engine::GameObject> widButtons;
    bool isReady = false;
    Engine::Ref<WidgetProductBuy> btnAd;
    Engine::Ref<Engine::UIButton> btnClaimFree;
    ChestProduct reward;

    void GoBack() override;
    void OnAwake() override;
    void OnStart() override;
    void Init(const ProductInfo& product_) override;
    void OnClick_Close() override;
    virtual void Init(const ChestProduct& reward_);
    virtual ChestProduct PickReward();
    void OnClick_ClaimFree();
    void OnCompleteBuy(bool success);

protected:
    static ChestProduct PickFrom(const Constants::RewardTable& table, const Constants::Weights& weights, int sum);

private:
    void OnPurchased(bool success);
};
