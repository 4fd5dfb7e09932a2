#include "content/templates/MenuKit.h"
#include "content/templates/MenuTemplates.h"
#include "engine/core/Transform.h"
#include "engine/render/Atlas.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UISprite.h"
#include "engine/widgets/UILabel.h"
#include "screens/items/PanelItemUse.h"

using namespace Engine;

namespace {

// One item slot: the live button (with its focus ring) and, in the same place, the look of the
// item while the other one is in use, which is itself a button that switches to this item.
void Slot(Transform* w, const std::string& name, const std::string& sprite, float x,
          Ref<UIButton>& button, Ref<UIWidget>& focus, Ref<UIWidget>& disabled) {
    UISprite* bg = MenuKit::Sprite(w, "Btn" + name, "Menu_slot", 170, 170, {x, -860, 0}, 4, true);
    bg->raycastTarget = true;
    UISprite* icon = MenuKit::Sprite(bg->transform(), "Icon", sprite, 130, 130, {0, 6, 0}, 5);
    icon->atlas(Atlas::Find("Game"));
    focus = Ref<UIWidget>(MenuKit::Sprite(bg->transform(), "Focus", "Menu_focus", 200, 200, {0, 0, 0}, 6, true));
    button = Ref<UIButton>(bg->gameObject()->AddComponent<UIButton>());

    UISprite* off = MenuKit::Sprite(w, name + "Disabled", "Menu_slot", 170, 170, {x, -860, 0}, 4, true);
    off->raycastTarget = true;
    off->alpha(0.7f);
    UISprite* offIcon = MenuKit::Sprite(off->transform(), "Icon", sprite, 130, 130, {0, 6, 0}, 5);
    offIcon->atlas(Atlas::Find("Game"));
    offIcon->color(Color{0.55f, 0.55f, 0.55f, 1});
    off->gameObject()->AddComponent<UIButton>();
    disabled = Ref<UIWidget>(off);
}

}  // namespace

GameObject* MenuTemplates::BuildItemUse() {
    GameObject* root;
    Transform* w;
    // No dim: the board stays in view and takes the aiming tap.
    auto* p = MenuKit::Panel<PanelItemUse>("PanelItemUse", root, w, 0, 0, 0.0f);
    UISprite* bubble = MenuKit::Sprite(w, "Message", "Menu_window", 860, 190, {0, 690, 0}, 2, true);
    GameObject* msgBomb = MenuKit::Label(bubble->transform(), "Bomb", "@item.bomb_help", 46, {0, 0, 0}, 3,
                                         MenuKit::kInk, 780)->gameObject();
    GameObject* msgShuffle = MenuKit::Label(bubble->transform(), "Shuffle", "@item.shuffle_help", 46, {0, 0, 0}, 3,
                                            MenuKit::kInk, 780)->gameObject();
    p->widMessageBomb = Ref<Transform>(msgBomb->transform());
    p->widMessageLevelUp = Ref<Transform>(msgShuffle->transform());
    Slot(w, "ItemBomb", "SkillBomb", -120, p->btnItemBomb, p->widItemBombFocus, p->widItemBombDisabled);
    Slot(w, "ItemLevelUp", "SkillLevelup", 120, p->btnItemLevelUp, p->widItemLevelUpFocus, p->widItemLevelUpDisabled);
    p->btnClose = Ref<UIButton>(MenuKit::Button(w, "BtnCancel", "Menu_button_red", "@ui.cancel", 250, 100, {375, -860, 0}, 4));
    return root;
}
