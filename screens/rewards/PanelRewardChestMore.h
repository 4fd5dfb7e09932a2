#pragma once
#include "engine/core/Object.h"
#include "game/settings/ChestProduct.h"
#include "screens/rewards/VPanelCompleteBuy.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"
#include "engine/anim/Animation.h"
#include "ui/animation/AnimationEndListener.h"

// The further reward of a chest, won for a video: queued on Init, shown as a chest opening.
class PanelRewardChestMore : public VPanelCompleteBuy {
public:
    Engine::Ref<Engine::UILabel> lblAmount;
    Engine::Ref<Engine::UISprite> sprReward;
    Engine::Ref<Tavix::AnimationEndListener> animChest;
    Engine::Ref<Engine::GameObject> widButtons;
    bool isReady = false;
    ChestProduct reward;

    void GoBack() override;
    void OnAwake() override;
    void OnStart() override;
    void Init(const ProductInfo& product_) override;
    void Init(const ChestProduct& reward_);
};
