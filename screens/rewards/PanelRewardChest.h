#pragma once
#include "screens/rewards/VPanelRewardChest.h"

// "reward_chest": a chest piece collected on the board (the play screen queued its reward).
class PanelRewardChest : public VPanelRewardChest {
public:
    ChestProduct PickReward() override;
};
