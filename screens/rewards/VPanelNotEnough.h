#pragma once
#include <optional>

#include "engine/core/Object.h"
#include "screens/base/PanelBase.h"
#include "screens/offers/ProductInfo.h"
#include "engine/widgets/UIButton.h"

// A notice that a price cannot be paid; the offer button that opened it then ends with failure.
class VPanelNotEnough : public PanelBase {
public:
    Engine::Ref<Engine::UIButton> btnClose;
    std::optional<ProductInfo> product;

    void OnStart() override;
    virtual void Init(const ProductInfo& product_);
    void OnClick_Close();
};
