// "reward_coin": a glowing coin, the amount, and the coin counter the coins fly into.
#include "content/templates/PanelKit.h"
#include "content/templates/PanelTemplates.h"
#include "engine/core/Transform.h"
#include "screens/rewards/PanelRewardCoin.h"

using namespace Engine;

GameObject* PanelTemplates::BuildRewardCoin() {
    GameObject* root;
    auto* panel = PanelKit::Root<PanelRewardCoin>("PanelRewardCoin", root);
    PanelKit::Sound(root, "SFX_get_coin");
    Transform* win = PanelKit::Window(root);
    // Just above this panel's ribbon: higher up it would cover the ribbon of the panel underneath.
    panel->widCoinBurst = PanelKit::CoinCounter(win, {0, 540, 0}, 10);
    PanelKit::Card(win, 860, 860, {0, -40, 0});
    PanelKit::Ribbon(win, "@reward.title", 640, {0, 380, 0});
    PanelKit::Glow(win, 520, {0, 90, 0}, 1);
    PanelKit::Sprite(win, "Icon", "SkillCoin", 240, 240, {0, 90, 0}, 2, false, PanelKit::kGameAtlas);
    panel->lblAmount = PanelKit::Label(win, "Amount", "+0", 96, {0, -130, 0}, 3, PanelKit::Brown());
    panel->widButtons = PanelKit::CollectRow(panel, win);
    return root;
}
