// The recycled list's optional extras: scroll bar, page buttons and item effects.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/time/WaitUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/widgets/SpringPanel.h"
#include "engine/widgets/UIEventListener.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIScrollBar.h"
#include "engine/widgets/UIScrollView.h"
#include "ui/list/ScrollViewListBase.h"

namespace Tavix {

// Widening both factors to 64 bits keeps a large size times count from overflowing int. A null or
// empty list gives 0, so test the result before dividing by it.
float ScrollViewListBase::ContentLength() const {
    // An integer product, as the layout uses whole item sizes.
    return static_cast<float>(static_cast<int64_t>(GetItemSize()) * static_cast<int64_t>(count()));
}

Engine::Vector2 ScrollViewListBase::ViewSize() const {
    auto* p = uiPanel.get();
    return p ? p->GetViewSize() : Engine::Vector2{};
}

void ScrollViewListBase::InitScrollBar() {
    auto* bar = scrollbar.get();
    if (!bar) return;
    const float S = ContentLength();
    const Engine::Vector2 V = ViewSize();
    // An empty list has S = 0 and skips the division. Otherwise the bar size is the visible share:
    // a view of 400 over 1000 of content gives 0.4.
    if (S > 0.0f) bar->barSize((IsVertical() ? V.y : V.x) / S);
    bar->value(0.0f);
    // The callbacks capture a Ref and test it instead of capturing this, so an event that arrives
    // once the list is gone does nothing. Call this once per bar, as nothing here removes the
    // handlers.
    Engine::Ref<ScrollViewListBase> self(this);
    for (auto* w : {bar->foregroundWidget.get(), bar->backgroundWidget.get()}) {
        if (!w) continue;
        auto* listener = Engine::UIEventListener::Get(w->gameObject());
        listener->onPress.Add([self](Engine::GameObject* go, bool pressed) {
            if (auto* s = self.get()) s->OnScrollBarPressed(go, pressed);
        });
        listener->onDrag.Add([self](Engine::GameObject* go, Engine::Vector2 d) {
            if (auto* s = self.get()) s->OnScrollBarDragged(go, d);
        });
    }
    if (auto* sv = scrollView.get()) {
        sv->onDragStarted.Add([self] {
            if (auto* s = self.get()) s->OnDragStarted_SB();
        });
        sv->onDragFinished.Add([self] {
            if (auto* s = self.get()) s->OnDragFinished_SB();
        });
        sv->onMomentumMove.Add([self] {
            if (auto* s = self.get()) s->OnMomentumMove_SB();
        });
        sv->onStoppedMoving.Add([self] {
            if (auto* s = self.get()) s->OnStoppedMoving_SB();
        });
    }
}

void ScrollViewListBase::UpdateScrollBar(bool directly) {
    auto* bar = scrollbar.get();
    if (!bar) return;
    const float S = ContentLength();
    const Engine::Vector2 V = ViewSize();
    const Engine::Vector3 o = originScrollViewLocalPos, pos = ScrollPos();
    // The inverse of OnScrollBarChanged's placement on each axis; content no longer than the
    // view has no scroll range, so its bar rests at 0.
    const float range = IsVertical() ? S - V.y : S - V.x;
    // In a vertical list with S = 1000 and V.y = 400, a view scrolled 150 past its origin gives
    // 150 / 600 = 0.25. The horizontal case swaps the operands because x falls as the list
    // advances.
    float r = 0.0f;
    if (range > 0.0f) r = IsVertical() ? (pos.y - o.y) / range : (o.x - pos.x) / range;
    r = std::clamp(r, 0.0f, 100.0f);
    // Eased calls close a fifth of the gap each time, so a bar at 0 heading for 0.25 goes to 0.05.
    if (!directly) {
        const float value = bar->value();
        r = value + (r - value) * 0.2f;
    }
    // Easing alone would creep toward the ends without reaching them, so values close to 0 or 1
    // snap. The upper test also caps a view pulled past its end, since the clamp above lets ratios
    // over 1 through.
    if (r < 0.001f) r = 0.0f;
    if (r > 0.999f) r = 1.0f;
    bar->value(r);
}

// Acts on release only; while the bar is held, the drag handler moves the list.
void ScrollViewListBase::OnScrollBarPressed(Engine::GameObject* /*go*/, bool isPressed) {
    if (!isPressed) OnScrollBarChanged();
}

void ScrollViewListBase::OnScrollBarDragged(Engine::GameObject* /*go*/, Engine::Vector2 /*delta*/) {
    OnScrollBarChanged();
}

void ScrollViewListBase::OnScrollBarChanged() {
    auto* bar = scrollbar.get();
    auto* p = uiPanel.get();
    if (!bar || !p) return;
    const float value = bar->value();
    const float S = ContentLength();
    const Engine::Vector2 V = ViewSize();
    const Engine::Vector3 o = originScrollViewLocalPos, pos = ScrollPos();
    // With S = 1000 and V.y = 400, value 0.5 puts the target 300 above the origin, or 300 to its
    // left in a horizontal list. The other coordinates keep their current values.
    Engine::Vector3 target = IsVertical() ? Engine::Vector3{pos.x, value * (S - V.y) + o.y, pos.z}
                                          : Engine::Vector3{o.x - value * (S - V.x), pos.y, pos.z};
    // The previous spring loses its callback before a new one begins, so a replaced move cannot
    // report that it finished.
    if (auto* old = scrollbarSP.get()) old->onFinished = nullptr;
    auto* sp = Engine::SpringPanel::Begin(p->gameObject(), target, 8.0f);
    scrollbarSP = sp;
    if (!sp) return;
    Engine::Ref<ScrollViewListBase> self(this);
    sp->onFinished = [self] {
        if (auto* s = self.get()) s->OnSpringPanelFinished_SB();
    };
}

void ScrollViewListBase::OnSpringPanelFinished_SB() {
    // Cleared before the bounds are restored, so any movement that follows on this spring cannot
    // lead back here.
    if (auto* sp = scrollbarSP.get()) sp->onFinished = nullptr;
    if (auto* sv = scrollView.get()) sv->RestrictWithinBounds(false);
}

void ScrollViewListBase::OnDragStarted_SB() {
    // Stopping first keeps at most one follower routine running, even if two drags start without a
    // finish between them.
    StopRoutine(taskUpdateScrollBar_);
    taskUpdateScrollBar_ = StartRoutine(DoUpdateScrollBar());
}

void ScrollViewListBase::OnDragFinished_SB() {
    StopRoutine(taskUpdateScrollBar_);
    taskUpdateScrollBar_ = {};
}

void ScrollViewListBase::OnStoppedMoving_SB() { OnDragFinished_SB(); }

// The per-frame routine ends with the drag, so during momentum the bar follows through this event
// instead.
void ScrollViewListBase::OnMomentumMove_SB() { UpdateScrollBar(false); }

// Never ends by itself; it runs until its handle is stopped. Waiting for the end of the frame lets
// the bar read the position after that frame's movement.
Engine::Routine ScrollViewListBase::DoUpdateScrollBar() {
    for (;;) {
        co_await WaitUtil::waitForEndOfFrame();
        UpdateScrollBar(false);
    }
}

namespace {
// Item y positions relative to the unscrolled view.
std::vector<float> ItemOffsets(const std::vector<Engine::Ref<ScrollViewItemBase>>& pool, float offset) {
    std::vector<float> ys;
    for (const auto& ref : pool)
        if (auto* item = ref.get()) ys.push_back(item->transform()->localPosition().y - offset);
    return ys;
}
}  // namespace

void ScrollViewListBase::OnClick_ScrollUp() {
    // Subtracting this offset adds the scrolled distance to each item's y, so 0 is the top slot of
    // the view and lower slots are negative.
    const float offset = originScrollViewLocalPos.y - ScrollPos().y;
    auto ys = ItemOffsets(GetVisibleItems(), offset);
    std::sort(ys.begin(), ys.end());
    // Searching the ascending list backwards finds the highest item that does not stick out above
    // the view.
    auto it = std::find_if(ys.rbegin(), ys.rend(), [](float y) { return y <= 0.0f; });
    if (it == ys.rend()) return;
    // Brings that item to the last full slot. With a clip of 500, items of 100 and the item at
    // -50, the move is -350 and the item lands at -400.
    Move(-(GetClipAreaSize() - static_cast<float>(GetItemSize()) + *it));
    if (auto* sv = scrollView.get()) sv->RestrictWithinBounds(true);
    UpdateScrollBar(true);
}

void ScrollViewListBase::OnClick_ScrollDn() {
    const float offset = originScrollViewLocalPos.y - ScrollPos().y;
    auto ys = ItemOffsets(GetVisibleItems(), offset);
    std::sort(ys.begin(), ys.end(), std::greater<float>());
    // The lowest y at which an item still fits whole: -400 for a clip of 500 and items of 100. The
    // descending list searched backwards yields the lowest item at or above it.
    const float limit = -(GetClipAreaSize() - static_cast<float>(GetItemSize()));
    auto it = std::find_if(ys.rbegin(), ys.rend(), [limit](float y) { return y >= limit; });
    if (it == ys.rend()) return;
    // Lifts that item to the top slot: one at -350 moves the view by 350, and the page continues
    // from it.
    Move(-*it);
    if (auto* sv = scrollView.get()) sv->RestrictWithinBounds(true);
    UpdateScrollBar(true);
}

// --- item effects ----------------------------------------------------------------------------

void ScrollViewListBase::StartAnimation() {
    if (!started_) return;
    StartScaleAnimation();
    StartDistanceAnimation();
}

void ScrollViewListBase::StartScaleAnimation() {
    if (!itemScaleAct) return;
    StopRoutine(doScaleAnimation_);
    doScaleAnimation_ = {};
    // The routine walks the item pool, so it starts only once the pool exists and this component
    // can run routines.
    if (itemList_ && isActiveAndEnabled()) doScaleAnimation_ = StartRoutine(DoScaleAnimation());
}

void ScrollViewListBase::StopScaleAnimation() {
    // With the flag off this returns without touching the routine, so stop the effect before
    // clearing the flag.
    if (!itemScaleAct) return;
    StopRoutine(doScaleAnimation_);
    doScaleAnimation_ = {};
}

void ScrollViewListBase::StartDistanceAnimation() {
    if (!itemDistanceAct) return;
    StopRoutine(doDistanceAnimation_);
    doDistanceAnimation_ = {};
    if (itemList_ && isActiveAndEnabled()) doDistanceAnimation_ = StartRoutine(DoDistanceAnimation());
}

void ScrollViewListBase::StopDistanceAnimation() {
    if (!itemDistanceAct) return;
    StopRoutine(doDistanceAnimation_);
    doDistanceAnimation_ = {};
}

Engine::Routine ScrollViewListBase::DoScaleAnimation() {
    for (;;) {
        const bool vertical = IsVertical();
        for (const auto& ref : GetVisibleItems()) {
            auto* item = ref.get();
            Engine::Transform* t = item ? item->GetScaleTarget() : nullptr;
            if (!t) continue;
            Engine::Vector3 w = t->position();
            // Distance is measured from the world origin along the scroll axis, not from
            // centerMark as the sideways effect does.
            const float d = std::fabs(vertical ? w.y : w.x);
            float scale = scaleFactor;
            if (d < distLimit) {
                // The boost falls off with the square of k. With distLimit 1, scaleMax 0.5 and
                // scaleFactor 1, an item at 0 gets 1.5, one at 0.5 gets 1.125, and one at 1 or
                // beyond gets 1.
                const float k = (distLimit - d) / distLimit;  // distLimit > d >= 0 here
                scale = (1.0f + scaleMax * k * k) * scaleFactor;
            }
            item->SetScale(scale);
        }
        co_await Engine::NextFrame{};
    }
}

Engine::Routine ScrollViewListBase::DoDistanceAnimation() {
    auto* cm = centerMark.get();
    auto* mm = maxDistanceMark.get();
    if (!cm || !mm) co_return;
    // Both marks are read once, so moving them takes effect only when the routine is started
    // again.
    const Engine::Vector3 c = cm->position();
    const float reach = std::fabs(c.x - mm->position().x);
    for (;;) {
        for (const auto& ref : GetVisibleItems()) {
            auto* item = ref.get();
            if (!item) continue;
            const float dx = item->transform()->position().x - c.x;
            // Marks on one spot: any distance is the full offset.
            float rate = reach > 0.0f ? std::min(std::fabs(dx) / reach, 1.0f) : (dx != 0.0f ? 1.0f : 0.0f);
            // With reach 2 and moveLimit 40, an item 1 left of the centre gets rate 0.5 and offset
            // -20. Beyond the reach the offset stays at the full limit.
            float offset = rate * item->moveLimit;
            if (dx < 0.0f) offset = -offset;
            item->MoveVisual(offset);
        }
        co_await Engine::NextFrame{};
    }
}

}  // namespace Tavix
