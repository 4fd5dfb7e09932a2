#include "WidgetFixture.h"

#include "engine/widgets/SpringPanel.h"
#include "engine/widgets/UIDragScrollView.h"
#include "engine/widgets/UIScrollView.h"

namespace Engine::testing {
namespace {

// A vertical scroll view: clip 400 x 500 at the origin, content 400 units wide whose top edge
// starts at the clip's top edge.
class ScrollViewTest : public WidgetTest {
protected:
    void Build(int contentHeight) {
        view = VerticalScrollView();
        panel = view->panel();
        auto* content = Widget("content", panel->transform(), {0, 250.0f - contentHeight * 0.5f, 0}, 400, contentHeight);
        content->gameObject()->AddComponent<UIDragScrollView>();
        view->onDragStarted.Add([this] { events.push_back("started"); });
        view->onDragFinished.Add([this] { events.push_back("finished"); });
        view->onStoppedMoving.Add([this] { events.push_back("stopped"); });
        view->onMomentumMove.Add([this] { ++momentumSteps; });
        world.Step(1 / 60.0f);
    }
    float Y() const { return panel->transform()->localPosition().y; }
    // Drags a finger from (0, y0) to (0, y1) in steps, one frame per step.
    void DragFinger(float y0, float y1, int steps) {
        Down(0, y0);
        MoveTo(0, y0 + (y1 > y0 ? 50.0f : -50.0f));  // past the touch threshold: the drag starts here
        float from = y0 + (y1 > y0 ? 50.0f : -50.0f);
        for (int i = 1; i <= steps; ++i) {
            MoveTo(0, from + (y1 - from) * static_cast<float>(i) / static_cast<float>(steps));
            world.Step(1 / 60.0f);
        }
        Up(0, y1);
    }

    UIPanel* panel = nullptr;
    UIScrollView* view = nullptr;
    std::vector<std::string> events;
    int momentumSteps = 0;
};

TEST_F(ScrollViewTest, ContentDraggedPastItsStartSpringsBack) {
    Build(1000);
    // Pulling the content down opens a gap above it; past the bounds it follows at half speed.
    DragFinger(100, -100, 10);
    float pulled = Y();
    EXPECT_LT(pulled, -40.0f);
    EXPECT_GT(pulled, -150.0f);
    // The clip region stays in place on screen: the clip offset mirrors the movement.
    EXPECT_NEAR(panel->clipOffset().y, -pulled, 0.01f);
    EXPECT_TRUE(panel->GetComponent<SpringPanel>() && panel->GetComponent<SpringPanel>()->enabled());
    world.Steps(120);
    EXPECT_NEAR(Y(), 0.0f, 0.01f);
    EXPECT_NEAR(panel->clipOffset().y, 0.0f, 0.01f);
    EXPECT_EQ(events, (std::vector<std::string>{"started", "finished", "stopped"}));
}

TEST_F(ScrollViewTest, ReleasedDragGlidesOnAndStopsInsideTheBounds) {
    Build(1000);
    DragFinger(-100, 100, 5);  // push the content up quickly
    float released = Y();
    EXPECT_GT(released, 100.0f);
    world.Steps(240);
    EXPECT_GT(Y(), released);      // momentum carried it further
    EXPECT_GT(momentumSteps, 0);
    EXPECT_LE(Y(), 500.0f + 0.01f);  // never past the end: content bottom stays at the clip bottom
    EXPECT_EQ(events.back(), "stopped");
    EXPECT_EQ(std::count(events.begin(), events.end(), "stopped"), 1);
}

TEST_F(ScrollViewTest, ContentThatFitsDoesNotDragWhenAskedNotTo) {
    Build(300);
    view->disableDragIfFits = true;
    EXPECT_FALSE(view->shouldMove());
    DragFinger(0, 150, 5);
    world.Steps(60);
    EXPECT_NEAR(Y(), 0.0f, 0.01f);
    EXPECT_TRUE(events.empty());
}

TEST_F(ScrollViewTest, RestrictAtOnceBringsContentBack) {
    Build(1000);
    view->MoveRelative({0, -80, 0});
    EXPECT_TRUE(view->RestrictWithinBounds(true));
    EXPECT_NEAR(Y(), 0.0f, 0.01f);
    EXPECT_FALSE(view->RestrictWithinBounds(true));  // already inside
}

}  // namespace
}  // namespace Engine::testing
