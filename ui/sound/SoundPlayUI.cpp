/*
 * Turns widget events, value changes and lifecycle calls into plays of one item, with trigger
 * choosing which of them counts. Start launches a routine that subscribes to a toggle and a label
 * counter on the same object. Their changes pass an optional value filter and then PlayAfterDelay,
 * while the other triggers play at once. The hover and press handlers share isOver to drop
 * repeated reports.
 */
#include "ui/sound/SoundPlayUI.h"

#include "core/time/WaitUtil.h"
#include "engine/widgets/EventDelegate.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UIToggle.h"
#include "runtime/tasks/TaskUtil.h"
#include "ui/tween/TweenLabelCounter.h"

namespace Tavix {

bool SoundPlayUI::canPlay() const {
    if (!enabled()) return false;
    auto* button = GetComponent<Engine::UIButton>();
    return !button || passCheckEnabled || button->isEnabled();
}

void SoundPlayUI::Awake() {
    if (trigger == Trigger::OnAwake && canPlay()) Play();
}

void SoundPlayUI::Start() {
    if (trigger == Trigger::OnStart && canPlay()) Play();
    StartRoutine(SubscribeAfterFrame());
}

void SoundPlayUI::OnEnable() {
    if (trigger == Trigger::OnActivate) Play();
}

void SoundPlayUI::OnDisable() {
    if (trigger == Trigger::OnDeactivate) Play();
}

// Listeners are added only at the end of the frame, so changes raised before then make no sound.
Engine::Routine SoundPlayUI::SubscribeAfterFrame() {
    co_await WaitUtil::waitForEndOfFrame();
    if (auto* toggle = GetComponent<Engine::UIToggle>())
        Engine::EventDelegate::Add(toggle->onChange,
                                   Engine::EventDelegate::Bind(this, "OnChangeBool", &SoundPlayUI::OnChangeBool));
    if (auto* counter = GetComponent<TweenLabelCounter>())
        Engine::EventDelegate::Add(counter->onChange,
                                   Engine::EventDelegate::Bind(this, "OnChangeFloat", &SoundPlayUI::OnChangeFloat));
}

void SoundPlayUI::OnClick() {
    if (canPlay() && trigger == Trigger::OnClick) Play();
}

void SoundPlayUI::OnHover(bool over) {
    if (trigger == Trigger::OnMouseOver) {
        // With OnMouseOver, the reports true, true, false, true play twice: the second is dropped,
        // and the false re-arms the trigger.
        if (over == isOver) return;  // repeated reports
        isOver = over;
    }
    if (canPlay() && ((over && trigger == Trigger::OnMouseOver) || (!over && trigger == Trigger::OnMouseOut))) Play();
}

void SoundPlayUI::OnPress(bool pressed) {
    if (trigger == Trigger::OnPress) {
        if (pressed == isOver) return;
        isOver = pressed;
    }
    if (canPlay() && ((pressed && trigger == Trigger::OnPress) || (!pressed && trigger == Trigger::OnRelease))) Play();
}

// Passing false on to OnHover plays an OnMouseOut sound, or clears isOver so that the next
// OnMouseOver counts again.
void SoundPlayUI::OnSelect(bool selected) {
    // Pointer input has no controller scheme: selecting plays nothing, deselecting counts as leaving.
    if (canPlay() && !selected) OnHover(selected);
}

void SoundPlayUI::OnChangeBool() {
    if (!canPlay() || trigger != Trigger::OnChange) return;
    if (checkChangedValue) {
        auto* toggle = GetComponent<Engine::UIToggle>();
        if (!toggle || toggle->value() != changedValueBool) return;
    }
    PlayAfterDelay();
}

void SoundPlayUI::OnChangeFloat() {
    if (!canPlay() || trigger != Trigger::OnChange) return;
    if (checkChangedValue) {
        auto* counter = GetComponent<TweenLabelCounter>();
        // The comparison is exact: with changedValueFloat at 1, a counter passing 0.99 stays
        // silent until it reports 1.
        if (!counter || counter->value() != changedValueFloat) return;
    }
    PlayAfterDelay();
}

void SoundPlayUI::PlayAfterDelay() {
    if (!(eventDelay > 0.0f)) {
        Play();
        return;
    }
    // canPlay was asked before the wait and is not asked again; the callback only checks that the
    // Ref still yields the component.
    Engine::Ref<SoundPlayUI> self(this);
    TaskUtil::DelayCall(
        eventDelay,
        [self] {
            if (auto* s = self.get()) s->Play();
        },
        false, this);
}

}  // namespace Tavix
