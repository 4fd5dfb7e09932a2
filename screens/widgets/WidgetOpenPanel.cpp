/*
 * Opens a panel on a click and tells its owner through onClosed and, 0.1 s after the push,
 * onOpened. Both callbacks reach the widget through a handle and share a flag, so a panel that
 * closes within the delay is not reported as opened.
 */
#include "screens/widgets/WidgetOpenPanel.h"

#include "engine/widgets/EventDelegate.h"
#include "engine/widgets/UIButton.h"
#include "runtime/tasks/TaskUtil.h"
#include "ui/navigation/PanelPrefabs.h"
#include "ui/navigation/UINavigationController.h"

void WidgetOpenPanel::Awake() {
    if (auto* b = btnOpen.get())
        Engine::EventDelegate::Add(b->onClick, Engine::EventDelegate::Bind(this, "Click", &WidgetOpenPanel::Click));
}

void WidgetOpenPanel::OnDestroy() {
    // A pending onOpened call is dropped together with the widget.
    if (openedCall_) openedCall_->Stop();
}

bool WidgetOpenPanel::isEnabled() const { return btnOpen && btnOpen->isEnabled(); }

void WidgetOpenPanel::isEnabled(bool on) {
    if (auto* b = btnOpen.get()) b->isEnabled(on);
}

void WidgetOpenPanel::Click() {
    auto* nav = Tavix::UINavigationController::instance();
    if (!nav || panelType.empty() || panelType == Tavix::PanelPrefabs::UNKNOWN) return;
    Tavix::UIPanelController* panel = nav->PushPanel(panelType);
    if (!panel) return;
    // Shared, because both lambdas outlive this call; made anew for each click, so one panel's
    // closing does not mark another as closed.
    auto closed = std::make_shared<bool>(false);
    Engine::Ref<WidgetOpenPanel> self(this);
    Engine::EventDelegate::Add(
        panel->onClose,
        [self, closed] {
            *closed = true;
            if (auto* w = self.get(); w && w->onClosed) w->onClosed();
        },
        true);
    if (!onOpened) return;
    // A second click within 0.1 s replaces the waiting call, so onOpened then runs for the later
    // panel only.
    if (openedCall_) openedCall_->Stop();
    openedCall_ = Tavix::TaskUtil::DelayCall(
        0.1f,
        [self, closed] {
            if (auto* w = self.get(); w && !*closed && w->onOpened) w->onOpened();
        },
        false, this);
}
