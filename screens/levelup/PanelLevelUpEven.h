#pragma once
#include "engine/core/Object.h"
#include "screens/base/PanelBase.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UITexture.h"

// "level_up_even": the new user level, then a crate of a given level claimed free. Its close
// result is that level once claimed, else 0.
class PanelLevelUpEven : public PanelBase {
public:
    Engine::Ref<Engine::GameObject> widLevel;
    Engine::Ref<Engine::UILabel> lblLevel;
    Engine::Ref<Engine::UIButton> btnClose;
    Engine::Ref<Engine::GameObject> widReward;
    Engine::Ref<Engine::UITexture> texRewardUnit;
    Engine::Ref<Engine::UILabel> lblRewardLevel;
    Engine::Ref<Engine::UIButton> btnClaimFree;
    bool isClaimedReward = false;
    int reward = 0;

    void Init(int userLevel, int reward_);
    void GoBack() override { OnClick_Close(); }
    void OnAwake() override;
    void OnStart() override;
    void OnBeforeClosing() override;
    void OnClick_Close();
    void OnClick_ClaimFree();
};
