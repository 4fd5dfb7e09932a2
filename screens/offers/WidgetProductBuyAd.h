#pragma once
#include <vector>

#include "screens/offers/WidgetProductBuy.h"
#include "engine/widgets/UILabel.h"

// An offer paid with rewarded videos; for a price of several videos it shows how many remain.
class WidgetProductBuyAd : public WidgetProductBuy {
public:
    Engine::Ref<Engine::UILabel> lblCount;
    std::vector<Engine::Ref<Engine::UILabel>> lblCounts;

    bool UpdateStatus() override;
};
