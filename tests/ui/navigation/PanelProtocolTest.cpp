/*
 * Pushes panels onto the navigation stack and follows them through opening, hiding, closing and
 * destruction. The fixture builds a fresh scene without a loading screen and lets its root panel
 * open, so a test starts with one panel on the stack and an empty event log. Time moves only
 * through Frame and Frames, which is why many checks come in pairs, one before and one after a
 * step. Results show up in the shared log, in the controller's state and in the Opener, which
 * stands for the code that asked for a panel.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/widgets/TweenAlpha.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UITweener.h"
#include "engine/widgets/UIWidget.h"
#include "NavFixture.h"
#include "ui/navigation/PanelBackdropPrefabs.h"
#include "ui/effects/RenderQueueModifier.h"

using Tavix::UINavigationController;
using Tavix::UIPanelController;

namespace {

// The caller side of a panel: receives close results through a delegate bound by name.
class Opener : public Engine::Component {
public:
    // SetUp fills this in; OnClose_PanelResult dereferences it without a check.
    UINavigationController* nav = nullptr;
    std::vector<bool> results;
    // Starts as true, so the later EXPECT_FALSE can pass only if the handler really ran.
    bool panelWasInStack = true;
    bool pushNext = false;
    // The stack is looked at during the callback itself, because looking after Close has returned
    // would not tell which came first, the callback or the removal.
    void OnClose_PanelResult(bool result) {
        results.push_back(result);
        panelWasInStack = nav->GetPanel(demo::kResult) != nullptr;
        if (pushNext) nav->PushPanel(demo::kPlain);
    }
    // Takes an int so that its binding gives the panel an int result slot. A count of 3 is
    // recorded as true, 0 or less as false.
    void OnClose_Count(int count) { results.push_back(count > 0); }
};

class PanelProtocol : public UiWorld {
protected:
    // The log is cleared after the root has opened, so entries from its wake and opening do not
    // count in the tests.
    void SetUp() override {
        parts = demo::BuildScene("Root", false);
        Frame();  // the root opens
        demo::Events().clear();
        opener = Engine::GameObject::Create("Opener")->AddComponent<Opener>();
        opener->nav = nav();
    }
    UINavigationController* nav() { return parts.nav; }
    demo::SceneParts parts;
    Opener* opener = nullptr;
};

// Handlers added after PushPanel still run, because the opening waits for the end of the start
// frame. The blocker is on from the push until then.
TEST_F(PanelProtocol, WithoutTweenersItOpensAtTheEndOfItsStartFrameAndClosesInsideClose) {
    UIPanelController* p = nav()->PushPanel(demo::kPlain);
    EXPECT_TRUE(nav()->isOpenedBlocker);
    EXPECT_EQ(demo::CountEvents("PanelPlain:OnStart"), 0);
    int onStartRuns = 0, onClosedRuns = 0;
    Engine::EventDelegate::Add(p->onStart, [&] { ++onStartRuns; });
    Engine::EventDelegate::Add(p->onClosed, [&] { ++onClosedRuns; });
    Frame();
    EXPECT_EQ(demo::CountEvents("PanelPlain:OnStart"), 1);
    EXPECT_EQ(onStartRuns, 1);
    EXPECT_FALSE(nav()->isOpenedBlocker);

    p->Close();
    EXPECT_TRUE(p->willDispose());
    // Root and panel made two; without tweeners the panel leaves the stack inside the call. p
    // stays readable here because no frame has passed since Close.
    EXPECT_EQ(nav()->panelCount(), 1);
    EXPECT_EQ(onClosedRuns, 1);
    // The list is emptied once it has run, so its handlers are one-shot.
    EXPECT_TRUE(p->onClosed.empty());
    p->Close();  // a second close only marks it
    EXPECT_EQ(onClosedRuns, 1);
    EXPECT_EQ(demo::CountEvents("PanelPlain:OnClose"), 1);
}

// With manuallyStart set, frames alone do not open the panel, however many pass; the blocker stays
// on until the caller uses Open.
TEST_F(PanelProtocol, ManualStartKeepsTheBlockerOnUntilOpen) {
    UIPanelController* p = nav()->PushPanel(demo::kManual);
    Frames(5);
    EXPECT_TRUE(nav()->isOpenedBlocker);
    EXPECT_EQ(demo::CountEvents("PanelManual:OnStart"), 0);
    p->Open();
    p->Open();  // ignored once started
    Frame();
    EXPECT_FALSE(nav()->isOpenedBlocker);
    EXPECT_EQ(demo::CountEvents("PanelManual:OnStart"), 1);
}

// The template gives Body an alpha of 0.8. Getting 0.8 back, not 1, shows that the opening
// restores the stored value.
TEST_F(PanelProtocol, DeactivateOnStartHidesChildrenAndAlphasUntilTheOpening) {
    UIPanelController* p = nav()->PushPanel(demo::kDeact);
    Engine::GameObject* body = p->transform()->Find("Body")->gameObject();
    EXPECT_FALSE(body->activeSelf());
    EXPECT_FLOAT_EQ(p->uiPanel->alpha(), 0.0f);
    Frame();
    EXPECT_TRUE(body->activeSelf());
    EXPECT_FLOAT_EQ(p->uiPanel->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(body->GetComponent<Engine::UIWidget>()->alpha(), 0.8f);
}

// The template has a 0.5 s and a 1 s tweener. At 60 frames a second, 36 frames are 0.6 s, so
// OnStart is reported while the second tweener still runs, and the closing likewise ends without
// waiting a full second.
TEST_F(PanelProtocol, CompletionsFollowTheFirstTweener) {
    UIPanelController* p = nav()->PushPanel(demo::kTween);
    ASSERT_EQ(p->uiTweeners.size(), 2u);
    Frames(36);  // 0.6 s: the 0.5 s tweener is done, the 1 s one is not
    EXPECT_EQ(demo::CountEvents("PanelTween:OnStart"), 1);
    EXPECT_TRUE(p->uiTweeners[1]->enabled());
    p->Close();
    EXPECT_EQ(nav()->panelCount(), 2);  // still playing in reverse
    Frames(36);
    EXPECT_EQ(nav()->panelCount(), 1);
    EXPECT_EQ(demo::CountEvents("PanelTween:OnAfterClosing"), 1);
}

// After 3 frames (0.05 s) the 0.5 s tweener is far from done. Closing then must not skip OnStart:
// it is still reported, and before OnClose.
TEST_F(PanelProtocol, ClosingDuringTheOpeningRunsBothCompletionsInOrder) {
    UIPanelController* p = nav()->PushPanel(demo::kTween);
    Frames(3);
    p->Close();
    Frames(60);
    auto& e = demo::Events();
    // Gives the position of the first match, or the size of the log when the text is absent.
    auto at = [&](const std::string& s) { return std::find(e.begin(), e.end(), s) - e.begin(); };
    EXPECT_LT(at("PanelTween:OnStart"), at("PanelTween:OnClose"));
    EXPECT_EQ(nav()->panelCount(), 1);
}

// Covers two separate settings: autoHideTargets go off while another panel is on top, and
// alwaysShow keeps the whole panel active under one that hides the panels below.
TEST_F(PanelProtocol, AutoHideTargetsAndAlwaysShow) {
    UIPanelController* always = nav()->PushPanel(demo::kAlways);
    Engine::GameObject* badge = always->transform()->Find("Badge")->gameObject();
    Engine::GameObject* off = always->transform()->Find("AlreadyOff")->gameObject();
    nav()->PushPanel(demo::kPlain);  // does not hide the panels below
    EXPECT_TRUE(always->gameObject()->activeSelf());
    EXPECT_FALSE(badge->activeSelf());
    nav()->PopPanel();
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_FALSE(off->activeSelf());  // was off before: not turned on

    // Drops the entries of the first push and pop, so the hide counts below belong to the hider
    // alone.
    demo::Events().clear();
    nav()->PushPanel(demo::kHider);
    EXPECT_TRUE(always->gameObject()->activeSelf());
    EXPECT_EQ(demo::CountEvents("PanelAlways:OnHide"), 0);
    EXPECT_EQ(demo::CountEvents("PanelAlways:OnHide(changed)"), 0);
    EXPECT_FALSE(parts.root->gameObject()->activeSelf());
    EXPECT_EQ(demo::CountEvents("Root:OnHide(changed)"), 1);
}

// The lower panel has no tweeners and leaves at once from the middle of root, lower, upper. The
// upper one is still opening and must stay on top.
TEST_F(PanelProtocol, ClosingALowerPanelLeavesFromItsPlace) {
    UIPanelController* lower = nav()->PushPanel(demo::kPlain);
    UIPanelController* upper = nav()->PushPanel(demo::kTween);
    Frame();
    lower->Close(true);
    EXPECT_EQ(nav()->topPanel(), upper);
    EXPECT_EQ(nav()->panelCount(), 2);
    EXPECT_EQ(nav()->dynamicDepth, 160);
}

TEST_F(PanelProtocol, CloseResultReachesTheOpenerAfterThePanelLeftTheStack) {
    UIPanelController* p = nav()->PushPanel(demo::kResult);
    p->AddOnClose(opener, "OnClose_PanelResult", &Opener::OnClose_PanelResult);
    // Bound by name: the same target and method name is the same delegate.
    p->AddOnClose(opener, "OnClose_PanelResult", &Opener::OnClose_PanelResult);
    ASSERT_EQ(p->onClose.size(), 1u);
    EXPECT_EQ(p->onClose[0].methodName(), "OnClose_PanelResult");
    Frame();
    // The demo panel writes true into its result slot in OnBeforeClosing, and the bound handler
    // receives that value.
    p->Close(true);
    ASSERT_EQ(opener->results.size(), 1u);
    EXPECT_TRUE(opener->results[0]);
    EXPECT_FALSE(opener->panelWasInStack);
    EXPECT_EQ(nav()->topPanel(), parts.root);
}

// Binding the int handler fixes the type of the slot. The bool is refused with one logged error,
// then 3 is accepted and arrives as 3 > 0, so true.
TEST_F(PanelProtocol, AResultOfAnotherTypeLeavesTheSlotAlone) {
    UIPanelController* p = nav()->PushPanel(demo::kPlain);
    p->AddOnClose(opener, "OnClose_Count", &Opener::OnClose_Count);
    p->SetCloseResult(true);  // the slot takes an int
    EXPECT_EQ(logs.Count(Engine::LogLevel::Error, "SetCloseResult"), 1);
    p->SetCloseResult(3);
    // No frame has passed since the push, yet the handler has run by the time this call returns.
    p->Close(true);
    ASSERT_EQ(opener->results.size(), 1u);
    EXPECT_TRUE(opener->results[0]);
}

// Guards re-entry: the handler changes the stack while Close is still at work. The count goes from
// 2 to 1 as the panel leaves and back to 2 with the pushed one.
TEST_F(PanelProtocol, ACloseHandlerMayPushTheNextPanel) {
    opener->pushNext = true;
    UIPanelController* p = nav()->PushPanel(demo::kResult);
    p->AddOnClose(opener, "OnClose_PanelResult", &Opener::OnClose_PanelResult);
    Frame();
    p->Close(true);
    ASSERT_EQ(nav()->panelCount(), 2);
    EXPECT_EQ(nav()->topPanel()->panelType, demo::kPlain);
    EXPECT_EQ(nav()->topPanel()->panelDepth, 155);
}

TEST_F(PanelProtocol, ADestroyedPanelIsNeverCalledAgain) {
    UIPanelController* p = nav()->PushPanel(demo::kTween);
    Frames(3);  // opening: the first tweener carries the panel's listener
    // A Ref reads as null once its object is destroyed, so it can be tested after the panel is
    // gone where a raw pointer could not.
    Engine::Ref<Engine::UITweener> first = p->uiTweeners[0];
    ASSERT_EQ(first->onFinished.size(), 1u);
    bool handlerRan = false;
    Engine::EventDelegate::Add(p->onStart, [&] { handlerRan = true; });
    Engine::DestroyImmediate(p->gameObject());
    EXPECT_FALSE(first);  // gone with the panel's children
    // One second, longer than both tweeners, so a completion left behind would have fired by now.
    Frames(60);
    EXPECT_FALSE(handlerRan);
    EXPECT_EQ(demo::CountEvents("PanelTween:OnStart"), 0);
}

TEST_F(PanelProtocol, TweenerListenersAreDetachedWhenThePanelGoesBeforeItsTweener) {
    // A tweener outside the panel, adopted into its list, outlives the panel.
    Engine::GameObject* outside = Engine::GameObject::Create("Outside");
    outside->AddComponent<Engine::UIWidget>();
    auto* tw = outside->AddComponent<Engine::TweenAlpha>();
    tw->duration = 0.5f;
    tw->enabled(false);
    UIPanelController* p = nav()->PushPanel(demo::kPlain);
    // Set before the first frame, because the opening at the end of that frame plays whatever the
    // list holds.
    p->uiTweeners = {tw};
    Frame();  // opening plays tw and listens on it
    ASSERT_EQ(tw->onFinished.size(), 1u);
    Engine::DestroyImmediate(p->gameObject());
    // Detaching has to be done by the time the destroy call returns, since the tweener lives on
    // and will finish.
    EXPECT_TRUE(tw->onFinished.empty());
    Frames(40);  // tw finishes: nothing calls into the destroyed panel
    EXPECT_EQ(demo::CountEvents("PanelPlain:OnStart"), 0);
}

TEST_F(PanelProtocol, APanelPoppedInItsStartFrameNeverOpens) {
    UIPanelController* p = nav()->PushPanel(demo::kPlain);
    bool opened = false;
    Engine::EventDelegate::Add(p->onStart, [&] { opened = true; });
    // Pop it from a component's update in the frame of its start.
    struct Popper : Engine::Component {
        UINavigationController* nav = nullptr;
        void Update() override {
            if (nav) nav->PopPanel();
            // Cleared so that the pop happens once; a second one would hit the root.
            nav = nullptr;
        }
    };
    Engine::GameObject::Create("Popper")->AddComponent<Popper>()->nav = nav();
    Frame();
    EXPECT_FALSE(opened);
    EXPECT_EQ(demo::CountEvents("PanelPlain:OnStart"), 0);
    EXPECT_EQ(demo::CountEvents("PanelPlain:OnDestroy"), 1);
}

// Unlike a pop, this removal goes around the controller: the blocker stays on as the push left it,
// and no history entry is added.
TEST_F(PanelProtocol, APanelDestroyedInItsStartFrameNeverOpens) {
    UIPanelController* p = nav()->PushPanel(demo::kPlain);
    ASSERT_TRUE(nav()->isOpenedBlocker);
    bool opened = false;
    Engine::EventDelegate::Add(p->onStart, [&] { opened = true; });
    // Other code destroys it (deferred) from an update in the frame of its start.
    struct Destroyer : Engine::Component {
        Engine::GameObject* target = nullptr;
        void Update() override {
            // The deferred destroy leaves the object alive for the rest of the frame, so the
            // opening at the frame's end has to notice it.
            if (target) Engine::Destroy(target);
            target = nullptr;
        }
    };
    Engine::GameObject::Create("Destroyer")->AddComponent<Destroyer>()->target = p->gameObject();
    const int historyBefore = UINavigationController::GetNavigationHistoryCount();
    Frame();
    EXPECT_FALSE(opened);
    EXPECT_EQ(demo::CountEvents("PanelPlain:OnStart"), 0);
    EXPECT_EQ(demo::CountEvents("PanelPlain:OnDestroy"), 1);
    EXPECT_TRUE(nav()->isOpenedBlocker);
    EXPECT_EQ(UINavigationController::GetNavigationHistoryCount(), historyBefore);
}

TEST_F(PanelProtocol, BackdropIsBuiltBehindThePanelAndCatchesTouches) {
    // The Gray backdrop comes from the panel's own template, as the push names none.
    UIPanelController* p = nav()->PushPanel(demo::kResult);
    ASSERT_TRUE(p->backdropWidget);
    EXPECT_EQ(p->backdropWidget->gameObject()->name(), "BackdropGray");
    EXPECT_EQ(p->backdropWidget->transform()->parent(), p->transform());
    EXPECT_EQ(p->backdropWidget->depth(), -1);
    EXPECT_FLOAT_EQ(p->backdropWidget->transform()->localPosition().z, 100);
    EXPECT_TRUE(p->backdropWidget->isAnchored());
    ASSERT_TRUE(p->backdropTouch);
    int taps = 0;
    p->CatchFallThroughTouchEvent([&] { ++taps; }, true);
    ASSERT_EQ(p->backdropTouch->onClick.size(), 1u);
    // Runs the click handlers directly, without simulating touch input.
    Engine::EventDelegate::Execute(p->backdropTouch->onClick);
    EXPECT_EQ(taps, 1);

    // The caller's backdrop replaces the configured one; this one has no button.
    UIPanelController* q = nav()->PushPanel(demo::kPlain, Tavix::PanelBackdropType::Black);
    ASSERT_TRUE(q->backdropWidget);
    EXPECT_FALSE(q->backdropTouch);
    q->CatchFallThroughTouchEvent([&] { ++taps; }, true);  // nothing to catch with
    EXPECT_EQ(taps, 1);
    UIPanelController* none = nav()->PushPanel(demo::kPlain, Tavix::PanelBackdropType::Transparent);
    EXPECT_FALSE(none->backdropWidget);  // the table has no row for it
}

TEST_F(PanelProtocol, MissingRenderQueueModifierIsReportedAndTheOthersSet) {
    UIPanelController* p = nav()->PushPanel(demo::kPlain);
    auto* m = Engine::GameObject::Create("Fx")->AddComponent<Tavix::RenderQueueModifier>();
    // The empty first entry must not stop the loop: it is reported with its index 0, and the
    // second entry still gets its target.
    p->renderQueueModifiers = {Engine::Ref<Tavix::RenderQueueModifier>(), m};
    p->SetBackdrop(Tavix::PanelBackdropType::Gray);
    EXPECT_EQ(logs.Count(Engine::LogLevel::Warning, "renderQueueModifiers[0] is NULL"), 1);
    EXPECT_EQ(m->target.get(), p->backdropWidget.get());
}

// A key may be the name of a backdrop type or its number. "Grey" is no such name, while "Gray" and
// "2" mean the same type and collide. The error comes from Get, not from Rebuild.
TEST(PanelBackdropTable, BadKeysAndDuplicatesRaise) {
    Engine::World world;
    auto* table = Tavix::PanelBackdropPrefabs::instance();
    // The table is shared by the whole process, so the rows are put back at the end. EXPECT_THROW
    // does not leave the test on failure, so the restore is still reached.
    auto saved = table->prefabs;
    table->prefabs = {{"Grey", "UI/X"}};
    table->Rebuild();
    EXPECT_THROW(table->Get(Tavix::PanelBackdropType::Gray), Tavix::BackdropTableError);
    table->prefabs = {{"Gray", "UI/X"}, {"2", "UI/Y"}};
    table->Rebuild();
    EXPECT_THROW(table->Get(Tavix::PanelBackdropType::Gray), Tavix::BackdropTableError);
    table->prefabs = saved;
    table->Rebuild();
}

}  // namespace
