#include "WidgetFixture.h"

#include <tuple>

#include "engine/widgets/UIScrollView.h"
#include "engine/widgets/UIWrapContent.h"

namespace Engine::testing {
namespace {

// What a recycling list sees: 9 pool items of size 100 in a vertical clip of 500.
class TestWrap : public UIWrapContent {
public:
    bool isFirstTime() const { return firstTime(); }
};

class WrapContentTest : public WidgetTest {
protected:
    using Report = std::tuple<std::string, int, int>;

    void Build(int minIdx, int maxIdx) {
        view = VerticalScrollView();
        panel = view->panel();
        auto* go = GameObject::Create("wrap", panel->transform());
        go->transform()->localPosition({0, 200, 0});  // slot 0 at the top of the view
        wrap = go->AddComponent<TestWrap>();
        wrap->itemSize = 100;
        wrap->minIndex = minIdx;
        wrap->maxIndex = maxIdx;
        // Created in an order other than their names, to see the sort.
        for (int i : {3, 0, 8, 1, 2, 7, 4, 6, 5}) Widget("0" + std::to_string(i), go->transform(), {0, 0, 0}, 400, 100);
        wrap->onInitializeItem = [this](GameObject* g, int index, int slot) { reports.emplace_back(g->name(), index, slot); };
    }
    void ScrollContentUp(int times) {
        for (int i = 0; i < times; ++i) view->MoveRelative({0, 100, 0});
    }

    UIPanel* panel = nullptr;
    UIScrollView* view = nullptr;
    TestWrap* wrap = nullptr;
    std::vector<Report> reports;
};

TEST_F(WrapContentTest, SortByNameLaysItemsOutAtSlotsDownward) {
    Build(-19, 0);
    EXPECT_TRUE(wrap->isFirstTime());
    world.Step(1 / 60.0f);
    EXPECT_FALSE(wrap->isFirstTime());
    reports.clear();
    wrap->SortAlphabetically();
    ASSERT_EQ(reports.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(reports[static_cast<size_t>(i)], Report("0" + std::to_string(i), i, -i));
        EXPECT_FLOAT_EQ(panel->transform()->Find("wrap/0" + std::to_string(i))->localPosition().y, -100.0f * i);
    }
}

TEST_F(WrapContentTest, ItemLeavingTheTopMovesToTheFreeSlotBelow) {
    Build(-19, 0);
    world.Step(1 / 60.0f);
    wrap->SortAlphabetically();
    reports.clear();
    ScrollContentUp(2);
    EXPECT_TRUE(reports.empty());  // still within the covered stretch of 9 items
    ScrollContentUp(1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], Report("00", 0, -9));
    ScrollContentUp(1);
    EXPECT_EQ(reports.back(), Report("01", 1, -10));
    // Back down: the items return to their first slots.
    reports.clear();
    for (int i = 0; i < 4; ++i) view->MoveRelative({0, -100, 0});
    EXPECT_EQ(reports, (std::vector<Report>{{"01", 1, -1}, {"00", 0, 0}}));
}

TEST_F(WrapContentTest, IndexRangeStopsRecyclingAtTheEnd) {
    Build(-9, 0);  // 10 slots for 9 items
    world.Step(1 / 60.0f);
    wrap->SortAlphabetically();
    reports.clear();
    ScrollContentUp(3);
    EXPECT_EQ(reports, (std::vector<Report>{{"00", 0, -9}}));
    ScrollContentUp(1);  // slot -10 is outside the range: item 01 stays
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_TRUE(view->restrictWithinPanel);  // at the end the view keeps its content in
}

TEST_F(WrapContentTest, ItemsFarOutsideTheClipAreCulled) {
    Build(-19, 0);
    world.Step(1 / 60.0f);
    wrap->SortAlphabetically();
    wrap->WrapContent();
    // Clip spans wrap-local y 50 .. -450; items beyond one item size past it switch off.
    EXPECT_TRUE(panel->transform()->Find("wrap/05")->gameObject()->activeSelf());
    EXPECT_FALSE(panel->transform()->Find("wrap/06")->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Engine::testing
