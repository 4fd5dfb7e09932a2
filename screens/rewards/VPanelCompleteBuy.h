#pragma once
#include <functional>
#include <optional>

#include "engine/core/Object.h"
#include "game/settings/ChestProduct.h"
#include "screens/base/PanelBase.h"
#include "screens/offers/ProductInfo.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/UIButton.h"
#include "engine/anim/Animation.h"
#include "ui/animation/AnimationEndListener.h"

#include "screens/rewards/WidgetCoinBurst.h"

// Base of the reward panels: the feedback after a reward. Rewards wait in the player's reward
// queue and reach the balances when the coin burst starts and when the panel closes; while a
// burst is armed or flying the close button does nothing.
class VPanelCompleteBuy : public PanelBase {
public:
    Engine::Ref<Engine::UIButton> btnClose;
    Engine::Ref<WidgetCoinBurst> widCoinBurst;
    std::optional<ProductInfo> product;
    bool coinBurstEnabled = false;

    void GoBack() override { OnClick_Close(); }
    void OnStart() override;
    void OnBeforeClosing() override;
    void OnDestroy() override;

    virtual void Init(const ProductInfo& product_);
    virtual void OnClick_Close();

    void SetCoinTotal(int amount);
    void ResetCoinButst(int before, int amount);
    void PlayCoinButst(std::function<void()> finished = nullptr);

protected:
    // The chest panels' start: the chest clip, then the burst for a coin reward, then ready.
    void PlayChestIntro(Tavix::AnimationEndListener* anim, const ChestProduct& reward, std::function<void()> onReady);

private:
    bool blockerOn_ = false;
};
