/*
 * Refreshes the offer and writes the number of videos still to watch into its labels.
 */
#include "screens/offers/WidgetProductBuyAd.h"

#include <string>

#include "engine/widgets/UILabel.h"
#include "game/data/GameData.h"

bool WidgetProductBuyAd::UpdateStatus() {
    bool available = WidgetProductBuy::UpdateStatus();
    // Price 3 with one view counted shows 2; amount 0 leaves the labels untouched.
    if (product.price.amount > 0) {
        std::string left =
            std::to_string(product.price.amount - GameData::instance()->GetRewardAdViewCount(product.id));
        if (auto* l = lblCount.get()) l->text(left);
        for (auto& r : lblCounts)
            if (auto* l = r.get()) l->text(left);
    }
    return available;
}
