#include "screens/items/WidgetUseItemT.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/widgets/UIProgressBar.h"
#include "game/analytics/AnalyticHelper.h"
#include "game/data/GameData.h"
#include "screens/options/MenuBind.h"

namespace {

// The bar moves in steps this fine; the resting frame loop wakes once per step.
constexpr float kBarSteps = 200.0f;

}  // namespace

void WidgetUseItemT::Start() {
    Listen();
    MenuBind::Click(btnUse, static_cast<VWidgetUseItem*>(this), "OnClick_Use", &VWidgetUseItem::OnClick_Use);
    elapsed = 0.0f;
    UpdateState();
}

void WidgetUseItemT::UpdateState() {
    bool has = owned();
    if (auto* b = widBadge.get()) b->SetActive(has);
    if (has)
        if (auto* bar = barTimer.get()) bar->value(1.0f);
}

void WidgetUseItemT::Update() {
    if (owned()) return;
    elapsed += Engine::Time::deltaTime();
    if (duration > 0.0f && elapsed >= duration) {
        elapsed = 0.0f;
        if (!owned()) {
            AnalyticHelper::ReportBuy(type, 1, AnalyticHelper::BuyLocations::ingame);
            GameData::instance()->IncrItem(type, 1, false);
        }
        // The new item filled the bar; showing the restarted count would empty it again.
        if (owned()) return;
    }
    float shown = duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
    if (auto* bar = barTimer.get()) bar->value(shown);
    // The timer runs in game time: wake the resting loop when the bar's next step is due.
    if (duration > 0.0f && Engine::World::Exists())
        Engine::World::Get().WakeAtGameTime(Engine::Time::timeAsDouble() + duration / kBarSteps);
}

void WidgetUseItemT::OnDataChanged() {
    if (owned()) elapsed = 0.0f;
    UpdateState();
}
