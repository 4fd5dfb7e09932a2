// A chef won by an offer: the chef's picture in a glow, and a button to choose them.
#include "content/templates/PanelKit.h"
#include "content/templates/PanelTemplates.h"
#include "engine/core/Transform.h"
#include "screens/rewards/PanelRewardChef.h"

using namespace Engine;

GameObject* PanelTemplates::BuildRewardChef() {
    GameObject* root;
    auto* panel = PanelKit::Root<PanelRewardChef>("PanelRewardChef", root);
    PanelKit::Sound(root, "SFX_get_chest");
    Transform* win = PanelKit::Window(root);
    PanelKit::Card(win, 860, 940, {0, 0, 0});
    PanelKit::Ribbon(win, "@reward.chef", 640, {0, 460, 0});
    PanelKit::Glow(win, 600, {0, 120, 0}, 1);
    panel->texChef = PanelKit::Texture(win, "Chef", 380, 380, {0, 120, 0}, 2);
    panel->btnSelect = PanelKit::Button(win, "BtnSelect", "pnl_btn_green", "@chef.select", 420, 140, {-220, -320, 0}, 3);
    panel->btnClose = PanelKit::Button(win, "BtnClose", "pnl_btn_gray", "@ui.close", 380, 140, {220, -320, 0}, 3);
    return root;
}
