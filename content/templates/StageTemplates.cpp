// The stage panels: the stage choice on the title, the goal shown at each stage start, and the
// three-phase stage clear with its free and tripled reward.
#include "content/templates/PanelKit.h"
#include "content/templates/PanelTemplates.h"
#include "engine/core/Transform.h"
#include "engine/widgets/TweenPosition.h"
#include "engine/widgets/UISprite.h"
#include "screens/offers/WidgetProductBuyAd.h"
#include "screens/offers/WidgetProductBuyMoney.h"
#include "screens/stage/PanelSelectStage.h"
#include "screens/stage/PanelStageClear.h"
#include "screens/stage/PanelStageStart.h"

using namespace Engine;

namespace {

// One skip choice: the goal crate with its label over a slot.
void GoalSlot(Transform* parent, float x, Ref<UITexture>& tex, Ref<UILabel>& label) {
    // The slot is the parent of both other parts, so their {0, 10, 0} is measured from the slot's
    // centre and the three move as one. The numbers 1, 2 and 3 stack slot, crate and level text in
    // that order.
    Transform* slot = PanelKit::Sprite(parent, "Goal", "pnl_slot", 240, 250, {x, 90, 0}, 1, true)->transform();
    // The references are out parameters: the caller passes the panel's own fields, which this line
    // and the next bind. The crate gets no picture here and the text starts empty.
    tex = PanelKit::Texture(slot, "Crate", 190, 190, {0, 10, 0}, 2);
    label = PanelKit::Label(slot, "Level", "", 56, {0, 10, 0}, 3, PanelKit::White(), 200);
}

// Adds a tween to go and leaves it switched off with its target and timing set. Only the end point
// is given, so the place where the caller puts the object beforehand matters.
TweenPosition* Mover(GameObject* go, Vector3 to, float seconds) {
    auto* tw = go->AddComponent<TweenPosition>();
    tw->to = to;
    tw->duration = seconds;
    tw->method = UITweener::Method::EaseInOut;
    tw->enabled(false);  // run by the panel's phases
    return tw;
}

}  // namespace

// Builds three columns at x -300, 0 and 300, each with a goal slot above its buy button, and the
// play button below them. Root makes the panel and hands its object back through the root
// reference, which must happen before anything is parented to it.
GameObject* PanelTemplates::BuildSelectStage() {
    GameObject* root;
    auto* panel = PanelKit::Root<PanelSelectStage>("PanelSelectStage", root);
    PanelKit::Sound(root, "SFX_button");
    Transform* win = PanelKit::Window(root);
    PanelKit::Card(win, 960, 940, {0, 0, 0});
    PanelKit::Ribbon(win, "@stageselect.title", 720, {0, 450, 0});
    panel->btnClose = PanelKit::CloseX(win, {430, 450, 0}, 8);
    // These x values are repeated by the buttons and the locks below, so a column has to be moved
    // in all of those places.
    GoalSlot(win, -300, panel->texGoal1, panel->lblGoal1);
    GoalSlot(win, 0, panel->texGoal2, panel->lblGoal2);
    GoalSlot(win, 300, panel->texGoal3, panel->lblGoal3);
    auto* s1 = PanelKit::Offer<WidgetProductBuyAd>(win, "BtnStage1", "pnl_btn_blue", "@stageselect.go", 270, 130,
                                                   {-300, -110, 0}, 3);
    auto* s2 = PanelKit::Offer<WidgetProductBuyMoney>(win, "BtnStage2", "pnl_btn_orange", "@stageselect.go", 270, 130,
                                                      {0, -110, 0}, 3);
    auto* s3 = PanelKit::Offer<WidgetProductBuyMoney>(win, "BtnStage3", "pnl_btn_orange", "@stageselect.go", 270, 130,
                                                      {300, -110, 0}, 3);
    // The chained assignment gives both coin buttons the same panel key; the ad button of the
    // first column takes none.
    s2->notEnoughPanelType = s3->notEnoughPanelType = "need_coin";
    panel->btnAd_BuyStage1 = s1;
    panel->btnCoin_BuyStage2 = s2;
    panel->btnCoin_BuyStage3 = s3;
    // Only the second and third columns have a lock. It sits at the same place as its button but
    // one depth higher (4 over 3), so it covers it. The exact test x == 0 is sound because x comes
    // straight from the literals 0 and 300.
    for (float x : {0.0f, 300.0f}) {
        UISprite* lock = PanelKit::Sprite(win, "Locked", "pnl_icon_lock", 90, 108, {x, -110, 0}, 4);
        (x == 0 ? panel->widLockedBuyStage2 : panel->widLockedBuyStage3) = lock->gameObject();
    }
    panel->btnPlay = PanelKit::Button(win, "BtnPlay", "pnl_btn_green", "@stageselect.new", 520, 150, {0, -320, 0}, 3);
    // An initializer list needs one element type, and s1 differs from s2 and s3, so each pointer
    // is cast to the shared base. The loop comes after the key and the panel fields are set.
    for (WidgetProductBuy* o : {static_cast<WidgetProductBuy*>(s1), static_cast<WidgetProductBuy*>(s2),
                                static_cast<WidgetProductBuy*>(s3)})
        PanelKit::Check(o);
    return root;
}

