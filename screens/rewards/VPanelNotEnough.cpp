/*
 * Keeps the product that could not be paid for and closes with false from the button wired in
 * OnStart.
 */
#include "screens/rewards/VPanelNotEnough.h"

#include "engine/widgets/UIButton.h"

void VPanelNotEnough::OnStart() {
    if (auto* b = btnClose.get()) {
        Engine::Ref<VPanelNotEnough> self(this);
        b->onClick.emplace_back([self] {
            if (auto* p = self.get()) p->OnClick_Close();
        });
    }
}

void VPanelNotEnough::Init(const ProductInfo& product_) { product = product_; }

void VPanelNotEnough::OnClick_Close() { Close(false); }
