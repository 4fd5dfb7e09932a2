/*
 * Adds no behaviour to the shared not-enough notice: Init just forwards the product.
 */
#include "screens/rewards/PanelNeedCoin.h"

void PanelNeedCoin::Init(const ProductInfo& product_) { VPanelNotEnough::Init(product_); }
