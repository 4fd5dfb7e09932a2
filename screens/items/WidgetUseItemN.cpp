/*
 * Swaps the use button for a buy button while the item is not owned. Buying opens the item_buy
 * panel, and its close refreshes the buttons and uses the item if one is now owned.
 */
#include "screens/items/WidgetUseItemN.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/UIButton.h"
#include "screens/items/PanelItemBuy.h"
#include "screens/options/MenuBind.h"
#include "ui/navigation/UINavigationController.h"

void WidgetUseItemN::Start() {
    Listen();
    // The cast makes the object's type match the base class method.
    MenuBind::Click(btnUse, static_cast<VWidgetUseItem*>(this), "OnClick_Use", &VWidgetUseItem::OnClick_Use);
    MenuBind::Click(btnBuy, this, "OnClick_Buy", &WidgetUseItemN::OnClick_Buy);
    UpdateState();
}

void WidgetUseItemN::UpdateState() {
    bool has = owned();
    if (auto* b = btnUse.get()) b->gameObject()->SetActive(has);
    if (auto* b = btnBuy.get()) b->gameObject()->SetActive(!has);
}

void WidgetUseItemN::OnClick_Buy() {
    // Asked before the panel opens, so no video is watched for an item that cannot be used now.
    if (!canUse(type)) return;
    auto* nav = Tavix::UINavigationController::instance();
    if (!nav) return;
    auto* panel = dynamic_cast<PanelItemBuy*>(nav->PushPanel("item_buy"));
    if (!panel) return;
    Engine::Ref<WidgetUseItemN> self(this);
    Engine::EventDelegate::Add(panel->onClose, [self] {
        WidgetUseItemN* w = self.get();
        if (!w) return;
        w->UpdateState();
        // A bought item is used at once.
        if (w->owned()) w->OnClick_Use();
    }, true);
    panel->Init(ChestProduct{type, 1});
}
