#pragma once
#include <vector>

#include "screens/offers/WidgetProductBuy.h"
#include "engine/widgets/UILabel.h"

// An offer paid with coins; shows the price with thousands separators.
class WidgetProductBuyMoney : public WidgetProductBuy {
public:
    Engine::Ref<Engine::UILabel> lblPrice;
    std::vector<Engine::Ref<Engine::UILabel>> lblPrices;

    bool UpdateStatus() override;
};
