/*
 * Feeds presses, moves, releases and keys to UICamera and compares the handler calls they cause,
 * in order. Widgets are laid out on panels through the fixture, and recorded objects write to a
 * shared log that a test clears between its phases. Which pointers are held is static state in
 * UICamera, so several tests also check that no input source is left over. The last tests build on
 * the same routing to check buttons and toggles.
 */
#include "WidgetFixture.h"

#include "engine/widgets/UIButton.h"
#include "engine/widgets/UIToggle.h"

namespace Engine::testing {
namespace {

using Src = UIInputEvent::Source;
using Log = std::vector<std::string>;

TEST_F(WidgetTest, ClickGoesToTheHighestPanelDepthThenWidgetDepth) {
    // Panel depth beats widget depth: b sits in the higher panel with the lower widget depth.
    auto* low = Panel("low", 1);
    auto* high = Panel("high", 2);
    Record(Widget("a", low->transform(), {0, 0, 0}, 200, 200, 100)->gameObject());
    Record(Widget("b", high->transform(), {50, 0, 0}, 200, 200, 0)->gameObject());
    // Inside one panel the widget depth decides.
    auto* shared = Panel("shared", 3);
    Record(Widget("c", shared->transform(), {0, 500, 0}, 200, 200, 5)->gameObject());
    Record(Widget("d", shared->transform(), {50, 500, 0}, 200, 200, 3)->gameObject());

    // Positions are centres: a spans x from -100 to 100 and b from -50 to 150, so 60 lies on both
    // and -80 on a alone. c and d repeat this layout 500 units up.
    Tap(60, 0);      // a and b overlap
    Tap(-80, 0);     // a alone
    Tap(60, 500);    // c over d
    Tap(140, 500);   // d alone
    EXPECT_EQ(log, (Log{"b:press", "b:release", "b:click", "a:press", "a:release", "a:click", "c:press", "c:release",
                        "c:click", "d:press", "d:release", "d:click"}));

    // Changing depths at run time changes the winner.
    log.clear();
    // Depth 5 puts this panel above the other two. No world step follows, so the new order has to
    // count for the very next event.
    low->depth(5);
    Tap(60, 0);
    EXPECT_EQ(log.back(), "a:click");
}

TEST_F(WidgetTest, WhatNoWidgetTakesGoesToTheFallThroughReceiver) {
    auto* p = Panel("panel", 0);
    Record(Widget("button", p->transform(), {0, 0, 0}, 100, 100)->gameObject());
    // This widget has the greatest depth here, which shows that one not taking the pointer is
    // passed over whatever its depth.
    Record(Widget("decor", p->transform(), {300, 0, 0}, 100, 100, 9, /*hit=*/false)->gameObject());
    auto* catcher = GameObject::Create("catcher");
    Record(catcher);
    // The catcher has no widget and cannot be hit by position; events reach it only through this
    // setting.
    UICamera::fallThrough(catcher);

    Tap(300, 0);  // only a widget that does not take the pointer
    Tap(0, 0);
    UICamera::ProcessEvent({UIInputEvent::Type::Key, Src::Mouse, 0, {}, 0, 27, {}, false});
    EXPECT_EQ(log, (Log{"catcher:press", "catcher:release", "catcher:click", "button:press", "button:release",
                        "button:click", "button:key 27"}));  // the pressed button became selected
}

TEST_F(WidgetTest, PanelRefusingInputSwallowsTapsOnItsWidgetsAndItsInnerPanels) {
    auto* below = Panel("below", 1);
    Record(Widget("under", below->transform(), {0, 0, 0}, 400, 400)->gameObject());
    auto* top = Panel("top", 2);
    Record(Widget("button", top->transform(), {0, 0, 0}, 100, 100)->gameObject());
    // The inner panel has a depth of its own, yet it must obey the refusal of the panel it is
    // parented to.
    auto* inner = Panel("inner", 3, top->transform());
    Record(Widget("listed", inner->transform(), {0, 300, 0}, 100, 100)->gameObject());
    auto* catcher = GameObject::Create("catcher");
    Record(catcher);
    UICamera::fallThrough(catcher);

    // Besides checking the normal case, this tap selects the button, which the key event further
    // down relies on.
    Tap(0, 0);
    EXPECT_EQ(log, (Log{"button:press", "button:release", "button:click"}));
    log.clear();
    // Refusing input does not make a panel transparent: its widgets still cover what lies below,
    // so neither "under" nor the catcher may hear of the taps.
    top->acceptsInput(false);
    Tap(0, 0);
    Tap(0, 300);
    UICamera::ProcessEvent({UIInputEvent::Type::Key, Src::Mouse, 0, {}, 0, 27, {}, false});  // the button is selected
    EXPECT_TRUE(log.empty()) << ::testing::PrintToString(log) << ": nothing beneath gets them either";
    top->acceptsInput(true);
    Tap(0, 300);
    EXPECT_EQ(log, (Log{"listed:press", "listed:release", "listed:click"}));
}

TEST_F(WidgetTest, ClippedPanelHidesTheOutsidePartFromHits) {
    auto* p = Panel("clip", 0);
    p->clipping(UIPanel::Clipping::SoftClip);
    // The clip region covers x from -100 to 100 while the widget reaches from -300 to 300, so a
    // tap at 250 is on the widget but clipped away.
    p->SetRect(0, 0, 200, 200);
    Record(Widget("wide", p->transform(), {0, 0, 0}, 600, 100)->gameObject());
    auto* catcher = GameObject::Create("catcher");
    Record(catcher);
    UICamera::fallThrough(catcher);

    Tap(250, 0);  // on the widget, outside the clip region
    Tap(50, 0);
    EXPECT_EQ(log.front(), "catcher:press");
    EXPECT_EQ(log.back(), "wide:click");

    // Moving the clip with its offset exposes the other part.
    log.clear();
    // The offset shifts the region to x from 100 to 300, which now includes 250; the widget itself
    // has not moved.
    p->clipOffset({200, 0});
    Tap(250, 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "wide:click"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "catcher:click"), 0);
}

TEST_F(WidgetTest, DragPastTheThresholdStartsADragAndSuppressesTheClick) {
    auto* p = Panel("panel", 0);
    Record(Widget("item", p->transform(), {0, 0, 0}, 100, 100)->gameObject());
    Record(Widget("target", p->transform(), {300, 0, 0}, 100, 100)->gameObject());
    Down(0, 0);
    MoveTo(10, 0);   // below the 40 pixel touch threshold: nothing yet
    MoveTo(60, 0);   // past it
    MoveTo(300, 0);  // over the other widget
    Up(300, 0);
    // Each drag reports the movement since the previous move, not since the press: 60 - 10 = 50,
    // then 300 - 60 = 240. The dragged item gets its release and dragend before the target is told
    // of the drop.
    EXPECT_EQ(log, (Log{"item:press", "item:dragstart", "item:drag 50,0", "item:drag 240,0", "item:release",
                        "item:dragend", "target:drop item"}));
}

TEST_F(WidgetTest, LosingFocusReleasesHeldPointersWithoutAClickOrDrop) {
    auto* p = Panel("panel", 0);
    Record(Widget("item", p->transform(), {0, 0, 0}, 100, 100)->gameObject());
    Record(Widget("target", p->transform(), {300, 0, 0}, 100, 100)->gameObject());
    Down(0, 0, 0, Src::Mouse);
    Down(300, 0, 0);  // ignored: the mouse is down
    UICamera::CancelAll();
    // Only the mouse reports a hover. The release comes without a click although the pointer never
    // left the item.
    EXPECT_EQ(log, (Log{"item:hover", "item:press", "item:release"}));
    EXPECT_EQ(UICamera::CountInputSources(), 0);

    log.clear();
    Down(0, 0);
    MoveTo(300, 0);  // a drag that ends over the other widget
    UICamera::CancelAll();
    // The dragend still arrives so that the item's drag is closed, but the target under the
    // pointer gets no drop.
    EXPECT_EQ(log, (Log{"item:press", "item:dragstart", "item:drag 300,0", "item:release", "item:dragend"}));
    EXPECT_FALSE(UICamera::isDragging());
}

TEST_F(WidgetTest, APressWhoseReleaseWasNeverSeenDoesNotSwallowTheNext) {
    auto* p = Panel("panel", 0);
    Record(Widget("first", p->transform(), {0, 0, 0}, 100, 100)->gameObject());
    Record(Widget("second", p->transform(), {300, 0, 0}, 100, 100)->gameObject());
    Down(0, 0);
    Down(300, 0);  // the same finger down again: the release of the first press was lost
    Up(300, 0);
    // The stale press is closed with a release before the new one begins. It gives no click, and
    // the jump of 300 units is not taken for a drag.
    EXPECT_EQ(log, (Log{"first:press", "first:release", "second:press", "second:release", "second:click"}));
    EXPECT_EQ(UICamera::CountInputSources(), 0);
}

TEST_F(WidgetTest, SecondClickInTimeIsADoubleClick) {
    auto* p = Panel("panel", 0);
    Record(Widget("w", p->transform(), {0, 0, 0}, 100, 100)->gameObject());
    Tap(0, 0);
    // Click timing follows the world's clock: a gap of 0.1 s makes a double click and the later
    // gap of 1 s does not. The double is reported on top of the ordinary click, hence three clicks
    // and one double.
    world.Step(0.1f);
    Tap(0, 0);
    world.Step(1.0f);
    Tap(0, 0);
    int clicks = static_cast<int>(std::count(log.begin(), log.end(), "w:click"));
    int doubles = static_cast<int>(std::count(log.begin(), log.end(), "w:double"));
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(doubles, 1);
}

TEST_F(WidgetTest, MouseAndTouchArriveAsOneStream) {
    auto* p = Panel("panel", 0);
    Record(Widget("w", p->transform(), {0, 0, 0}, 100, 100)->gameObject());
    // A mouse press synthesised from the touch is dropped.
    UIInputEvent fake = UIInputEvent::Down(Src::Mouse, 0, Px(0, 0));
    // This flag alone tells the synthesised press from a real one; source, button and position
    // look like a genuine mouse press.
    fake.emulated = true;
    Down(0, 0, 0, Src::Touch);
    UICamera::ProcessEvent(fake);
    // A real mouse press while the finger is down is ignored too.
    Down(0, 0, 0, Src::Mouse);
    EXPECT_EQ(UICamera::CountInputSources(), 1);
    // The release of the ignored mouse press must not end the finger's press, so it is sent first,
    // while the finger is still down.
    Up(0, 0, 0, Src::Mouse);
    Up(0, 0, 0, Src::Touch);
    EXPECT_EQ(log, (Log{"w:press", "w:release", "w:click"}));
    EXPECT_EQ(UICamera::CountInputSources(), 0);
}

TEST_F(WidgetTest, MouseMovesReportHover) {
    auto* p = Panel("panel", 0);
    Record(Widget("w", p->transform(), {0, 0, 0}, 100, 100)->gameObject());
    MoveTo(300, 0, 0, Src::Mouse);
    MoveTo(0, 0, 0, Src::Mouse);
    MoveTo(10, 0, 0, Src::Mouse);
    MoveTo(300, 0, 0, Src::Mouse);
    // Hover is reported on entering and leaving only; the move from 0 to 10 stays inside the
    // widget and adds nothing.
    EXPECT_EQ(log, (Log{"w:hover", "w:unhover"}));
}

TEST_F(WidgetTest, ReleasedFingerNoLongerCountsWhenItsReleaseIsReported) {
    auto* catcher = GameObject::Create("catcher");
    UICamera::fallThrough(catcher);
    // Notes how many sources are held at the moment a release is delivered. The seen pointer must
    // be set before the first event arrives.
    struct Counter : Component, UIEventHandler {
        std::vector<int>* seen;
        void OnPress(bool p) override {
            if (!p) seen->push_back(UICamera::CountInputSources());
        }
    };
    std::vector<int> seen;
    catcher->AddComponent<Counter>()->seen = &seen;
    Down(0, 0, 0);
    Down(100, 0, 1);
    Up(100, 0, 1);
    Up(0, 0, 0);
    // The finger is taken off the count before its release is reported, so a handler can recognise
    // the last finger by a count of 0.
    EXPECT_EQ(seen, (std::vector<int>{1, 0}));
}

TEST_F(WidgetTest, ButtonRunsItsClickListOnlyWhileEnabled) {
    auto* p = Panel("panel", 0);
    // The widget starts out not taking the pointer, so the check below proves that adding the
    // button turns this on.
    auto* w = Widget("btn", p->transform(), {0, 0, 0}, 100, 100, 0, /*hit=*/false);
    auto* b = w->gameObject()->AddComponent<UIButton>();
    EXPECT_TRUE(w->raycastTarget);  // a button takes the pointer
    int clicks = 0;
    UIButton* seen = nullptr;
    EventDelegate::Add(b->onClick, [&] {
        ++clicks;
        // The current button is read inside the callback, where it names the button whose list is
        // running.
        seen = UIButton::current;
    });
    Tap(0, 0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(seen, b);
    b->isEnabled(false);
    // The state follows the flag at once, with no world step in between.
    EXPECT_EQ(b->state(), UIButtonColor::State::Disabled);
    Tap(0, 0);
    EXPECT_EQ(clicks, 1);
    b->isEnabled(true);
    EXPECT_EQ(b->state(), UIButtonColor::State::Normal);
    Tap(0, 0);
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTest, ButtonTintsItsTargetByState) {
    auto* p = Panel("panel", 0);
    auto* w = Widget("btn", p->transform(), {0, 0, 0}, 100, 100);
    w->color(Color::white());
    auto* b = w->gameObject()->AddComponent<UIButton>();
    // With true the colour is there immediately, as the next line checks without a step; with
    // false it is reached through the tween.
    b->SetState(UIButtonColor::State::Pressed, true);
    EXPECT_EQ(w->color(), b->pressed);
    b->SetState(UIButtonColor::State::Normal, false);
    world.Steps(30);  // the 0.2 s colour tween
    EXPECT_EQ(w->color(), Color::white());
}

TEST_F(WidgetTest, TogglesInAGroupActAsRadioButtons) {
    auto* p = Panel("panel", 0);
    std::vector<UIToggle*> t;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        // The toggles are centred at x = 0, 200 and 400, so the tap at 400 hits the last one.
        auto* w = Widget("t" + std::to_string(i), p->transform(), {i * 200.0f, 0, 0}, 100, 100);
        auto* tg = w->gameObject()->AddComponent<UIToggle>();
        tg->group = 1;
        tg->startsActive = i == 0;
        // Added before the first step, because the starting values are reported during that step.
        EventDelegate::Add(tg->onChange, [&changes] {
            changes.push_back(UIToggle::current->gameObject()->name() + (UIToggle::current->value() ? "+" : "-"));
        });
        t.push_back(tg);
    }
    world.Step(1 / 60.0f);  // start: each reports its starting value
    EXPECT_EQ(changes, (std::vector<std::string>{"t0+", "t1-", "t2-"}));
    changes.clear();
    Tap(400, 0);
    // The old choice is reported off before the new one is reported on.
    EXPECT_EQ(changes, (std::vector<std::string>{"t0-", "t2+"}));
    Tap(400, 0);  // the active radio button stays on
    EXPECT_TRUE(t[2]->value());
    EXPECT_EQ(UIToggle::GetActiveToggle(1), t[2]);
}

}  // namespace
}  // namespace Engine::testing
