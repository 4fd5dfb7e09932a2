/*
 * Builds the panel that offers one item for watching a video. MenuKit::Panel supplies the inactive
 * root and the window, the parts are laid out in that window, and the close button, reward icon
 * and offer are handed to the panel through its fields.
 */
#include "content/templates/MenuKit.h"
#include "content/templates/MenuTemplates.h"
#include "engine/core/Transform.h"
#include "engine/render/Atlas.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UISprite.h"
#include "screens/items/PanelItemBuy.h"
#include "screens/offers/WidgetProductBuyAd.h"

using namespace Engine;

GameObject* MenuTemplates::BuildItemBuy() {
    GameObject* root;
    Transform* w;
    auto* p = MenuKit::Panel<PanelItemBuy>("PanelItemBuy", root, w, 760, 760);
    MenuKit::Header(w, "@item.buy_title", 760);
    p->btnClose = Ref<UIButton>(MenuKit::CloseButton(w, {340, 350, 0}, 6));
    MenuKit::Sprite(w, "Slot", "Menu_slot", 260, 260, {0, 100, 0}, 3, true);
    UISprite* icon = MenuKit::Sprite(w, "Reward", "SkillBomb", 200, 200, {0, 106, 0}, 4);
    icon->atlas(Atlas::Find("Game"));
    p->sprReward = Ref<UISprite>(icon);
    MenuKit::Label(w, "Amount", "x1", 52, {90, 10, 0}, 5, MenuKit::kInk, 200);
    UIButton* watch = MenuKit::Button(w, "BtnAd", "Menu_button", "@offer.watch_video", 560, 130, {0, -200, 0}, 4);
    // The offer lives on the button's own object and also needs btnBuy pointed at it, as nothing
    // here links them otherwise.
    auto* offer = watch->gameObject()->AddComponent<WidgetProductBuyAd>();
    offer->btnBuy = Ref<UIButton>(watch);
    p->btnAd = Ref<WidgetProductBuy>(offer);
    return root;
}
