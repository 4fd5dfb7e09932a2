/*
 * Builds the two item buttons of the play screen as inactive roots, each with a widget component
 * whose fields point at the parts made here. Both get their slot and icon from ItemButton, then
 * add what sets them apart: a second, faded offer button for one, a timer bar and a badge for the
 * other.
 */
#include "content/templates/MenuKit.h"
#include "content/templates/MenuTemplates.h"
#include "engine/core/Transform.h"
#include "engine/render/Atlas.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UIProgressBar.h"
#include "engine/widgets/UISprite.h"
#include "screens/items/WidgetUseItemN.h"
#include "screens/items/WidgetUseItemT.h"

using namespace Engine;

namespace {

// Touches land on the slot background, so the button component sits there and callers can hang
// extra parts under its transform.
UIButton* ItemButton(Transform* parent, const std::string& name, const std::string& icon, float iconAlpha) {
    UISprite* bg = MenuKit::Sprite(parent, name, "Menu_slot", 170, 170, {0, 0, 0}, 10, true);
    bg->raycastTarget = true;
    UISprite* s = MenuKit::Sprite(bg->transform(), "Icon", icon, 130, 130, {0, 6, 0}, 11);
    // MenuKit::Sprite has just set the "Panels" atlas; the item icons come from "Game".
    s->atlas(Atlas::Find("Game"));
    s->alpha(iconAlpha);
    return bg->gameObject()->AddComponent<UIButton>();
}

}  // namespace

GameObject* MenuTemplates::BuildUseItemN() {
    GameObject* root = GameObject::Create("WidgetUseItemN");
    root->SetActive(false);
    auto* w = root->AddComponent<WidgetUseItemN>();
    w->type = ProductItemType::bomb;
    w->btnUse = Ref<UIButton>(ItemButton(root->transform(), "BtnUse", "SkillBomb", 1.0f));
    // Lies exactly over BtnUse, so the widget should show only one of them at a time.
    UIButton* buy = ItemButton(root->transform(), "BtnBuy", "SkillBomb", 0.45f);
    MenuKit::Label(buy->transform(), "Free", "@offer.free", 34, {0, 66, 0}, 13, MenuKit::kLight, 160, true)
        ->effectStyle(UILabel::Effect::Outline);
    w->btnBuy = Ref<UIButton>(buy);
    return root;
}

GameObject* MenuTemplates::BuildUseItemT() {
    GameObject* root = GameObject::Create("WidgetUseItemT");
    root->SetActive(false);
    auto* w = root->AddComponent<WidgetUseItemT>();
    w->type = ProductItemType::levelUp;
    UIButton* use = ItemButton(root->transform(), "BtnUse", "SkillLevelup", 1.0f);
    w->btnUse = Ref<UIButton>(use);
    w->barTimer = Ref<UIProgressBar>(MenuKit::Bar(root->transform(), "Timer", 130, 20, {0, -72, 0}, 12));
    // Centred at 62 and 44 wide, the badge reaches 84, just inside the slot's edge at 85.
    UISprite* badge = MenuKit::Sprite(use->transform(), "Badge", "Menu_dot", 44, 44, {62, 62, 0}, 13);
    w->widBadge = Ref<GameObject>(badge->gameObject());
    return root;
}
