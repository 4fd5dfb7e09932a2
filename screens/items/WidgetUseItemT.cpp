#include "screens/items/WidgetUseItemT.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/widgets/UICamera.h"
#include "engine/widgets/UIProgressBar.h"
#include "engine/widgets/UIWidget.h"
#include "game/analytics/AnalyticHelper.h"
#include "game/data/GameData.h"
#include "screens/options/MenuBind.h"

namespace {

// The bar moves in steps at most this fine; the resting frame loop wakes once per step.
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
    // The bar shows whole steps only: between two steps every frame looks the same, so the frame
    // loop can rest until the next step is due instead of redrawing a bar that creeps each frame.
    const float steps = BarSteps();
    float step = std::floor(std::clamp(duration > 0.0f ? elapsed / duration : 1.0f, 0.0f, 1.0f) * steps);
    if (auto* bar = barTimer.get()) bar->value(step / steps);
    // The timer runs in game time: wake the resting loop when the bar's next step is due.
    if (duration > 0.0f && Engine::World::Exists()) {
        float untilNext = (step + 1.0f) * duration / steps - elapsed;
        Engine::World::Get().WakeAtGameTime(Engine::Time::timeAsDouble() + std::max(untilNext, 0.0f));
    }
}

float WidgetUseItemT::BarSteps() const {
    Engine::UIProgressBar* bar = barTimer.get();
    Engine::UIWidget* track = bar ? bar->backgroundWidget.get() : nullptr;
    if (!track) track = bar ? bar->foregroundWidget.get() : nullptr;
    Engine::UICamera* cam = track ? Engine::UICamera::FindCameraForLayer(track->gameObject()->layer()) : nullptr;
    if (!cam) return kBarSteps;
    // Finer steps than pixels would wake the loop for redraws that change nothing on screen.
    auto corners = track->worldCorners();
    Engine::Vector2 a = cam->WorldToScreen(corners[0]), b = cam->WorldToScreen(corners[2]);
    float pixels = bar->isHorizontal() ? std::fabs(b.x - a.x) : std::fabs(b.y - a.y);
    return std::clamp(std::floor(pixels), 1.0f, kBarSteps);
}

void WidgetUseItemT::OnDataChanged() {
    if (owned()) elapsed = 0.0f;
    UpdateState();
}
