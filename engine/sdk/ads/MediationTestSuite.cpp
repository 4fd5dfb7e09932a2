/*
 * Builds an overlay panel that shows the ad network's state and recent events, with buttons that
 * change the running settings. Open creates the panel once, then Build lays out the labels and
 * buttons and Refresh fills the labels. Each switch writes to the current settings and calls
 * Refresh, while Update calls it on a timer to pick up events that no button caused.
 */
#include "engine/sdk/ads/MediationTestSuite.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/sdk/ads/AdNetwork.h"
#include "engine/sdk/ads/AdNetworkSettings.h"
#include "engine/sdk/overlay/OverlayBackKey.h"
#include "engine/sdk/overlay/OverlayWidgets.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UIPanel.h"

namespace Engine {
namespace {

float NextRate(float rate) {
    static constexpr float kSteps[] = {0.0f, 0.1f, 0.5f, 1.0f};
    for (float s : kSteps)
        if (s > rate + 0.001f) return s;
    return 0.0f;
}

// Rounds instead of truncating, so a product just under a whole number does not show one percent
// too low.
std::string Percent(float rate) { return std::to_string(static_cast<int>(std::lround(rate * 100))) + "%"; }

}  // namespace

MediationTestSuite* MediationTestSuite::current() { return World::Get().FindObjectOfType<MediationTestSuite>(); }

MediationTestSuite* MediationTestSuite::Open() {
    if (auto* open = current()) return open;
    auto* panel = OverlayWidgets::Panel("AdNetworkTestSuite", 20, true);
    auto* suite = panel->gameObject()->AddComponent<MediationTestSuite>();
    panel->gameObject()->AddComponent<OverlayBackKey>();
    // Build must come before Refresh, which skips labels that do not exist yet and would leave the
    // new panel blank.
    suite->Build();
    suite->Refresh();
    return suite;
}

void MediationTestSuite::Build() {
    Transform* t = transform();
    OverlayWidgets::Block(t, "Backdrop", {0, 0, 0}, 4000, 4000, Color(0.1f, 0.1f, 0.14f, 0.97f), 0);
    OverlayWidgets::Label(t, "Title", "Ad network test suite", 60, {0, 700, 0}, 1000, Color::white(), 1);
    state_ = Ref<UILabel>(OverlayWidgets::Label(t, "State", "", 36, {0, 430, 0}, 1000, Color(0.8f, 0.9f, 1.0f), 1));
    state_->multiLine(true);
    state_->SetDimensions(1000, 360);
    events_ = Ref<UILabel>(OverlayWidgets::Label(t, "Events", "", 32, {0, 20, 0}, 1000, Color(0.85f, 0.85f, 0.85f), 1));
    events_->multiLine(true);
    events_->SetDimensions(1000, 380);
    // The buttons hold this reference and look the suite up on each click, so a click that finds
    // no suite does nothing.
    Ref<MediationTestSuite> self(this);
    auto act = [self](void (MediationTestSuite::*fn)()) {
        return [self, fn] {
            if (auto* s = self.get()) (s->*fn)();
        };
    };
    OverlayWidgets::Button(t, "LoadFailures", "Load failures", {0, -330, 0}, 600, 120, Color(0.3f, 0.35f, 0.6f), 2,
                           act(&MediationTestSuite::CycleLoadFailRate));
    OverlayWidgets::Button(t, "ShowFailures", "Show failures", {0, -470, 0}, 600, 120, Color(0.3f, 0.35f, 0.6f), 2,
                           act(&MediationTestSuite::CycleShowFailRate));
    OverlayWidgets::Button(t, "AutoClose", "Auto close", {0, -610, 0}, 600, 120, Color(0.3f, 0.35f, 0.6f), 2,
                           act(&MediationTestSuite::ToggleAutoClose));
    OverlayWidgets::Button(t, "Close", "Close", {0, -780, 0}, 400, 130, Color(0.2f, 0.55f, 0.3f), 2,
                           act(&MediationTestSuite::Close));
}

void MediationTestSuite::Refresh() {
    auto s = AdNetworkSettings::Current();
    if (auto* l = state_.get())
        l->text(std::string("Network: ") + (AdNetwork::initialized() ? "started" : "not started") +
                "\nLoad failures: " + Percent(s->loadFailRate) + "   Show failures: " + Percent(s->showFailRate) +
                "\nAuto close: " + (s->autoCloseDelay >= 0 ? "on" : "off") + "   Video: " +
                std::to_string(static_cast<int>(s->videoSeconds)) + " s");
    // One event per line, in the order the network gives them.
    std::string lines;
    for (const auto& e : AdNetwork::RecentEvents()) lines += e + "\n";
    if (auto* l = events_.get()) l->text(lines.empty() ? "No ad events yet" : lines);
}

void MediationTestSuite::CycleLoadFailRate() {
    auto s = AdNetworkSettings::Current();
    s->loadFailRate = NextRate(s->loadFailRate);
    Refresh();
}

void MediationTestSuite::CycleShowFailRate() {
    auto s = AdNetworkSettings::Current();
    s->showFailRate = NextRate(s->showFailRate);
    Refresh();
}

void MediationTestSuite::ToggleAutoClose() {
    auto s = AdNetworkSettings::Current();
    // The sign is the switch: zero or more is on, negative is off. Switching back on sets 2
    // seconds, so a delay of 5 goes to -1 and then 2, not back to 5.
    s->autoCloseDelay = s->autoCloseDelay >= 0 ? -1.0f : 2.0f;
    Refresh();
}

void MediationTestSuite::Close() { Engine::Destroy(gameObject()); }

void MediationTestSuite::Update() {
    // The event list changes on the network's thread; a few looks a second keep it current.
    refreshTimer_ -= Time::unscaledDeltaTime();
    // The timer starts at 0, so the first Update refreshes at once and later ones about every half
    // second, in unscaled time.
    if (refreshTimer_ <= 0) {
        refreshTimer_ = 0.5f;
        Refresh();
    }
    World::Get().WakeAt(Time::unscaledTimeAsDouble() + refreshTimer_);
}

}  // namespace Engine
