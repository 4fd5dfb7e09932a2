/*
 * Shows a long record list through a small pool of items that the wrap content recycles as the
 * scroll view moves. Init stores the records and starts a routine that builds the pool and applies
 * the first focus; from then on onInitializeItem callbacks hand records to items. SetDataList and
 * the focus jumps share one order: set ignoreSetData, lay the pool out from the start, move in
 * item-sized steps, clear the flag and redraw with UpdateAllItem. Record ids tie items to records,
 * while pool indices and record indices are separate numberings.
 */
#include "ui/list/ScrollViewListBase.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "core/text/CompositeFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UICenterOnChild.h"
#include "engine/widgets/UIDragScrollView.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIScrollView.h"
#include "engine/widgets/UIWidget.h"
#include "runtime/tasks/Task.h"
#include "runtime/tasks/TaskRoutine.h"
#include "ui/list/UIWrapContentExtend.h"

namespace Tavix {

// A prefab set directly wins; the path is loaded only without one. CreateItems checks for a null
// result.
std::shared_ptr<Engine::Prefab> ScrollViewListBase::Config::itemPrefab() const {
    if (itemPrefabRef) return itemPrefabRef;
    return Engine::Resources::Load<Engine::Prefab>(itemPrefabPath);
}

void ScrollViewListBase::Awake() { CacheTransforms(); }

// Runs in Awake and again from Init while a transform is missing, so references assigned after
// Awake are still picked up.
void ScrollViewListBase::CacheTransforms() {
    if (auto* sv = scrollView.get()) scrollViewTransform_ = sv->transform();
    if (auto* wc = wrapContent.get()) wrapContentTransform_ = wc->transform();
}

void ScrollViewListBase::OnEnable() { StartAnimation(); }

void ScrollViewListBase::OnDisable() {
    // The handles are emptied together with the routines they name, so none refers to a stopped
    // routine.
    StopAllRoutines();
    doScaleAnimation_ = {};
    doDistanceAnimation_ = {};
    taskUpdateScrollBar_ = {};
}

void ScrollViewListBase::OnDestroy() {
    if (initTask_) initTask_->Stop();
    initTask_.reset();
}

// Guards the divisions by item size in CreateItems and GetVisibleItemCount. The flag lets the
// error through once, because callers may ask repeatedly.
bool ScrollViewListBase::HasItemSize() const {
    if (GetItemSize() > 0) return true;
    if (!sizeErrorLogged_) {
        sizeErrorLogged_ = true;
        Engine::Log::Error("List '" + name() + "' has an item size of " + std::to_string(GetItemSize()) +
                           "; it cannot lay out its items.");
    }
    return false;
}

int ScrollViewListBase::GetItemSize() const {
    auto* wc = wrapContent.get();
    return wc ? wc->itemSize : 0;
}

// Takes a pool index, not a record index. The result is null without a pool, past its end or for
// an empty Ref, so callers must check it.
ScrollViewItemBase* ScrollViewListBase::PoolItem(size_t i) const {
    if (!itemList_ || i >= itemList_->size()) return nullptr;
    return (*itemList_)[i].get();
}

const std::vector<Engine::Ref<ScrollViewItemBase>>& ScrollViewListBase::GetVisibleItems() const {
    // A static empty vector gives the returned reference something to bind to before the pool
    // exists.
    static const std::vector<Engine::Ref<ScrollViewItemBase>> kNone;
    return itemList_ ? *itemList_ : kNone;
}

// --- building ------------------------------------------------------------------------------

void ScrollViewListBase::Init(std::shared_ptr<DataList> list, const Config& cfg) {
    if (!scrollViewTransform_ || !wrapContentTransform_) CacheTransforms();
    // A null or empty list changes nothing: the former records, config and a build in progress
    // stay. SetDataList is the way to show an empty list.
    if (!list || list->empty()) return;
    config = cfg;
    itemDataList = std::move(list);
    // ResetPosition returns the view to this place, so it is taken before the build moves
    // anything.
    originScrollViewLocalPos = ScrollPos();
    // An earlier build may still be waiting; stopping it keeps two routines from filling the same
    // pool.
    if (initTask_) initTask_->Stop();
    initTask_ = std::make_shared<Task>(DoInit(), true, this);
}

// Yields until the wrap content has finished its first-time setup, then runs the rest in one go.
// The references are checked after the wait because they can vanish during it. Items come before
// the focus switch, since both focus paths read the pool.
TaskRoutine ScrollViewListBase::DoInit() {
    while (wrapContent && wrapContent->firstTime()) co_yield nullptr;
    if (!wrapContent || !scrollView || !uiPanel) {
        Engine::Log::Error("List '" + name() + "' needs its panel, scroll view and wrap content.");
        co_return;
    }
    OnBeforeCreatingItems();
    CreateItems();
    InitScrollBar();
    switch (config.initialFocusType) {
        case InitialFocusType::DirectMove: InitFocusDirect(config.dataIndex); break;
        case InitialFocusType::UseUICenterOnChild: InitFocusCenterOn(config.dataIndex); break;
    }
    scrollView->RestrictWithinBounds(true);
    UpdateScrollBar(true);
    if (auto* up = btnScrollUp.get())
        Engine::EventDelegate::Add(up->onClick,
                                   Engine::EventDelegate::Bind(this, "OnClick_ScrollUp", &ScrollViewListBase::OnClick_ScrollUp));
    if (auto* dn = btnScrollDn.get())
        Engine::EventDelegate::Add(dn->onClick,
                                   Engine::EventDelegate::Bind(this, "OnClick_ScrollDn", &ScrollViewListBase::OnClick_ScrollDn));
    started_ = true;
    StartAnimation();
}

// Fits the pool to the record count by adding or removing only the difference, then sets the wrap
// limits and the callback. Existing items are kept, so their records may be stale until
// UpdateAllItem runs.
void ScrollViewListBase::CreateItems() {
    if (!itemList_) itemList_.emplace();
    auto& pool = *itemList_;
    auto* wc = wrapContent.get();
    if (!wc) return;
    const size_t n = count();
    const size_t p = pool.size();
    if (n < p) {
        // Removal goes from the back, so the remaining items keep pool positions that match their
        // wrapIndex. Each item gets OnBeforeDestroy while its object still exists.
        for (size_t k = 0; k < p - n; ++k) {
            auto* item = pool.back().get();
            if (item) {
                item->OnBeforeDestroy();
                Engine::DestroyImmediate(item->gameObject());
            }
            pool.pop_back();
        }
        AfterItemsDestroyed();
    } else if (n > p && HasItemSize()) {
        auto prefab = config.itemPrefab();
        if (!prefab) {
            Engine::Log::Error("List '" + name() + "' has no item template ('" + config.itemPrefabPath + "').");
        } else {
            // Four more items than fit whole. From an empty pool, a clip size of 500 and an item
            // size of 100 give 9, so 50 records get 9 items and 3 records get 3.
            const size_t cap = static_cast<size_t>(GetClipAreaSize() / static_cast<float>(GetItemSize())) + 4;
            for (size_t k = 0; k < n - p && k < cap; ++k) {
                Engine::GameObject* go = prefab->Instantiate(wrapContentTransform_.get());
                auto* item = go ? go->GetComponent<ScrollViewItemBase>() : nullptr;
                if (!item) {
                    Engine::Log::Error("Item template '" + prefab->path() + "' has no list item component.");
                    // An object without the item component must not stay among the wrap content's
                    // children, where it would take up a slot.
                    if (go) Engine::DestroyImmediate(go);
                    AfterItemsDestroyed();
                    break;
                }
                ForwardDrags(go);
                const int index = static_cast<int>(p + k);
                FormatArg arg(index);
                // The zero padding serves the alphabetical sort below: "02" comes before "10",
                // while a plain "2" would come after it.
                go->name(CompositeFormat::Format("{0:00}", std::span<const FormatArg>(&arg, 1)));
                item->Init(index, this);
                pool.emplace_back(item);
            }
        }
    }
    const int ni = static_cast<int>(n);
    // Vertical lists count downwards: 10 records give limits -9 to 0, where a horizontal list has
    // 0 to 9. OnUpdateListItem undoes the sign. A single vertical record uses -1, so the two
    // limits still differ.
    if (IsVertical()) {
        wc->minIndex = ni >= 2 ? -(ni - 1) : -1;
        wc->maxIndex = 0;
    } else {
        wc->minIndex = 0;
        wc->maxIndex = ni - 1;
    }
    // The callback is stored in the wrap content, which may outlive this list, so it holds a Ref
    // instead of a bare this.
    Engine::Ref<ScrollViewListBase> self(this);
    wc->onInitializeItem = [self](Engine::GameObject* go, int realIndex, int dataIndex) {
        if (auto* s = self.get()) s->OnUpdateListItem(go, realIndex, dataIndex);
    };
    wc->SortAlphabetically();
    if (IsAllItemInClipArea())
        if (auto* sv = scrollView.get()) sv->disableDragIfFits = true;
}

void ScrollViewListBase::ForwardDrags(Engine::GameObject* item) const {
    Engine::UIScrollView* view = scrollView.get();
    if (!view) return;
    auto forward = [view](Engine::GameObject* go) {
        // A forwarder already on the object is reused and pointed at this view, so no object gets
        // a second one.
        auto* d = go->GetComponent<Engine::UIDragScrollView>();
        if (!d) d = go->AddComponent<Engine::UIDragScrollView>();
        d->scrollView = Engine::Ref<Engine::UIScrollView>(view);
    };
    // Touches go to the one widget hit and never on to its parents, so each target needs its own
    // forwarder; the item's own rectangle (made a target by its forwarder) fills the gaps.
    forward(item);
    for (Engine::UIWidget* w : item->GetComponentsInChildren<Engine::UIWidget>(true))
        if (w->raycastTarget && w->gameObject() != item) forward(w->gameObject());
}

void ScrollViewListBase::AfterItemsDestroyed() {
    if (auto* wc = wrapContent.get()) wc->RefreshChildren();
}

void ScrollViewListBase::ClearItems() {
    if (!itemList_ || itemList_->empty()) return;
    for (auto& ref : *itemList_) {
        if (auto* item = ref.get()) {
            item->OnBeforeDestroy();
            Engine::DestroyImmediate(item->gameObject());
        }
    }
    // Drops the pool itself, not just its entries: GetVisibleItems then returns the empty vector
    // and the next CreateItems starts a new pool.
    itemList_.reset();
    AfterItemsDestroyed();
}

void ScrollViewListBase::OnUpdateListItem(Engine::GameObject* /*go*/, int realIndex, int dataIndex) {
    // Vertical lists pass negative indices, so -3 means record 3. Widening to 64 bits first keeps
    // the absolute value defined even for the smallest int. Indices beyond the records are
    // ignored.
    const int64_t d = std::llabs(static_cast<int64_t>(dataIndex));
    if (d >= static_cast<int64_t>(count()) || realIndex < 0) return;
    ScrollViewItemBase* item = PoolItem(static_cast<size_t>(realIndex));
    if (!item) return;
    const auto& record = (*itemDataList)[static_cast<size_t>(d)];
    // During a long jump an item can pass through many records, so only the record is stored;
    // UpdateAllItem draws the final one.
    if (ignoreSetData)
        item->SetBaseData(record);
    else
        item->SetData(record);
}

// Redraws the pooled items by looking each one's id up again, so a new record object under the
// same id replaces the old. An item without a record, or with an id no longer in the list, throws,
// so the items must have been given current records first.
void ScrollViewListBase::UpdateAllItem() {
    if (!itemList_) return;
    for (auto& ref : *itemList_) {
        ScrollViewItemBase* item = ref.get();
        if (!item) continue;
        int index = item->data() ? GetDataIndex(item->GetDataId()) : -1;
        if (index < 0)
            throw std::out_of_range("List item '" + item->name() + "' shows a record that is not in the list");
        item->SetData((*itemDataList)[static_cast<size_t>(index)]);
    }
}

// --- records -------------------------------------------------------------------------------

int ScrollViewListBase::GetDataIndex(int dataId) const {
    // Linear search that skips null records; with duplicate ids the first match wins.
    for (size_t i = 0; i < count(); ++i)
        if ((*itemDataList)[i] && (*itemDataList)[i]->dataId == dataId) return static_cast<int>(i);
    return -1;
}

// Unlike GetDataIndex, an unknown id throws here. The reference points into the record vector, so
// it must not be kept across a change to the list.
const std::shared_ptr<ScrollViewListBase::DataBase>& ScrollViewListBase::GetData(int dataId) const {
    int i = GetDataIndex(dataId);
    if (i < 0) throw std::out_of_range("No record with id " + std::to_string(dataId) + " in the list");
    return (*itemDataList)[static_cast<size_t>(i)];
}

// Gives a pool index, and -1 also for a record that is in the list but that no pooled item holds
// at the moment.
int ScrollViewListBase::GetItemIndex(int dataId) const {
    if (!itemList_) return -1;
    for (size_t i = 0; i < itemList_->size(); ++i)
        if (auto* item = (*itemList_)[i].get(); item && item->data() && item->GetDataId() == dataId)
            return static_cast<int>(i);
    return -1;
}

// Replaces the records and either returns to the start or restores the scroll position. A null
// list counts as empty, which removes all pooled items.
void ScrollViewListBase::SetDataList(std::shared_ptr<DataList> list, bool resetPos) {
    itemDataList = list ? std::move(list) : std::make_shared<DataList>();
    ignoreSetData = true;
    CreateItems();
    // Saved before ResetPosition, which moves the view back to its origin.
    Engine::Vector3 q = ScrollPos();
    ResetPosition();
    if (resetPos) {
        if (auto* sv = scrollView.get()) sv->DisableSpring();
    } else {
        // Moving back from the start hands records out again on the way. A shorter list may then
        // end before the old position: if everything fits, the start is shown, and if the last
        // item has reached the leading edge, it is pulled to the trailing edge.
        Move(q);
        if (IsAllItemInClipArea())
            ResetPosition();
        else if (IsLastItemOutsideMin())
            AttachToMax();
    }
    ignoreSetData = false;
    UpdateAllItem();
}

void ScrollViewListBase::RemoveData(int dataId) {
    int i = GetDataIndex(dataId);
    if (i < 0) throw std::out_of_range("No record with id " + std::to_string(dataId) + " in the list");
    // Erases from the shared list itself, so whoever else holds that list sees the record
    // disappear too. The scroll position is kept.
    itemDataList->erase(itemDataList->begin() + i);
    SetDataList(itemDataList, false);
}

void ScrollViewListBase::UpdateData(const std::shared_ptr<DataBase>& record, bool focus) {
    if (!record) return;
    // Only a record held by a pooled item is redrawn; for others nothing happens, focus included.
    int idx = GetItemIndex(record->dataId);
    ScrollViewItemBase* item = idx < 0 ? nullptr : PoolItem(static_cast<size_t>(idx));
    if (!item) return;
    item->SetData(record);
    if (focus) item->SetFocus(true);
}

void ScrollViewListBase::SetDepth(int depth) {
    if (auto* p = uiPanel.get()) p->depth(depth);
}

// --- geometry ------------------------------------------------------------------------------

bool ScrollViewListBase::IsVertical() const {
    // Anything other than vertical movement, a missing scroll view included, is treated as
    // horizontal.
    auto* sv = scrollView.get();
    return sv && sv->movement == Engine::UIScrollView::Movement::Vertical;
}

float ScrollViewListBase::GetClipAreaSize() const {
    auto* p = uiPanel.get();
    if (!p) return 0.0f;
    // The clip region holds its width in z and its height in w.
    Engine::Vector4 r = p->finalClipRegion();
    return IsVertical() ? r.w : r.z;
}

// Converted to the wrap content's local space, so the corner compares directly with item
// positions. The value changes as the list scrolls and must be read anew after a move.
Engine::Vector3 ScrollViewListBase::GetClipAreaBL() const {
    auto* p = uiPanel.get();
    auto* w = wrapContentTransform_.get();
    if (!p || !w) return {};
    return w->InverseTransformPoint(p->worldCorners()[0]);
}

Engine::Vector3 ScrollViewListBase::GetClipAreaTR() const {
    auto* p = uiPanel.get();
    auto* w = wrapContentTransform_.get();
    if (!p || !w) return {};
    return w->InverseTransformPoint(p->worldCorners()[2]);
}

int ScrollViewListBase::GetVisibleItemCount() const {
    if (!HasItemSize()) return 0;
    // Rounds down to whole items: a clip size of 450 with items of 100 gives 4.
    return static_cast<int>(GetClipAreaSize() / static_cast<float>(GetItemSize()));
}

bool ScrollViewListBase::IsAllItemInClipArea() const {
    return GetClipAreaSize() >= static_cast<float>(count()) * static_cast<float>(GetItemSize());
}

Engine::Vector3 ScrollViewListBase::ScrollPos() const {
    auto* t = scrollViewTransform_.get();
    return t ? t->localPosition() : Engine::Vector3{};
}

Engine::Vector3 ScrollViewListBase::GetCenterLocalPos() const {
    Engine::Vector3 bl = GetClipAreaBL(), tr = GetClipAreaTR();
    // The point a focused item is brought to follows the content pivot: Top gives the middle of
    // the upper edge, Center the middle of the area.
    Engine::Vector3 m = Engine::Vector3::Lerp(bl, tr, 0.5f);
    using P = Engine::UIWidget::Pivot;
    P pivot = scrollView ? scrollView->contentPivot : P::Center;
    switch (pivot) {
        case P::TopLeft: return {bl.x, tr.y, tr.z};
        case P::Top: return {m.x, tr.y, tr.z};
        case P::TopRight: return tr;
        case P::Left: return {bl.x, m.y, m.z};
        case P::Center: return m;
        case P::Right: return {tr.x, m.y, m.z};
        case P::BottomLeft: return bl;
        case P::Bottom: return {m.x, bl.y, bl.z};
        case P::BottomRight: return {tr.x, bl.y, bl.z};
    }
    return m;
}

// Computes where a record's item would sit if the pool had one for every record, counting from
// pool item 0. This holds right after ResetPosition, before any wrapping: with item 0 at y 0 and
// size 100, record 7 lies at y -700.
Engine::Vector3 ScrollViewListBase::GetItemVirtualLocalPos(int dataId) const {
    ScrollViewItemBase* first = PoolItem(0);
    if (!first) return {};
    const float i = static_cast<float>(GetDataIndex(dataId));
    const float size = static_cast<float>(GetItemSize());
    Engine::Vector3 p0 = first->transform()->localPosition();
    return IsVertical() ? p0 - Engine::Vector3{0, i * size, 0} : p0 + Engine::Vector3{i * size, 0, 0};
}

bool ScrollViewListBase::IsLastItemOutsideMin() const {
    if (count() == 0) return false;
    int idx = GetItemIndex(itemDataList->back() ? itemDataList->back()->dataId : -1);
    ScrollViewItemBase* item = idx < 0 ? nullptr : PoolItem(static_cast<size_t>(idx));
    auto* p = uiPanel.get();
    auto* w = wrapContentTransform_.get();
    if (!item || !p || !w) return false;
    Engine::Vector3 c1 = w->InverseTransformPoint(p->worldCorners()[1]);
    Engine::Vector3 pos = item->transform()->localPosition();
    float half = GetItemHalfSize();
    // True once the last item's leading edge has reached or passed the view's. Vertical example:
    // view top -900, item centre -940 and half size 50 put the item's top at -890, so the result
    // is true.
    return IsVertical() ? c1.y <= pos.y + half : c1.x >= pos.x - half;
}

void ScrollViewListBase::AttachToMax() {
    if (count() == 0) return;
    int idx = GetItemIndex(itemDataList->back() ? itemDataList->back()->dataId : -1);
    ScrollViewItemBase* item = idx < 0 ? nullptr : PoolItem(static_cast<size_t>(idx));
    auto* p = uiPanel.get();
    auto* w = wrapContentTransform_.get();
    if (!item || !p || !w) return;
    Engine::Vector3 c3 = w->InverseTransformPoint(p->worldCorners()[3]);
    Engine::Vector3 pos = item->transform()->localPosition();
    float half = GetItemHalfSize();
    // Aligns the last item's far edge with the view's. Vertical example: view bottom -1400, item
    // centre -1000 and half size 50 give -350, which puts the item's bottom at -1400.
    Move(IsVertical() ? c3.y + half - pos.y : c3.x - half - pos.x);
}

// --- moving and focusing ---------------------------------------------------------------------

void ScrollViewListBase::Move(float amount) {
    auto* sv = scrollView.get();
    // An infinite amount has to be kept out: subtracting it from itself gives NaN, which never
    // equals 0, and the loop would not end.
    if (sv && amount != 0.0f && std::isfinite(amount) && HasItemSize()) {
        const float size = static_cast<float>(GetItemSize());
        float step = amount > 0.0f ? size : -size;
        const bool vertical = IsVertical();
        // An amount of 250 with items of 100 moves 100, 100 and 50, so the content passes through
        // the distance instead of jumping it. The last step equals the remainder, which leaves
        // exactly 0.
        while (amount != 0.0f) {
            // Where one step no longer changes a huge amount, take the rest at once: the loop
            // would never end otherwise.
            if (std::fabs(amount) < std::fabs(step) || amount - step == amount) step = amount;
            sv->MoveRelative(vertical ? Engine::Vector3{0, step, 0} : Engine::Vector3{step, 0, 0});
            amount -= step;
        }
    }
    UpdateScrollBar(true);
}

void ScrollViewListBase::Move(Engine::Vector3 targetPos) {
    // Only the distance along the scroll axis counts; the other axis of the target is ignored.
    Engine::Vector3 pos = ScrollPos();
    Move(IsVertical() ? targetPos.y - pos.y : targetPos.x - pos.x);
}

void ScrollViewListBase::ResetPosition() {
    auto* sv = scrollView.get();
    auto* w = wrapContentTransform_.get();
    if (!sv || !w) return;
    // A spring still running would go on pulling the view away from the position set next.
    sv->DisableSpring();
    sv->MoveRelative(originScrollViewLocalPos - ScrollPos());
    const float size = static_cast<float>(GetItemSize());
    const bool vertical = IsVertical();
    std::vector<Engine::Transform*> kids = w->children();
    for (size_t k = 0; k < kids.size(); ++k) {
        // Child k goes to k item sizes from the start: with size 100, child 3 sits at y -300 or x
        // 300. Children are also activated, as some may have been hidden while out of view.
        float s = static_cast<float>(k) * size;
        kids[k]->localPosition(vertical ? Engine::Vector3{0, -s, 0} : Engine::Vector3{s, 0, 0});
        kids[k]->gameObject()->SetActive(true);
    }
    // The positions were written directly, so the wrap content has to take up its order from them
    // again.
    if (auto* wc = wrapContent.get()) wc->SortBasedOnScrollMovement();
}

void ScrollViewListBase::OnFocusItemObject(Engine::GameObject* go) {
    auto* item = go ? go->GetComponent<ScrollViewItemBase>() : nullptr;
    if (!item) return;
    // CenterOnPrev and CenterOnNext step from this index, and it is set before OnFocusItem so that
    // an override sees the new value. Without a record it becomes -1, from which the next step
    // leads to record 0.
    focusedDataIndex = item->data() ? GetDataIndex(item->GetDataId()) : -1;
    OnFocusItem(item);
}

void ScrollViewListBase::FocusItem(int dataIndex, bool isDirect) {
    if (isDirect)
        InitFocusDirect(dataIndex);
    else
        InitFocusCenterOn(dataIndex);
}

void ScrollViewListBase::InitFocusDirect(int dataIndex) {
    const int visible = GetVisibleItemCount();
    auto reportFirst = [this] {
        if (auto* first = PoolItem(0)) OnFocusItemObject(first->gameObject());
    };
    // Records on the first screen need no move: with 5 visible, indices 0 to 4 end here, as do
    // negative ones.
    if (dataIndex <= visible - 1) {
        reportFirst();
        return;
    }
    const int n = static_cast<int>(count());
    const int half = static_cast<int>(std::nearbyint(static_cast<double>(visible) * 0.5));  // halves to even
    // Puts the record about mid-view without running past the end. With 50 records and 5 visible,
    // half is 2: index 20 gives 18 and index 49 gives 47.
    const int first = std::max(0, std::min(n - half - 1, dataIndex - half));
    if (first == 0) return;
    const float size = static_cast<float>(GetItemSize());
    ignoreSetData = true;
    ResetPosition();
    // The first bound stops at the end of the content: 50 items of 100 in a clip of 500 allow
    // 4500, so a first index of 47 moves 4500 rather than 4700.
    Move(std::min(static_cast<float>(n) * size - GetClipAreaSize(), static_cast<float>(first) * size));
    ignoreSetData = false;
    UpdateAllItem();
    reportFirst();
}

void ScrollViewListBase::InitFocusCenterOn(int dataIndex) {
    auto* w = wrapContentTransform_.get();
    // The centring component is optional; without it CenterOn reports the focus itself.
    uiCenterOnChild = w ? w->gameObject()->GetComponent<Engine::UICenterOnChild>() : nullptr;
    if (auto* c = uiCenterOnChild.get()) {
        Engine::Ref<ScrollViewListBase> self(this);
        c->onCenter = [self](Engine::GameObject* go) {
            if (auto* s = self.get()) s->OnFocusItemObject(go);
        };
    }
    // A negative index asks for no record, so the list stays put and its first pooled item is
    // reported.
    if (dataIndex < 0) {
        if (auto* first = PoolItem(0)) OnFocusItemObject(first->gameObject());
        return;
    }
    if (count() == 0) return;
    // An index past the end centres the last record.
    size_t i = std::min(static_cast<size_t>(dataIndex), count() - 1);
    if (const auto& record = (*itemDataList)[i]) CenterOnDirectly(record->dataId);
}

// Jumps first and centres afterwards, because CenterOn finds only records that a pooled item holds
// and the jump brings the wanted one into the pool. Vertical example: a virtual y of -700 and a
// centre of -250 move the content by 450.
void ScrollViewListBase::CenterOnDirectly(int dataId) {
    ignoreSetData = true;
    ResetPosition();
    Engine::Vector3 p = GetItemVirtualLocalPos(dataId);
    Engine::Vector3 c = GetCenterLocalPos();
    Move(IsVertical() ? c.y - p.y : c.x - p.x);
    ignoreSetData = false;
    UpdateAllItem();
    CenterOn(dataId);
}

void ScrollViewListBase::CenterOn(int dataId) {
    int idx = GetItemIndex(dataId);
    ScrollViewItemBase* item = idx < 0 ? nullptr : PoolItem(static_cast<size_t>(idx));
    if (!item) return;
    // With the component, the focus is reported later through its onCenter callback; otherwise it
    // is reported at once.
    if (auto* c = uiCenterOnChild.get())
        c->CenterOn(item->transform());
    else
        OnFocusItemObject(item->gameObject());
}

void ScrollViewListBase::CenterOnPrev() {
    // Stops at the first record instead of wrapping round; a focus of -1 gives -2 and is rejected
    // too.
    int i = focusedDataIndex - 1;
    if (i >= 0 && static_cast<size_t>(i) < count())
        if (const auto& r = (*itemDataList)[static_cast<size_t>(i)]) CenterOnDirectly(r->dataId);
}

void ScrollViewListBase::CenterOnNext() {
    // Past the last record nothing happens, and a null record is not focused.
    int i = focusedDataIndex + 1;
    if (i >= 0 && static_cast<size_t>(i) < count())
        if (const auto& r = (*itemDataList)[static_cast<size_t>(i)]) CenterOnDirectly(r->dataId);
}

}  // namespace Tavix
