/*
 * Keeps the base draw, so the further reward comes from the MORE_CHESTS table.
 */
#include "screens/rewards/PanelRewardChest.h"

ChestProduct PanelRewardChest::PickReward() { return VPanelRewardChest::PickReward(); }
