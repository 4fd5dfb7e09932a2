#pragma once
#include "screens/rewards/VPanelNotEnough.h"

// "need_coin": too few coins for an offer.
class PanelNeedCoin : public VPanelNotEnough {
public:
    void Init(const ProductInfo& product_) override;
};
