#pragma once
#include "screens/rewards/VPanelRewardChest.h"

// The chest of an odd level-up offer: queues its reward on Init; its further reward comes from
// the level-up table.
class PanelRewardLevelupChest : public VPanelRewardChest {
public:
    using VPanelRewardChest::Init;
    void Init(const ChestProduct& reward_) override;
    ChestProduct PickReward() override;
};
