/*
 * Checks a scroll list that shows many records through a small pool of reused items, together with
 * its scroll bar, page buttons, item effects and scroll sound. Build wires a panel, scroll view,
 * wrap content and list while they are inactive, then steps the world once so the wrap content is
 * laid out. Init then receives records and a config and fills the pool. Most results are read as a
 * scroll distance from the view's starting place and as the record at the top edge. The numbers
 * come from a view 500 long with items of 100: five fit, and 20 records leave 20 x 100 - 500 =
 * 1500 to scroll.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/widgets/SpringPanel.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIScrollBar.h"
#include "engine/widgets/UIScrollView.h"
#include "engine/widgets/UIWidget.h"
#include "ui/list/ScrollViewListBase.h"
#include "ui/sound/UIScrollViewSFX.h"
#include "ui/list/UIWrapContentExtend.h"

using namespace Tavix;
using Engine::GameObject;
using Engine::Vector3;

namespace {

// A record whose id is its place in the list when made by Rows. Tests that replace a record tell
// the old and new objects apart by pointer.
class Row : public ScrollViewItemBase::DataBase {
public:
    explicit Row(int id, std::string t = {}) : DataBase(id), text(std::move(t)) {}
    std::string text;
};

// An item that counts how often it was drawn.
class TestItem : public ScrollViewItemBase {
public:
    int draws = 0;
    // Counts first, then lets the base class take the record, so the item behaves as usual while a
    // test can see needless redraws.
    void SetData(std::shared_ptr<DataBase> d) override {
        ++draws;
        ScrollViewItemBase::SetData(std::move(d));
    }
};

class TestList : public ScrollViewListBase {
public:
    std::vector<int> focused;  // record ids of the focus reports
    // Negative means the base class's size is used. Zero is a real override, needed to test a list
    // without a usable item size.
    int sizeOverride = -1;
    // Keeps the id and not the item, because a pool item shows other records once the list
    // scrolls.
    void OnFocusItem(ScrollViewItemBase* item) override { focused.push_back(item->GetDataId()); }
    int GetItemSize() const override { return sizeOverride >= 0 ? sizeOverride : ScrollViewListBase::GetItemSize(); }
};

std::shared_ptr<ScrollViewListBase::DataList> Rows(int n) {
    auto list = std::make_shared<ScrollViewListBase::DataList>();
    for (int i = 0; i < n; ++i) list->push_back(std::make_shared<Row>(i, "row" + std::to_string(i)));
    return list;
}

// A clipped view of 400 x 500 (or 500 x 400 across) with items of 100; slot 0 at the top (left).
class ListTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Log::SetEcho(false); }

    // May be called twice in one test. The fixture's pointers then refer to the newer list, and
    // the earlier one stays in the world.
    TestList* Build(bool vertical = true, float originX = 0.0f) {
        auto* root = GameObject::Create("list");
        // Kept inactive until every reference is set, so that the components don't become active
        // half wired.
        root->SetActive(false);
        auto* panelGo = GameObject::Create("scroll", root->transform());
        panelGo->transform()->localPosition({originX, 0, 0});
        panel = panelGo->AddComponent<Engine::UIPanel>();
        panel->clipping(Engine::UIPanel::Clipping::SoftClip);
        panel->clipSoftness({0, 0});
        if (vertical)
            panel->SetRect(0, 0, 400, 500);
        else
            panel->SetRect(0, 0, 500, 400);
        view = panelGo->AddComponent<Engine::UIScrollView>();
        view->movement = vertical ? Engine::UIScrollView::Movement::Vertical : Engine::UIScrollView::Movement::Horizontal;
        view->contentPivot = vertical ? Engine::UIWidget::Pivot::Top : Engine::UIWidget::Pivot::Left;
        auto* wrapGo = GameObject::Create("wrap", panelGo->transform());
        // Half the view less half an item, 250 - 50 = 200, puts the centre of slot 0 where its
        // outer edge touches the edge of the clip area.
        wrapGo->transform()->localPosition(vertical ? Vector3{0, 200, 0} : Vector3{-200, 0, 0});
        wrap = wrapGo->AddComponent<UIWrapContentExtend>();
        wrap->itemSize = 100;
        wrap->cullContent = false;
        list = root->AddComponent<TestList>();
        list->uiPanel = panel;
        list->scrollView = view;
        list->wrapContent = wrap;
        root->SetActive(true);
        world.Step(1 / 60.0f);  // the wrap content lays itself out once
        return list;
    }
    ScrollViewListBase::Config Cfg(ScrollViewListBase::InitialFocusType type = ScrollViewListBase::InitialFocusType::DirectMove,
                                   int index = 0) {
        ScrollViewListBase::Config c;
        // The builder runs for each item made from the prefab. The widget's 100 x 100 has to agree
        // with the wrap content's itemSize, or the distances expected in the tests no longer hold.
        c.itemPrefabRef = std::make_shared<Engine::Prefab>("Test/ListItem", [] {
            auto* go = GameObject::Create("item");
            go->AddComponent<Engine::UIWidget>()->SetDimensions(100, 100);
            go->AddComponent<TestItem>();
            return go;
        });
        c.initialFocusType = type;
        c.dataIndex = index;
        return c;
    }
    std::vector<std::string> ItemNames() const {
        std::vector<std::string> names;
        for (auto& r : list->GetVisibleItems()) names.push_back(r->gameObject()->name());
        return names;
    }
    // Positive when the content has moved up, towards later records. It reads y, so it suits
    // vertical lists.
    float Scrolled() const { return view->transform()->localPosition().y - list->originScrollViewLocalPos.y; }
    // The record shown by the item standing at the top of the clip area.
    int TopRecord() const {
        // An item's position is its centre, so adding 50 gives its top edge. Scrolled by 800, the
        // clip top lies at -750 in the items' space; record 8 stands at -800, and -800 + 50
        // matches. If no item lines up within half a unit the result is -1.
        float top = list->GetClipAreaT();
        for (auto& r : list->GetVisibleItems())
            if (std::fabs(r->transform()->localPosition().y + 50.0f - top) < 0.5f) return r->GetDataId();
        return -1;
    }

    Engine::World world;
    Engine::UIPanel* panel = nullptr;
    Engine::UIScrollView* view = nullptr;
    UIWrapContentExtend* wrap = nullptr;
    TestList* list = nullptr;
};

TEST_F(ListTest, TwentyRecordsBuildNineItems) {
    Build();
    list->Init(Rows(20), Cfg());
    EXPECT_TRUE(list->started());
    EXPECT_EQ(ItemNames(), (std::vector<std::string>{"00", "01", "02", "03", "04", "05", "06", "07", "08"}));
    // Slots of a vertical list count downwards from 0, so 20 records run from 0 to -19.
    EXPECT_EQ(wrap->minIndex, -19);
    EXPECT_EQ(wrap->maxIndex, 0);
    ASSERT_EQ(list->GetVisibleItems().size(), 9u);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(list->GetVisibleItems()[static_cast<size_t>(i)]->GetDataId(), i);
    EXPECT_EQ(list->focused, (std::vector<int>{0}));
    EXPECT_EQ(list->GetVisibleItemCount(), 5);
    EXPECT_FALSE(view->disableDragIfFits);
}

TEST_F(ListTest, InitWaitsForTheWrapContentsFirstLayout) {
    auto* root = GameObject::Create("late");
    root->SetActive(false);
    Build();
    // A fresh wrap content that has not laid itself out yet.
    auto* wrapGo = GameObject::Create("wrap2", panel->transform());
    // Inactive while itemSize is set, and activated without a world step, so its first layout is
    // still to come when Init is called.
    wrapGo->SetActive(false);
    auto* fresh = wrapGo->AddComponent<UIWrapContentExtend>();
    fresh->itemSize = 100;
    wrapGo->SetActive(true);
    list->wrapContent = fresh;
    list->Init(Rows(20), Cfg());
    EXPECT_FALSE(list->started());
    EXPECT_TRUE(list->GetVisibleItems().empty());
    world.Step(1 / 60.0f);
    world.Step(1 / 60.0f);
    EXPECT_TRUE(list->started());
    EXPECT_EQ(list->GetVisibleItems().size(), 9u);
}

TEST_F(ListTest, DirectFocusScrollsAboutHalfAViewBeforeTheRecord) {
    Build();
    list->Init(Rows(20), Cfg(ScrollViewListBase::InitialFocusType::DirectMove, 10));
    // Five items fit and half of that in whole items is 2, so record 10 puts record 8 at the top:
    // 8 x 100.
    EXPECT_FLOAT_EQ(Scrolled(), 800.0f);
    EXPECT_EQ(TopRecord(), 8);
    EXPECT_EQ(list->focused.size(), 1u);
    list->FocusItem(30, true);
    // Index 30 is past the last record, so the jump stops at the end of the content, 1500, with
    // record 15 on top.
    EXPECT_FLOAT_EQ(Scrolled(), 1500.0f);
    EXPECT_EQ(TopRecord(), 15);
    // Every pool item was drawn once per jump, not once per slot passed.
    for (auto& r : list->GetVisibleItems()) EXPECT_LE(static_cast<TestItem*>(r.get())->draws, 4);
}

TEST_F(ListTest, ShortListFitsAndFocusesItsFirstItem) {
    Build();
    list->Init(Rows(3), Cfg());
    EXPECT_EQ(ItemNames(), (std::vector<std::string>{"00", "01", "02"}));
    EXPECT_TRUE(view->disableDragIfFits);
    // Three records fill 300 of 500, so nothing can scroll. Indexes 3 and 4 have no record but
    // still lie within the five places of the view, and they report the first item like the
    // others. Index 5 lies outside and reports nothing.
    for (int i = 0; i <= 4; ++i) {
        list->focused.clear();
        list->FocusItem(i, true);
        EXPECT_EQ(list->focused, (std::vector<int>{0})) << i;
        EXPECT_FLOAT_EQ(Scrolled(), 0.0f);
    }
    list->focused.clear();
    list->FocusItem(5, true);
    EXPECT_TRUE(list->focused.empty());
    EXPECT_FLOAT_EQ(Scrolled(), 0.0f);
}

TEST_F(ListTest, EmptyInitBuildsNothing) {
    Build();
    list->Init(Rows(0), Cfg());
    // A null list is treated like an empty one, so neither call starts the list.
    list->Init(nullptr, Cfg());
    EXPECT_TRUE(list->GetVisibleItems().empty());
    EXPECT_TRUE(list->focused.empty());
    EXPECT_FALSE(list->started());
}

TEST_F(ListTest, IndexRangesOfOneRecord) {
    Build();
    list->Init(Rows(1), Cfg());
    EXPECT_EQ(wrap->minIndex, -1);
    EXPECT_EQ(wrap->maxIndex, 0);
    // Builds a second, horizontal list, whose lower limit for one record is 0 where the vertical
    // one has -1.
    Build(false);
    list->Init(Rows(1), Cfg());
    EXPECT_EQ(wrap->minIndex, 0);
    EXPECT_EQ(wrap->maxIndex, 0);
}

TEST_F(ListTest, CentringFocusWithoutACentreComponentJumpsAndReports) {
    Build();
    // This focus type normally works through a centring component. There is none here, so the list
    // has to jump by itself and still report the focus once.
    list->Init(Rows(20), Cfg(ScrollViewListBase::InitialFocusType::UseUICenterOnChild, 10));
    EXPECT_EQ(list->focused, (std::vector<int>{10}));
    EXPECT_EQ(list->focusedDataIndex, 10);
    list->CenterOnNext();
    EXPECT_EQ(list->focused.back(), 11);
    list->focused.clear();
    list->FocusItem(-1, false);  // a negative index reports the first pool item, nothing moves
    ASSERT_EQ(list->focused.size(), 1u);
    ASSERT_FALSE(list->GetVisibleItems().empty());
    EXPECT_EQ(list->focused[0], list->GetVisibleItems()[0]->GetDataId());

    // Goes to the last record. The log is cleared afterwards, so that this focus isn't taken for
    // one made by CenterOnNext.
    list->FocusItem(19, false);
    list->focused.clear();
    list->CenterOnNext();  // on the last record: nothing
    EXPECT_TRUE(list->focused.empty());
    list->FocusItem(0, false);
    list->focused.clear();
    list->CenterOnPrev();
    EXPECT_TRUE(list->focused.empty());
}

// One list goes from 3 to 2, 12 and 0 records, so the pool has to drop items, create more and
// finally let them all go. With 12 records it holds 11 items, fewer than the records.
TEST_F(ListTest, SetDataListShrinksAndGrowsThePool) {
    Build();
    list->Init(Rows(3), Cfg());
    list->SetDataList(Rows(2));
    EXPECT_EQ(ItemNames(), (std::vector<std::string>{"00", "01"}));
    list->SetDataList(Rows(12));
    EXPECT_EQ(ItemNames(), (std::vector<std::string>{"00", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10"}));
    list->SetDataList(Rows(0));
    EXPECT_TRUE(list->GetVisibleItems().empty());
    // The wrap content forgot the destroyed items: moving the view is safe.
    view->MoveRelative({0, 100, 0});
}

TEST_F(ListTest, RemovingRecordsNearTheEndKeepsTheLastAtTheFarEdge) {
    Build();
    auto rows = Rows(20);
    // The index is past the end, so the list starts fully scrolled with record 15 at the top edge.
    list->Init(rows, Cfg(ScrollViewListBase::InitialFocusType::DirectMove, 30));
    EXPECT_FLOAT_EQ(Scrolled(), 1500.0f);
    list->RemoveData(19);
    list->RemoveData(18);
    EXPECT_EQ(rows->size(), 18u);  // the caller's list itself
    EXPECT_FLOAT_EQ(Scrolled(), 1500.0f);  // the last item is still below the top edge
    // Once the last record's item has reached the top edge it is put back at the bottom edge.
    list->RemoveData(17);
    EXPECT_FLOAT_EQ(Scrolled(), 1500.0f);
    list->RemoveData(16);  // the last record, 15, stood at the top edge
    // Sixteen records remain and the last one, 15, would stand alone at the top. Putting it at the
    // bottom edge gives 16 x 100 - 500 = 1100, with record 11 on top.
    EXPECT_FLOAT_EQ(Scrolled(), 1100.0f);
    EXPECT_EQ(TopRecord(), 11);
    // A new, shorter list the same way.
    list->SetDataList(Rows(12));
    // The same rule with 12 records: record 11 stood at the top edge, so the view goes back to 12
    // x 100 - 500 = 700.
    EXPECT_FLOAT_EQ(Scrolled(), 700.0f);
    EXPECT_EQ(TopRecord(), 7);
}

TEST_F(ListTest, UnknownIdsThrowAndChangeNothing) {
    Build();
    auto rows = Rows(5);
    list->Init(rows, Cfg());
    EXPECT_THROW(list->RemoveData(42), std::out_of_range);
    EXPECT_EQ(rows->size(), 5u);
    EXPECT_THROW(list->GetData(42), std::out_of_range);
    // Looking up an index reports an unknown id with -1, while GetData and RemoveData throw.
    EXPECT_EQ(list->GetDataIndex(42), -1);
    list->UpdateData(std::make_shared<Row>(42), true);  // no item shows it: nothing
    (*rows)[2] = std::make_shared<Row>(77);
    // The item in slot 2 still shows id 2, which the list no longer holds now that 77 has taken
    // its place, so the lookup by id throws.
    EXPECT_THROW(list->UpdateAllItem(), std::out_of_range);
}

TEST_F(ListTest, UpdateAllItemDrawsReplacedRecordsOfTheSameId) {
    Build();
    auto rows = Rows(5);
    list->Init(rows, Cfg());
    // Same id but another object: the item has to look its record up again by id, and the check
    // below compares pointers to prove it did.
    auto fresh = std::make_shared<Row>(2, "new");
    (*rows)[2] = fresh;
    list->UpdateAllItem();
    ASSERT_GE(list->GetVisibleItems().size(), 3u);
    EXPECT_EQ(list->GetVisibleItems()[2]->data(), fresh);
}

// From 2^31 on, neighbouring floats are 256 apart, so taking 100 away rounds back to the same
// value. A loop that takes one item size at a time would never end there.
TEST_F(ListTest, AMoveTooLargeForItemStepsStillEnds) {
    Build();
    list->Init(Rows(20), Cfg());
    // Past 2^31 a step of 100 no longer changes the float amount: the rest is taken at once.
    list->Move(1e12f);
    EXPECT_FLOAT_EQ(Scrolled(), 1e12f);
    list->Move(-1e12f);
    EXPECT_NEAR(Scrolled(), 0.0f, 1.0f);
}

TEST_F(ListTest, ZeroItemSizeIsLoggedOnceAndBuildsNothing) {
    Build();
    // Set before Init, so that a zero size is met from the first build on. Dividing the view's
    // length by it would have no usable result.
    list->sizeOverride = 0;
    Engine::LogCapture logs;
    list->Init(Rows(20), Cfg());
    list->FocusItem(10, true);
    list->Move(300.0f);
    EXPECT_TRUE(list->GetVisibleItems().empty());
    // Init, FocusItem and Move all run with the zero size, yet the error is expected once and not
    // once per call.
    EXPECT_EQ(logs.Count(Engine::LogLevel::Error, "item size"), 1);
    EXPECT_EQ(list->GetVisibleItemCount(), 0);
}

TEST_F(ListTest, ScrollBarRatioClampsAndSnaps) {
    Build();
    auto* barGo = GameObject::Create("bar");
    auto* bar = barGo->AddComponent<Engine::UIScrollBar>();
    list->scrollbar = bar;
    list->Init(Rows(20), Cfg());
    // The share of the content that is in view: 500 / 2000.
    EXPECT_FLOAT_EQ(bar->barSize(), 0.25f);
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);
    // Places the view at a share of the 1500 that can be scrolled. Values above 1 put it past the
    // end.
    auto at = [&](float ratio) {
        view->transform()->localPosition(list->originScrollViewLocalPos + Vector3{0, ratio * 1500.0f, 0});
    };
    at(0.0005f);
    // With true the bar takes the ratio at once; with false it moves a fifth of the way. Ratios
    // this close to an end snap to it, here 0.0005 to 0.
    list->UpdateScrollBar(true);
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);
    at(0.9995f);
    list->UpdateScrollBar(true);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    bar->value(0.9f);
    at(1.5f);
    // The sum is clamped, not the ratio going into it: with 1.5 first cut to 1, the bar would
    // reach just 0.9 + 0.1 x 0.2 = 0.92.
    list->UpdateScrollBar(false);  // 0.9 + 0.6 x 0.2 = 1.02
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    at(0.5f);
    list->UpdateScrollBar(true);
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);

    list->OnScrollBarChanged();
    auto* sp = panel->gameObject()->GetComponent<Engine::SpringPanel>();
    ASSERT_NE(sp, nullptr);
    // Half of the 1500 range, counted from the view's starting place. The bar hands this to a
    // spring as a target and doesn't set the position itself.
    EXPECT_FLOAT_EQ(sp->target.y, 750.0f + list->originScrollViewLocalPos.y);
    EXPECT_FLOAT_EQ(sp->strength, 8.0f);
}

TEST_F(ListTest, HorizontalScrollBarIsTheInverseOfItsPlacementForAnyOrigin) {
    // A starting place other than 0 shows up a formula that forgets to add or subtract it.
    Build(false, 37.0f);
    auto* bar = GameObject::Create("bar")->AddComponent<Engine::UIScrollBar>();
    list->scrollbar = bar;
    list->Init(Rows(20), Cfg());
    EXPECT_FLOAT_EQ(list->originScrollViewLocalPos.x, 37.0f);
    bar->value(0.5f);
    list->OnScrollBarChanged();
    const float target = panel->gameObject()->GetComponent<Engine::SpringPanel>()->target.x;
    // A horizontal list scrolls towards negative x, so the distance is subtracted: 37 - 750 =
    // -713.
    EXPECT_FLOAT_EQ(target, 37.0f - 750.0f);
    view->transform()->localPosition({target, 0, 0});
    // Reset, so that the 0.5 expected below has to come from the view's position: (37 + 713) /
    // 1500.
    bar->value(0.0f);
    list->UpdateScrollBar(true);
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
}

TEST_F(ListTest, ContentTheSizeOfTheViewGivesRatioZero) {
    Build();
    auto* bar = GameObject::Create("bar")->AddComponent<Engine::UIScrollBar>();
    list->scrollbar = bar;
    list->Init(Rows(5), Cfg());
    // Five records fill the view exactly, so the scroll range is 0. Moved 30 off its place, the
    // view would give 30 / 0, and the ratio has to be 0 instead.
    view->transform()->localPosition(list->originScrollViewLocalPos + Vector3{0, 30, 0});
    list->UpdateScrollBar(true);
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);
}

TEST_F(ListTest, PageButtons) {
    Build();
    auto* up = GameObject::Create("up")->AddComponent<Engine::UIButton>();
    auto* dn = GameObject::Create("dn")->AddComponent<Engine::UIButton>();
    list->btnScrollUp = up;
    list->btnScrollDn = dn;
    list->Init(Rows(20), Cfg());
    up->OnClick();  // at the start: back before it, restricted at once
    EXPECT_FLOAT_EQ(Scrolled(), 0.0f);
    dn->OnClick();
    // A page is the view less one item, 500 - 100, so the last record of the old page, 4, becomes
    // the first of the new one.
    EXPECT_FLOAT_EQ(Scrolled(), 400.0f);
    EXPECT_EQ(TopRecord(), 4);
    up->OnClick();
    EXPECT_FLOAT_EQ(Scrolled(), 0.0f);
}

TEST_F(ListTest, ScaleEffectByDistanceFromTheOrigin) {
    Build();
    list->itemScaleAct = true;
    list->Init(Rows(20), Cfg());
    world.Step(1 / 60.0f);
    ASSERT_GE(list->GetVisibleItems().size(), 4u);
    auto scale = [&](int i) { return list->GetVisibleItems()[static_cast<size_t>(i)]->transform()->localScale().x; };
    // The items stand at y 200, 100, 0, -100 and so on, which puts slot 2 at distance 0 and slots
    // 1 and 3 at 100.
    EXPECT_FLOAT_EQ(scale(2), 2.0f);  // at world y 0
    EXPECT_FLOAT_EQ(scale(1), 1.0f);
    list->distLimit = 200;
    list->scaleMax = 0.5f;
    // The effect is worked out anew in a world step, so the new limits show after this. At
    // distance 200, slot 0 is on the limit and keeps its normal size.
    world.Step(1 / 60.0f);
    EXPECT_FLOAT_EQ(scale(1), 1.125f);
    EXPECT_FLOAT_EQ(scale(3), 1.125f);
    EXPECT_FLOAT_EQ(scale(0), 1.0f);
    // Switched off, the effect stops.
    list->enabled(false);
    // Slot 1 is 100 away, far beyond this limit, so a running effect would bring its scale back to
    // 1. Staying at 1.125 shows that it has stopped.
    list->distLimit = 1;
    world.Step(1 / 60.0f);
    EXPECT_FLOAT_EQ(scale(1), 1.125f);
}

TEST_F(ListTest, OffsetEffectByDistanceFromTheCentreMark) {
    Build(false);
    auto* cm = GameObject::Create("center");
    // The marks are 200 apart, and that distance stands for the full offset.
    cm->transform()->position({-100, 0, 0});
    auto* mm = GameObject::Create("max");
    mm->transform()->position({100, 0, 0});
    list->centerMark = cm->transform();
    list->maxDistanceMark = mm->transform();
    list->itemDistanceAct = true;
    auto cfg = Cfg();
    cfg.itemPrefabRef = std::make_shared<Engine::Prefab>("Test/OffsetItem", [] {
        auto* go = GameObject::Create("item");
        // Inactive while it is put together, so that moveLimitMark is set before the item becomes
        // active.
        go->SetActive(false);
        go->AddComponent<Engine::UIWidget>()->SetDimensions(100, 100);
        auto* item = go->AddComponent<TestItem>();
        auto* mark = GameObject::Create("mark", go->transform());
        mark->transform()->localPosition({-40, 0, 0});
        item->moveLimitMark = mark->transform();
        GameObject::Create("face", go->transform())->transform()->localPosition({5, 7, 0});
        go->SetActive(true);
        return go;
    });
    list->Init(Rows(20), cfg);
    world.Step(1 / 60.0f);
    // Items stand at world x -200, -100, 0, 100, 200 ...
    ASSERT_GE(list->GetVisibleItems().size(), 5u);
    auto faceX = [&](int i) {
        return list->GetVisibleItems()[static_cast<size_t>(i)]->transform()->Find("face")->localPosition().x;
    };
    // The limit is the mark's distance, without its sign: the mark stands at -40.
    EXPECT_FLOAT_EQ(list->GetVisibleItems()[0]->moveLimit, 40.0f);
    EXPECT_FLOAT_EQ(faceX(1), 5.0f);        // on the centre mark
    // The item at x 0 is 100 of 200 from the centre mark, so the face moves by 0.5 x 40 = 20. The
    // offset is added to the face's own starting x of 5, and it turns negative to the left of the
    // mark.
    EXPECT_FLOAT_EQ(faceX(2), 5.0f + 20);   // half the marks' distance to the right
    EXPECT_FLOAT_EQ(faceX(0), 5.0f - 20);
    EXPECT_FLOAT_EQ(faceX(4), 5.0f + 40);   // beyond the far mark: the whole limit
}

TEST_F(ListTest, MoveVisualWithTheLastValueChangesNothing) {
    auto* go = GameObject::Create("item");
    go->SetActive(false);
    auto* item = go->AddComponent<TestItem>();
    auto* mark = GameObject::Create("mark", go->transform());
    mark->transform()->localPosition({30, 0, 0});
    item->moveLimitMark = mark->transform();
    auto* face = GameObject::Create("face", go->transform());
    go->SetActive(true);
    item->Init(0, nullptr);
    item->MoveVisualToRight(0.5f);
    // Half of the limit of 30, which comes from the mark's place.
    EXPECT_FLOAT_EQ(face->transform()->localPosition().x, 15.0f);
    // Moved by hand to tell whether the next call writes. 15 is already the last offset, so
    // MoveVisual returns without touching the face and 99 stays.
    face->transform()->localPosition({99, 1, 0});
    item->MoveVisual(15.0f);
    EXPECT_FLOAT_EQ(face->transform()->localPosition().x, 99.0f);
    item->MoveVisualToLeft(1.0f);
    // Counted from the face's starting x of 0 and not from 99. The y set by hand is kept.
    EXPECT_FLOAT_EQ(face->transform()->localPosition().x, -30.0f);
    EXPECT_FLOAT_EQ(face->transform()->localPosition().y, 1.0f);
}

TEST(ScrollViewSfx, PlaysOncePerNewItemInTheZone) {
    Engine::World world;
    Engine::Log::SetEcho(false);
    auto backend = std::make_unique<Engine::RecordingBackend>();
    // Taken before the move below hands ownership to the audio system; the test reads the recorded
    // events through it.
    auto* rec = backend.get();
    auto& audio = Engine::AudioSystem::Install(std::move(backend));
    audio.AddCategory("SFX");
    audio.AddItem("SFX", "SFX_tick", Engine::SoundClip{"SFX_tick", 22050, 1, std::vector<int16_t>(100, 1)});
    auto* go = GameObject::Create("sfx");
    auto* sfx = go->AddComponent<UIScrollViewSFX>();
    sfx->target = {"SFX", "SFX_tick", false};
    sfx->pivot = GameObject::Create("pivot")->transform();
    auto* a = GameObject::Create("A")->transform();
    auto* b = GameObject::Create("B")->transform();
    // Both items start well outside the zone around the pivot, so that entering it later is a
    // change.
    a->position({5, 0, 0});
    b->position({5, 0, 0});
    sfx->Init({a, b}, nullptr);
    auto starts = [&] {
        int n = 0;
        // Adds 1 for each start event. The count runs from the beginning, so every later check
        // includes the earlier sounds.
        for (auto& e : rec->events()) n += e.kind == Engine::RecordingBackend::Event::Kind::Start;
        return n;
    };
    world.Step(1 / 60.0f);
    EXPECT_EQ(starts(), 1);  // Init plays once
    a->position({0, 0, 0});
    for (int i = 0; i < 3; ++i) world.Step(1 / 60.0f);
    EXPECT_EQ(starts(), 2);  // A entered and stays: once
    a->position({5, 0, 0});
    // Near the pivot is enough: an offset of 0.05 and 0.1 still counts as inside.
    b->position({0.05f, 0.1f, 0});
    world.Step(1 / 60.0f);
    EXPECT_EQ(starts(), 3);
    b->position({5, 0, 0});
    // A comes back straight after B. The item before the current one is remembered too, so going
    // back and forth between two items doesn't sound again.
    a->position({0, 0, 0});
    world.Step(1 / 60.0f);
    EXPECT_EQ(starts(), 3);  // A is still the one before B
}

}  // namespace
