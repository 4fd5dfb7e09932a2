/*
 * Pushes and pops panels on a navigator and reads back the stack, depths, z positions, events and
 * history. The NavStack tests start from a scene with a static root, built after UiWorld has reset
 * the process-wide navigation state; the plain tests at the end do that reset themselves because
 * they need a different setup. A popped panel leaves the stack at once but its object lives until
 * the frame ends, so some tests step the world before checking what was destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "NavFixture.h"
#include "ui/navigation/PanelPrefabs.h"

using Tavix::UINavigationController;
using Tavix::UIPanelController;

namespace {

class NavStack : public UiWorld {
protected:
    void SetUp() override { parts = demo::BuildScene("RootTitle", false); }
    UINavigationController* nav() { return parts.nav; }
    demo::SceneParts parts;
};

// dynamicDepth starts at 150 and rises by 5 with each push, and the new panel takes the raised
// value: 155, then 160. Local z drops by 600 per level: -600 for the root, then -1200 and -1800.
// The static root's depth of 55 stands outside this count.
TEST_F(NavStack, DepthsAndZFollowTheStackAndPopsReturnToTheRoot) {
    EXPECT_EQ(parts.root->panelDepth, 55);
    EXPECT_FLOAT_EQ(parts.root->transform()->localPosition().z, -600);
    EXPECT_EQ(parts.root->panelType, "STATIC");

    UIPanelController* a = nav()->PushPanel(demo::kPlain);
    UIPanelController* b = nav()->PushPanel(demo::kTween);
    EXPECT_EQ(a->panelDepth, 155);
    EXPECT_EQ(b->panelDepth, 160);
    EXPECT_EQ(a->uiPanel->depth(), 155);
    EXPECT_FLOAT_EQ(a->transform()->localPosition().z, -1200);
    EXPECT_FLOAT_EQ(b->transform()->localPosition().z, -1800);
    EXPECT_EQ(a->transform()->parent(), nav()->transform());
    EXPECT_EQ(a->gameObject()->layer(), 5);

    // Drops the events raised by the pushes, so the counts below see only the pops: the first
    // makes a the top, the second the root.
    demo::Events().clear();
    // A Ref turns false once its object is destroyed, which a raw pointer cannot show. After the
    // Frame() below, a must not be dereferenced.
    Engine::Ref<UIPanelController> aRef(a);
    EXPECT_EQ(nav()->PopPanel(), b);
    EXPECT_EQ(nav()->PopPanel(), a);
    EXPECT_EQ(nav()->dynamicDepth, 150);
    EXPECT_EQ(nav()->topPanel(), parts.root);
    EXPECT_EQ(nav()->topPanelType, "STATIC");
    EXPECT_EQ(demo::CountEvents("PanelPlain:OnBecameTopPanel"), 1);
    EXPECT_EQ(demo::CountEvents("RootTitle:OnBecameTopPanel"), 1);
    EXPECT_TRUE(parts.root->gameObject()->activeSelf());
    EXPECT_TRUE(aRef);
    Frame();
    EXPECT_FALSE(aRef);  // destroyed at the end of the frame
}

// Both panels share one type, which makes the search direction visible: GetPanel looks from the
// top down by default and from the bottom up with true. The static root does not count as opened,
// yet "STATIC" finds it.
TEST_F(NavStack, OpenedPanelAndGetPanelLookups) {
    EXPECT_FALSE(nav()->hasOpenedPanel());
    UIPanelController* lower = nav()->PushPanel(demo::kPlain);
    UIPanelController* upper = nav()->PushPanel(demo::kPlain);
    EXPECT_TRUE(nav()->hasOpenedPanel());
    EXPECT_EQ(nav()->GetPanel(demo::kPlain), upper);
    EXPECT_EQ(nav()->GetPanel(demo::kPlain, true), lower);
    EXPECT_EQ(nav()->GetPanel("STATIC"), parts.root);
    EXPECT_EQ(nav()->GetPanel("absent"), nullptr);
    EXPECT_TRUE(nav()->IsTopPanel(upper));
    EXPECT_FALSE(nav()->IsTopPanel(lower));
}

// The failed push leaves the count and dynamicDepth as they were, so a caller can catch the error
// and carry on.
TEST_F(NavStack, UnknownKeyRaisesAndLeavesTheStack) {
    EXPECT_THROW(nav()->PushPanel("nope"), Tavix::NavigationError);
    EXPECT_EQ(nav()->panelCount(), 1);
    EXPECT_EQ(nav()->dynamicDepth, 150);
}

TEST_F(NavStack, PopToRootPopsEverythingAboveTopFirst) {
    auto* p1 = nav()->PushPanel(demo::kPlain);
    auto* p2 = nav()->PushPanel(demo::kHider);
    auto* p3 = nav()->PushPanel(demo::kTween);
    auto popped = nav()->PopToRootPanel();
    ASSERT_EQ(popped.size(), 3u);
    EXPECT_EQ(popped[0], p3);
    EXPECT_EQ(popped[1], p2);
    EXPECT_EQ(popped[2], p1);
    EXPECT_EQ(nav()->dynamicDepth, 150);
    EXPECT_EQ(nav()->topPanel(), parts.root);
    // The hider had deactivated the root; as the top again it is shown.
    EXPECT_TRUE(parts.root->gameObject()->activeSelf());
}

// dynamicDepth must stay at 160 while the top panel still uses it. Were it lowered to 155, the
// next push would also get 160 and share the top's depth.
TEST_F(NavStack, PopOfAPanelBelowTheTopRemovesOnlyIt) {
    auto* lower = nav()->PushPanel(demo::kPlain);
    auto* top = nav()->PushPanel(demo::kTween);
    EXPECT_EQ(nav()->PopPanel(lower), lower);
    EXPECT_EQ(nav()->topPanel(), top);
    EXPECT_EQ(nav()->dynamicDepth, 160);
    EXPECT_EQ(nav()->panelCount(), 2);
    // Until the 40 slots are full, the newest entry sits at count - 1.
    EXPECT_EQ(UINavigationController::GetNavigationHistory()[UINavigationController::GetNavigationHistoryCount() - 1],
              "PNL:-plain");
    EXPECT_EQ(nav()->PopPanel(lower), nullptr);  // no longer in the stack: nothing changes
    EXPECT_EQ(nav()->panelCount(), 2);
}

// With no match, every panel above the root is popped, the root stays and one error is logged.
// With a match, the popping stops at that panel and keeps it.
TEST_F(NavStack, PopToAbsentTypeStopsAtTheRootWithAnError) {
    nav()->PushPanel(demo::kPlain);
    nav()->PushPanel(demo::kTween);
    auto popped = nav()->PopToPanel("absent");
    EXPECT_EQ(popped.size(), 2u);
    EXPECT_EQ(nav()->panelCount(), 1);
    EXPECT_EQ(nav()->topPanel(), parts.root);
    EXPECT_EQ(logs.Count(Engine::LogLevel::Error, "PopToPanel"), 1);

    auto* keep = nav()->PushPanel(demo::kPlain);
    nav()->PushPanel(demo::kTween);
    popped = nav()->PopToPanel(demo::kPlain);
    EXPECT_EQ(popped.size(), 1u);
    EXPECT_EQ(nav()->topPanel(), keep);
}

TEST_F(NavStack, APopAfterOtherCodeDestroyedTheTopClosesOnlyThatEntry) {
    Engine::Ref<UIPanelController> root(parts.root);
    UIPanelController* a = nav()->PushPanel(demo::kPlain);
    UIPanelController* b = nav()->PushPanel(demo::kTween);
    // DestroyImmediate rather than Destroy, so b is already gone when PopPanel meets its entry.
    // The pop has no panel to return, but it still removes that one entry, lowers dynamicDepth
    // from 160 to 155 and notifies a.
    Engine::DestroyImmediate(b->gameObject());
    demo::Events().clear();
    EXPECT_EQ(nav()->PopPanel(), nullptr);
    ASSERT_EQ(nav()->panelCount(), 2);
    EXPECT_EQ(nav()->topPanel(), a);
    EXPECT_EQ(nav()->dynamicDepth, 155);
    EXPECT_EQ(demo::CountEvents("PanelPlain:OnBecameTopPanel"), 1);

    Engine::DestroyImmediate(a->gameObject());
    EXPECT_EQ(nav()->PopPanel(), nullptr);
    // Lets any pending destruction happen, so the Ref would reveal a root destroyed by mistake.
    Frame();
    EXPECT_TRUE(root);
    ASSERT_EQ(nav()->panelCount(), 1);
    EXPECT_EQ(nav()->topPanel(), parts.root);
    EXPECT_EQ(nav()->dynamicDepth, 150);
}

// PopPanel does not stop at the root. On an empty stack it logs and returns null, whereas
// topPanel() throws.
TEST_F(NavStack, PopOnAnEmptyStackLogsAndReturnsNull) {
    EXPECT_EQ(nav()->PopPanel(), parts.root);  // the root itself may be popped
    EXPECT_EQ(nav()->panelCount(), 0);
    EXPECT_EQ(nav()->PopPanel(), nullptr);
    EXPECT_EQ(logs.Count(Engine::LogLevel::Error, "PopPanel"), 1);
    EXPECT_THROW(nav()->topPanel(), Tavix::NavigationError);
}

TEST_F(NavStack, InstanceReadsNullOnceItsNavigatorIsGone) {
    EXPECT_EQ(UINavigationController::instance(), nav());
    // Destruction waits for the end of the frame, so instance() is checked after one. nav() must
    // not be called from then on.
    Engine::Destroy(nav()->gameObject());
    Frame();
    EXPECT_EQ(UINavigationController::instance(), nullptr);
}

// Each push writes two entries, the panel and then the blocker, and the static root's name carries
// a '$'. The panel log shows the same entries without the "PNL:" prefix.
TEST_F(NavStack, HistoryWritesPushThenBlockerAndKeepsSlotOrderWhenWrapped) {
    using N = UINavigationController;
    ASSERT_EQ(N::GetNavigationHistoryCount(), 2);
    EXPECT_EQ(N::GetNavigationHistory()[0], "PNL:+$RootTitle");
    EXPECT_EQ(N::GetNavigationHistory()[1], "PNL:+CommonBlocker");
    nav()->PushPanel(demo::kPlain);
    EXPECT_EQ(N::GetNavigationHistory()[2], "PNL:+plain");
    EXPECT_EQ(N::GetNavigationHistory()[3], "PNL:+CommonBlocker");
    EXPECT_EQ(N::GetPanelHistoryLog(), "+$RootTitle, +CommonBlocker, +plain, +CommonBlocker");

    // 4 entries so far; 36 toggles fill the 40 slots, then one push wraps into slots 0 and 1.
    for (int i = 0; i < 36; ++i) nav()->ToggleBlockerPanel(i % 2 == 0);
    // The first toggle asked for a blocker that was already on and was still recorded, which is
    // why two "+CommonBlocker" entries follow "+plain" in the log below.
    nav()->PushPanel(demo::kTween);
    EXPECT_EQ(N::GetNavigationHistoryCount(), 40);
    std::string log = N::GetNavigationHistoryLog();
    // The log runs in slot order, so after wrapping it begins with the newest push, while
    // GetNavigationHistory() starts at the oldest. rfind with position 0 returns 0 only if the log
    // starts with this text.
    EXPECT_EQ(log.rfind("PNL:+tween, PNL:+CommonBlocker, PNL:+plain, PNL:+CommonBlocker, PNL:+CommonBlocker, "
                        "PNL:-CommonBlocker, ",
                        0),
              0u)
        << log;
    // Oldest first by index: the oldest kept entry is the third ever written.
    EXPECT_EQ(N::GetNavigationHistory()[0], "PNL:+plain");
    EXPECT_EQ(N::GetPanelHistoryCount(), 20);
}

TEST_F(NavStack, BlockerIsOneFlagTurnedOffByTheFirstOpening) {
    nav()->PushPanel(demo::kTween);  // opens over 0.5 s
    Frames(10);
    nav()->PushPanel(demo::kTween);
    EXPECT_TRUE(nav()->isOpenedBlocker);
    EXPECT_TRUE(nav()->GetBlockerPanel()->activeSelf());
    // At 60 frames per second the first panel has now had 36 frames, 0.6 s, and the second 26,
    // about 0.43 s of its 0.5 s. The blocker is not counted per panel, so the first to finish
    // turns it off for both.
    Frames(26);  // the first one has completed; the second is still opening
    EXPECT_FALSE(nav()->isOpenedBlocker);
    EXPECT_FALSE(nav()->GetBlockerPanel()->activeSelf());
    EXPECT_EQ(demo::CountEvents("PanelTween:OnStart"), 1);
}

TEST(NavNoBlocker, TogglesWithoutABlockerDoNothing) {
    Engine::World world;
    demo::ResetNavigationState();
    demo::RegisterContent();
    // The last argument leaves the blocker out, so the history holds panel entries alone.
    auto parts = demo::BuildScene("Root", false, false);
    parts.nav->PushPanel(demo::kPlain);
    EXPECT_FALSE(parts.nav->isOpenedBlocker);
    EXPECT_EQ(UINavigationController::GetNavigationHistoryLog(), "PNL:+$Root, PNL:+plain");
}

TEST(NavDynamicRoot, DynamicRootIsPushedAtWakeAndCountsAsOpen) {
    Engine::World world;
    demo::ResetNavigationState();
    demo::RegisterContent();
    Engine::GameObject* go = Engine::GameObject::Create("UIRoot");
    // Waking pushes the root, so isDynamicRoot and rootPanelType must be set while the object is
    // inactive. The root then takes a pushed panel's depth, 155, instead of the static 55.
    go->SetActive(false);
    auto* nav = go->AddComponent<UINavigationController>();
    nav->isDynamicRoot = true;
    nav->rootPanelType = demo::kPlain;
    go->SetActive(true);
    ASSERT_EQ(nav->panelCount(), 1);
    EXPECT_EQ(nav->rootPanel.get(), nav->topPanel());
    EXPECT_EQ(nav->topPanel()->panelDepth, 155);
    EXPECT_TRUE(nav->hasOpenedPanel());
}

TEST(NavStaticRoot, MissingRootPanelRaises) {
    Engine::World world;
    demo::ResetNavigationState();
    Engine::GameObject* go = Engine::GameObject::Create("UIRoot");
    go->SetActive(false);
    // The component does not wake on an inactive object, so the missing root raises from
    // SetActive(true) and not from here.
    go->AddComponent<UINavigationController>();
    EXPECT_THROW(go->SetActive(true), Tavix::NavigationError);
}

}  // namespace
