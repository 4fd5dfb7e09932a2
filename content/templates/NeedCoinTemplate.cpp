// "need_coin": a short notice that the coins do not reach.
#include "content/templates/PanelKit.h"
#include "content/templates/PanelTemplates.h"
#include "engine/core/Transform.h"
#include "screens/rewards/PanelNeedCoin.h"

using namespace Engine;

// Root hands back an inactive object and nothing here activates it, so the button is wired before
// the panel can wake.
GameObject* PanelTemplates::BuildNeedCoin() {
    GameObject* root;
    auto* panel = PanelKit::Root<PanelNeedCoin>("PanelNeedCoin", root);
    PanelKit::Sound(root, "SFX_button");
    Transform* win = PanelKit::Window(root);
    PanelKit::Card(win, 820, 620, {0, 0, 0});
    PanelKit::Ribbon(win, "@reward.need_coin", 640, {0, 300, 0});
    PanelKit::Sprite(win, "Icon", "SkillCoin", 180, 180, {0, 110, 0}, 2, false, PanelKit::kGameAtlas);
    // A text width of 720 on the 820 wide card leaves 50 units free on each side.
    PanelKit::Label(win, "Message", "@coin.not_enough", 54, {0, -40, 0}, 2, PanelKit::Brown(), 720);
    panel->btnClose = PanelKit::Button(win, "BtnOk", "pnl_btn_green", "@ui.ok", 380, 130, {0, -200, 0}, 3);
    return root;
}
