// The level-up panels: a star with the new level, then the reward view (a crate claimed free,
// or an item for one video).
#include "content/templates/PanelKit.h"
#include "content/templates/PanelTemplates.h"
#include "engine/core/Transform.h"
#include "screens/levelup/PanelLevelUpEven.h"
#include "screens/levelup/PanelLevelUpOdd.h"
#include "screens/offers/WidgetProductBuyAd.h"

using namespace Engine;

namespace {

// The level view; fills the fields both kinds share.
template <class P>
Transform* LevelView(P* panel, GameObject* root) {
    // P can be any panel class with the fields lblLevel, btnClose, widLevel and widReward; they
    // are matched by name when the template is compiled, so renaming one in either panel breaks
    // the build here.
    PanelKit::Sound(root, "SFX_get_chest");
    Transform* win = PanelKit::Window(root);
    PanelKit::Card(win, 860, 900, {0, 0, 0});
    // Level and Reward are sibling groups over the same card, with their ribbons at the same
    // height. The panel gets both through widLevel and widReward so that it can switch from one to
    // the other; nothing here hides either.
    GameObject* level = GameObject::Create("Level", win);
    PanelKit::Ribbon(level->transform(), "@levelup.up", 640, {0, 430, 0});
    PanelKit::Glow(level->transform(), 600, {0, 90, 0}, 1);
    PanelKit::Sprite(level->transform(), "Star", "pnl_star", 380, 360, {0, 90, 0}, 2);
    panel->lblLevel = PanelKit::Label(level->transform(), "Level", "2", 120, {0, 70, 0}, 3, PanelKit::White(), 300);
    panel->btnClose = PanelKit::Button(level->transform(), "BtnNext", "pnl_btn_green", "@levelup.next", 420, 140,
                                       {0, -300, 0}, 3);
    panel->widLevel = level;
    GameObject* reward = GameObject::Create("Reward", win);
    PanelKit::Ribbon(reward->transform(), "@levelup.reward", 700, {0, 430, 0});
    PanelKit::Glow(reward->transform(), 540, {0, 110, 0}, 1);
    panel->widReward = reward;
    // The reward group holds only its ribbon and glow so far; the caller adds the reward itself
    // under the returned transform.
    return reward->transform();
}

}  // namespace

// Root must run before LevelView, since it fills the root pointer that LevelView builds on.
GameObject* PanelTemplates::BuildLevelUpEven() {
    GameObject* root;
    auto* panel = PanelKit::Root<PanelLevelUpEven>("PanelLevelUpEven", root);
    Transform* reward = LevelView(panel, root);
    panel->texRewardUnit = PanelKit::Texture(reward, "Crate", 300, 300, {0, 110, 0}, 2);
    // Centred on the crate and one depth above it, so the number is drawn over the picture.
    panel->lblRewardLevel = PanelKit::Label(reward, "CrateLevel", "2", 72, {0, 110, 0}, 3, PanelKit::White(), 280);
    panel->btnClaimFree = PanelKit::Button(reward, "BtnClaim", "pnl_btn_green", "@levelup.claim", 440, 140,
                                           {0, -300, 0}, 3);
    return root;
}

GameObject* PanelTemplates::BuildLevelUpOdd() {
    GameObject* root;
    auto* panel = PanelKit::Root<PanelLevelUpOdd>("PanelLevelUpOdd", root);
    Transform* reward = LevelView(panel, root);
    // The item icon is in the game atlas, so the atlas is named here instead of using the default.
    panel->sprReward = PanelKit::Sprite(reward, "Icon", "SkillBomb", 220, 220, {0, 130, 0}, 2, false,
                                        PanelKit::kGameAtlas);
    panel->lblAmount = PanelKit::Label(reward, "Amount", "+0", 88, {0, -50, 0}, 3, PanelKit::Brown());
    auto* ad = PanelKit::Offer<WidgetProductBuyAd>(reward, "BtnAd", "pnl_btn_blue", "@reward.more", 520, 150,
                                                   {0, -220, 0}, 3);
    ad->completeFeedbackPanelType = "reward_levelup_chest";
    panel->btnAd = ad;
    // Stands below the video offer: the offer spans -295 to -145 and this button -425 to -315,
    // which leaves a gap of 20 and keeps it above the card's edge at -450.
    panel->btnNo = PanelKit::Button(reward, "BtnNo", "pnl_btn_gray", "@levelup.decline", 340, 110, {0, -370, 0}, 3);
    PanelKit::Check(ad);
    return root;
}
