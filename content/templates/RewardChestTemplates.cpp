// The chest openings: the chest pops open, the reward shows, coins fly into the counter; the
// chest panels add an offer of a further reward for one video.
#include "content/templates/PanelKit.h"
#include "content/templates/PanelTemplates.h"
#include "engine/core/Transform.h"
#include "screens/offers/WidgetProductBuyAd.h"
#include "screens/rewards/PanelRewardChest.h"
#include "screens/rewards/PanelRewardChestMore.h"
#include "screens/rewards/PanelRewardLevelupChest.h"

using namespace Engine;

namespace {

// The chest with the reward on it; fills the chest-view fields of either kind of panel.
template <class P>
Transform* ChestView(P* panel, GameObject* root, const std::string& titleKey) {
    PanelKit::Sound(root, "SFX_get_chest");
    Transform* win = PanelKit::Window(root);
    // Just above the ribbon, clear of the ribbon of the panel underneath.
    panel->widCoinBurst = PanelKit::CoinCounter(win, {0, 580, 0}, 10);
    PanelKit::Card(win, 880, 980, {0, -60, 0});
    PanelKit::Ribbon(win, titleKey, 660, {0, 420, 0});
    GameObject* chest = GameObject::Create("Chest", win);
    chest->transform()->localPosition({0, 130, 0});
    PanelKit::Glow(chest->transform(), 560, {0, 0, 0}, 1);
    PanelKit::Sprite(chest->transform(), "Box", "pnl_chest", 300, 255, {0, -10, 0}, 2);
    panel->sprReward = PanelKit::Sprite(chest->transform(), "Icon", "SkillCoin", 150, 150, {0, 130, 0}, 3, false,
                                        PanelKit::kGameAtlas);
    panel->animChest = PanelKit::PopClip(chest, "chest_open", 0.6f);
    panel->lblAmount = PanelKit::Label(win, "Amount", "+0", 92, {0, -120, 0}, 3, PanelKit::Brown());
    return win;
}

template <class P>
GameObject* BuildChest(const std::string& name, const std::string& titleKey, const std::string& feedback) {
    GameObject* root;
    auto* panel = PanelKit::Root<P>(name, root);
    Transform* win = ChestView(panel, root, titleKey);
    GameObject* buttons = GameObject::Create("Buttons", win);
    auto* more = PanelKit::Offer<WidgetProductBuyAd>(buttons->transform(), "BtnMore", "pnl_btn_blue", "@reward.more",
                                                     560, 150, {0, -290, 0}, 3);
    more->completeFeedbackPanelType = feedback;
    more->useDisableState = true;
    panel->btnAd = more;
    panel->btnClaimFree = PanelKit::Button(buttons->transform(), "BtnClaim", "pnl_btn_green", "@reward.get", 400,
                                           120, {0, -450, 0}, 3);
    panel->widButtons = buttons;
    PanelKit::Check(more);
    return root;
}

}  // namespace

GameObject* PanelTemplates::BuildRewardChest() {
    return BuildChest<PanelRewardChest>("PanelRewardChest", "@reward.chest", "reward_chest_more");
}

GameObject* PanelTemplates::BuildRewardLevelupChest() {
    // The level-up reward for a video: no chest is involved, so it is not titled as one.
    return BuildChest<PanelRewardLevelupChest>("PanelRewardLevelupChest", "@levelup.reward", "reward_chest_more");
}

GameObject* PanelTemplates::BuildRewardChestMore() {
    GameObject* root;
    auto* panel = PanelKit::Root<PanelRewardChestMore>("PanelRewardChestMore", root);
    Transform* win = ChestView(panel, root, "@reward.chest_more");
    panel->widButtons = PanelKit::CollectRow(panel, win);
    return root;
}
