#pragma once
#include "screens/items/VWidgetUseItem.h"

// The item button that offers the item for a rewarded video while none is owned.
class WidgetUseItemN : public VWidgetUseItem {
public:
    Engine::Ref<Engine::UIButton> btnBuy;

    void Start() override;
    void UpdateState() override;
    void OnClick_Buy();
};
