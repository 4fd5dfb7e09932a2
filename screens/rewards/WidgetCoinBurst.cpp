/*
 * Flies coins with a particle burst while a label counts from coinBefore to coinBefore plus
 * amount. Init sets the numbers, then Play starts the burst; its progress reports move the label,
 * and its finish, or a watchdog when reports stop, leads to OnFinish. That writes the exact total
 * and, after burstEndDelay, OnBurstFinished stops the burst and hands control back through the
 * stored callback. Stop cancels both timers and drops the callback.
 */
#include "screens/rewards/WidgetCoinBurst.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/numbers/NumericExtension.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/UILabel.h"
#include "game/effects/ParticleBurstControl.h"
#include "ui/effects/RenderQueueModifier.h"

namespace {
// Clamped while still a double, because converting an out-of-range double to int is undefined.
// Both int limits are exact in a double.
int ClampToInt(double v) {
    return static_cast<int>(std::clamp(v, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}
}  // namespace

WidgetCoinBurst::~WidgetCoinBurst() = default;

// Added as doubles, so 2,147,483,647 plus 1 stays at the int maximum rather than wrapping to a
// negative total.
int WidgetCoinBurst::Total() const { return ClampToInt(static_cast<double>(coinBefore) + amount); }

void WidgetCoinBurst::Init(int coinBefore_, int amount_) {
    coinBefore = coinBefore_;
    amount = amount_;
    SetCoinTotal(coinBefore);
    ResetVacuumTarget();
    isPlaying = false;
}

void WidgetCoinBurst::SetCoinTotal(int total) {
    if (auto* l = lblCoin.get()) l->text(Tavix::NumericExtension::FormatNumber(total));
}

void WidgetCoinBurst::ResetVacuumTarget(Engine::Transform* target) {
    // Without a given target the coins fly to the coin animation's transform, or to this widget's
    // own when there is none.
    if (!target) target = animCoin ? animCoin->transform() : transform();
    if (auto* b = coinBurst.get()) b->SetVacuumTarget(target);
}

void WidgetCoinBurst::ResetRenderQueueModifierTarget(Engine::UIWidget* widget) {
    // With neither a widget nor rqTarget, the modifiers keep the target they have.
    if (!widget) widget = rqTarget.get();
    if (!widget) return;
    for (auto& m : rqModifiers)
        if (auto* r = m.get()) r->SetTarget(widget);
}

void WidgetCoinBurst::Play(std::function<void()> finished) {
    // Stored before anything starts, since the path without a burst goes straight to OnFinish,
    // which needs it.
    onFinished = std::move(finished);
    isPlaying = true;
    ParticleBurstControl* b = coinBurst.get();
    if (!b) {
        OnFinish();
        return;
    }
    Engine::Ref<WidgetCoinBurst> self(this);
    auto progress = [self](float p) {
        if (auto* w = self.get()) w->OnProgress(p);
    };
    auto step = [](int) {};  // Step mode: the counter jumps at the finish
    auto finish = [self] {
        if (auto* w = self.get()) w->OnFinish();
    };
    // Step mode passes no progress callback, so OnProgress does not run: the label waits for the
    // finish and the watchdog is not armed.
    if (updateMode == UpdateMode::Step) b->Init(amount, true, step, nullptr, finish);
    else b->Init(amount, true, nullptr, progress, finish);
}

void WidgetCoinBurst::OnProgress(float p) {
    // Reports that arrive after Stop or after the end are ignored, or they would overwrite the
    // label.
    if (!isPlaying) return;
    // Each report cancels the previous timer, so the watchdog fires only after half a second
    // without news. At p = 1 none is armed, and the burst's own finish is awaited.
    KillWatchdog();
    if (p > 0.5f && p < 1.0f) {
        // A burst that stops reporting past its middle still ends.
        Engine::Ref<WidgetCoinBurst> self(this);
        forceKillTween = Engine::Tweens::DelayedCall(0.5f, [self] {
            if (auto* w = self.get(); w && w->isPlaying) w->OnFinish();
        });
    }
    if (auto* a = animCoin.get()) {
        a->Stop();  // from the beginning, at normal speed
        a->Play();
    }
    // With coinBefore 100, amount 50 and p 0.25, the share is 12.5, which nearbyint rounds to the
    // even 12 in the default mode, so the label shows 112.
    SetCoinTotal(ClampToInt(static_cast<double>(coinBefore) + std::nearbyint(static_cast<double>(amount) * p)));
}

void WidgetCoinBurst::OnFinish() {
    KillWatchdog();
    // Writes the full total whatever the last report was, so a burst cut short by the watchdog
    // still ends on the right number.
    SetCoinTotal(Total());
    if (burstEndDelay > 0) {
        // The watchdog and the burst may both report the end; while the delay runs, the second
        // report is ignored so the end is not scheduled twice.
        if (delayCall.IsActive()) return;
        Engine::Ref<WidgetCoinBurst> self(this);
        delayCall = Engine::Tweens::DelayedCall(burstEndDelay, [self] {
            if (auto* w = self.get()) w->OnBurstFinished();
        });
    } else {
        OnBurstFinished();
    }
}

void WidgetCoinBurst::OnBurstFinished() {
    delayCall = {};
    if (auto* b = coinBurst.get()) b->Stop();
    // The callback is moved out and isPlaying cleared before it is called, so it may start a new
    // Play without this method wiping the new state afterwards.
    auto finished = std::move(onFinished);
    onFinished = nullptr;
    isPlaying = false;
    if (finished) finished();
}

void WidgetCoinBurst::Stop(bool forceEnd) {
    // The callback is discarded, not called: whoever waits for the end of the burst gets no word
    // after a Stop.
    onFinished = nullptr;
    if (forceEnd) SetCoinTotal(Total());
    if (delayCall.IsActive()) delayCall.Kill();
    delayCall = {};
    KillWatchdog();
    isPlaying = false;
}

void WidgetCoinBurst::KillWatchdog() {
    if (forceKillTween.IsActive()) forceKillTween.Kill();
    forceKillTween = {};
}

void WidgetCoinBurst::Update() {
    if (isPlaying) Engine::World::Get().KeepAwake();  // the counter counts up frame by frame
}

// Cancels the timers and leaves the label alone, as false skips writing the total.
void WidgetCoinBurst::OnDestroy() { Stop(false); }
