/*
 * Adds the price text to the base status refresh, so Init and SetProduct redraw it too; the base
 * result is returned unchanged.
 */
#include "screens/offers/WidgetProductBuyMoney.h"

#include <string>

#include "core/numbers/NumericExtension.h"
#include "engine/widgets/UILabel.h"

bool WidgetProductBuyMoney::UpdateStatus() {
    bool available = WidgetProductBuy::UpdateStatus();
    std::string price = Tavix::NumericExtension::FormatNumber(product.price.amount);
    if (auto* l = lblPrice.get()) l->text(price);
    for (auto& r : lblPrices)
        if (auto* l = r.get()) l->text(price);
    return available;
}
