// The daily attendance: the week in seven rows (past days ticked, today lit, later days locked)
// with a video offer that doubles today's rewards.
#include <string>

#include "content/templates/MetaTemplates.h"
#include "content/templates/PanelKit.h"
#include "engine/core/Transform.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"
#include "game/settings/Constants.h"
#include "screens/attendance/AttendItemCol.h"
#include "screens/attendance/PanelAttend.h"
#include "screens/offers/WidgetProductBuyAd.h"

using namespace Engine;

namespace {

// Rows are 140 tall, so a step of 150 leaves a gap of 10 between neighbours.
constexpr int kRowStep = 150;

// One reward slot of a row: the item icon with its amount beside it.
void Reward(Transform* row, float x, std::vector<Ref<UILabel>>& labels, std::vector<Ref<UISprite>>& sprites) {
    // Each call appends one icon and one label, so equal indexes in the two lists belong to the
    // same slot.
    sprites.emplace_back(PanelKit::Sprite(row, "Icon", "SkillCoin", 96, 96, {x, 0, 0}, 3, false, PanelKit::kGameAtlas));
    labels.emplace_back(PanelKit::Label(row, "Amount", "X0", 44, {x + 110, 0, 0}, 4, PanelKit::Brown(), 160));
}

// Days count from 1. Day 1 sits at y 470 and each later day 150 lower, so day 7 lands at 470 - 900
// = -430.
AttendItemCol* Day(Transform* parent, int day) {
    GameObject* go = GameObject::Create("Day" + std::to_string(day), parent);
    go->transform()->localPosition({0, 470.0f - static_cast<float>((day - 1) * kRowStep), 0});
    auto* col = go->AddComponent<AttendItemCol>();
    Transform* t = go->transform();
    PanelKit::Sprite(t, "Back", "Attend_day", 820, 140, {}, 1);
    // Order 2 puts the highlight over the back (1) but under the rewards (3), which stay readable
    // on a lit row.
    col->widOpened = Ref<GameObject>(PanelKit::Sprite(t, "Today", "Attend_today", 820, 140, {}, 2)->gameObject());
    col->lblDay.emplace_back(PanelKit::Label(t, "Day", "", 44, {-280, 0, 0}, 4, PanelKit::Brown(), 220));
    Reward(t, -90, col->lblAmount, col->sprReward);
    Reward(t, 140, col->lblAmount2, col->sprReward2);
    col->widClaimed = Ref<GameObject>(PanelKit::Sprite(t, "Claimed", "Attend_check", 96, 96, {340, 0, 0}, 4)->gameObject());
    // Shares its spot and order with the tick above, so the two overlap if both are active.
    col->widLocked = Ref<GameObject>(PanelKit::Sprite(t, "Locked", "pnl_icon_lock", 72, 84, {340, 0, 0}, 4)->gameObject());
    return col;
}

}  // namespace

GameObject* MetaTemplates::BuildAttend() {
    GameObject* root;
    auto* panel = PanelKit::Root<PanelAttend>("PanelAttend", root);
    Transform* win = PanelKit::Window(root);
    PanelKit::Card(win, 920, 1560, {0, -20, 0});
    PanelKit::Ribbon(win, "@attend.title", 640, {0, 720, 0});
    // The same one-based day places the row and looks up its rewards.
    for (int d = 1; d <= Constants::ATTEND_DAYS; ++d) {
        AttendItemCol* row = Day(win, d);
        // A day with one reward leaves its second slot empty.
        if (Constants::ATTEND_REWARDS().at(d).size() < 2) {
            // The widgets are switched off, not removed, so the references in lblAmount2 and
            // sprReward2 still point to existing objects.
            for (auto& l : row->lblAmount2) l->gameObject()->SetActive(false);
            for (auto& s : row->sprReward2) s->gameObject()->SetActive(false);
        }
        // Rows go in by rising day, so items[0] is day 1 and items[d - 1] is day d.
        panel->items.emplace_back(row);
    }
    auto* video = PanelKit::Offer<WidgetProductBuyAd>(win, "BtnAd", "pnl_btn_blue", "@reward.double", 420, 140,
                                                      {-220, -630, 0}, 3);
    PanelKit::Check(video);
    // The field has the base type, so the panel handles the video offer as a WidgetProductBuy.
    panel->btnAd = Ref<WidgetProductBuy>(video);
    panel->btnClose = PanelKit::Button(win, "BtnClose", "pnl_btn_green", "@attend.claim", 380, 140, {220, -630, 0}, 3);
    return root;
}
