/*
 * Runs the shared chest setup, then queues its own reward, and draws the further one from the
 * level-up table.
 */
#include "screens/rewards/PanelRewardLevelupChest.h"

#include "game/data/GameData.h"
#include "game/settings/Constants.h"

void PanelRewardLevelupChest::Init(const ChestProduct& reward_) {
    VPanelRewardChest::Init(reward_);
    // The ProductInfo overload in the base ends in this virtual Init, so the reward is queued once
    // whichever overload is called.
    GameData::instance()->IncrItem(reward_.type, reward_.amount, true);
}

ChestProduct PanelRewardLevelupChest::PickReward() {
    return PickFrom(Constants::MORE_LEVELUP_REWARDS, Constants::MORE_LEVELUP_REWARD_WEIGHTS,
                    Constants::MORE_LEVELUP_REWARD_WEIGHT_SUM);
}