// Everything visible hangs under the one object "Intro", so the single clip put on it carries
// ribbon, glow, crate and level text together. A part parented to the window instead would stay
// out of the animation.
GameObject* PanelTemplates::BuildStageStart() {
    GameObject* root;
    auto* panel = PanelKit::Root<PanelStageStart>("PanelStageStart", root, Tavix::PanelBackdropType::Transparent);
    Transform* win = PanelKit::Window(root, 0.15f);
    GameObject* body = GameObject::Create("Intro", win);
    PanelKit::Ribbon(body->transform(), "@stagestart.title", 620, {0, 260, 0});
    PanelKit::Glow(body->transform(), 520, {0, 0, 0}, 1);
    panel->texUnit = PanelKit::Texture(body->transform(), "Crate", 300, 300, {0, 0, 0}, 2);
    panel->lblLevel = PanelKit::Label(body->transform(), "Level", "", 80, {0, 0, 0}, 3, PanelKit::White(), 280);
    panel->anim = PanelKit::PopClip(body, "stage_intro", 1.4f);
    return root;
}

// Builds one object per phase under the same window, each with its own crate, and gives the panel
// all three. None is switched off here, and both movers are left disabled.
GameObject* PanelTemplates::BuildStageClear() {
    GameObject* root;
    auto* panel = PanelKit::Root<PanelStageClear>("PanelStageClear", root);
    PanelKit::Sound(root, "SFX_get_chest");
    Transform* win = PanelKit::Window(root);
    // The text size follows the crate: size 200 gives 50 and size 260 gives 65, and the text may
    // be as wide as the crate.
    auto crate = [&](Transform* parent, std::vector<Ref<UITexture>>& list, int size, Vector3 pos) {
        list.emplace_back(PanelKit::Texture(parent, "Crate", size, size, pos, 6));
        // All phases share this list, so the order of the crate calls fixes the index: 0 is phase
        // 1, 1 is phase 2 and 2 is phase 3. Each texture list gets a single entry.
        panel->lblLevel.emplace_back(PanelKit::Label(parent, "Level", "", size / 4, pos, 7, PanelKit::White(), size));
    };

    GameObject* p1 = GameObject::Create("Phase1", win);
    GameObject* pivot1 = GameObject::Create("Pivot", p1->transform());
    crate(pivot1->transform(), panel->texUnit1, 200, {});
    panel->pivotPhase1 = pivot1->transform();
    // The pivot starts at the origin and ends at y 130, where the crate of phase 2 stands and the
    // pivot of phase 3 begins. Change these heights together, or the crate jumps between phases.
    panel->tweenPhase1 = Mover(pivot1, {0, 130, 0}, 0.6f);
    panel->widPhase1 = p1;

    GameObject* p2 = GameObject::Create("Phase2", win);
    Transform* t2 = p2->transform();
    PanelKit::Card(t2, 900, 880, {0, -40, 0});
    PanelKit::Ribbon(t2, "@stageclear.title", 720, {0, 400, 0});
    PanelKit::Glow(t2, 460, {0, 130, 0}, 1);
    crate(t2, panel->texUnit2, 260, {0, 130, 0});
    // The button for the free reward is also the panel's close button. Its own text is empty
    // because the coin and the amount are added as its children.
    panel->btnClose = PanelKit::Button(t2, "BtnFree", "pnl_btn_green", "", 340, 150, {-210, -240, 0}, 3);
    Transform* free = panel->btnClose->transform();
    PanelKit::Sprite(free, "Coin", "SkillCoin", 72, 72, {-90, 4, 0}, 5, false, PanelKit::kGameAtlas);
    panel->lblFreeRewardAmount = PanelKit::Label(free, "Amount", "0", 56, {30, 6, 0}, 5, PanelKit::White(), 200);
    auto* ad = PanelKit::Offer<WidgetProductBuyAd>(t2, "BtnTriple", "pnl_btn_blue", "", 400, 150, {210, -240, 0}, 3);
    panel->lblAdRewardAmount = PanelKit::Label(ad->transform(), "Amount", "0", 56, {50, 6, 0}, 5, PanelKit::White(), 240);
    PanelKit::Label(t2, "Choose", "@stageclear.choose", 48, {0, -100, 0}, 2, PanelKit::Brown(), 800);
    panel->btnAd = ad;
    panel->widPhase2 = p2;

    GameObject* p3 = GameObject::Create("Phase3", win);
    GameObject* pivot3 = GameObject::Create("Pivot", p3->transform());
    pivot3->transform()->localPosition({0, 130, 0});
    crate(pivot3->transform(), panel->texUnit3, 200, {});
    panel->pivotPhase3 = pivot3->transform();
    // From its start at y 130 the crate rises 470 units in half a second.
    panel->tweenPhase3 = Mover(pivot3, {0, 600, 0}, 0.5f);
    panel->widPhase3 = p3;
    PanelKit::Check(ad);
    return root;
}
