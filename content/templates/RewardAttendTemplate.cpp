// "reward_attend": one big reward, or up to four in a row, and the coin counter.
#include "content/templates/PanelKit.h"
#include "content/templates/PanelTemplates.h"
#include "engine/core/Transform.h"
#include "screens/rewards/PanelRewardAttend.h"

using namespace Engine;

// Builds two views in the same window, one large reward and a row of four slots, and gives the
// panel a handle to each group so they can be switched as a whole. Both are left as created here,
// and they overlap.
GameObject* PanelTemplates::BuildRewardAttend() {
    GameObject* root;
    auto* panel = PanelKit::Root<PanelRewardAttend>("PanelRewardAttend", root);
    PanelKit::Sound(root, "SFX_get_chest");
    Transform* win = PanelKit::Window(root);
    // Just above this panel's ribbon: higher up it would cover the ribbon of the panel underneath.
    panel->widCoinBurst = PanelKit::CoinCounter(win, {0, 540, 0}, 10);
    PanelKit::Card(win, 900, 860, {0, -40, 0});
    PanelKit::Ribbon(win, "@attend.title", 700, {0, 380, 0});

    GameObject* single = GameObject::Create("Reward", win);
    PanelKit::Glow(single->transform(), 480, {0, 90, 0}, 1);
    panel->sprReward = PanelKit::Sprite(single->transform(), "Icon", "SkillCoin", 220, 220, {0, 90, 0}, 2, false,
                                        PanelKit::kGameAtlas);
    panel->lblAmount = PanelKit::Label(single->transform(), "Amount", "+0", 96, {0, -130, 0}, 3, PanelKit::Brown());
    panel->widReward = single;

    GameObject* several = GameObject::Create("Rewards", win);
    for (int i = 0; i < 4; ++i) {
        // The slots are centred at -300, -100, 100 and 300. At 180 wide they leave gaps of 20 and
        // span -390 to 390, inside the card's 900.
        float x = -300.0f + 200.0f * static_cast<float>(i);
        Transform* slot = PanelKit::Sprite(several->transform(), "Slot" + std::to_string(i), "pnl_slot", 180, 240,
                                           {x, 20, 0}, 1, true)
                              ->transform();
        // Icon and amount are appended in the same pass, so index i in sprRewards and in
        // lblAmounts means the same slot.
        panel->sprRewards.emplace_back(
            PanelKit::Sprite(slot, "Icon", "SkillCoin", 120, 120, {0, 30, 0}, 2, false, PanelKit::kGameAtlas));
        panel->lblAmounts.emplace_back(PanelKit::Label(slot, "Amount", "+0", 48, {0, -70, 0}, 3, PanelKit::Brown(), 170));
    }
    panel->widRewards = several;

    // The buttons belong to the window, not to either view, so they stay when the views are
    // switched.
    panel->widButtons = PanelKit::CollectRow(panel, win);
    return root;
}
