/*
 * Keeps a short row or column of children covering a scroll view that can be much longer. Start
 * sorts the children, which also finds the panel and scroll view and gives each child its first
 * slot, then runs WrapContent once and hooks it to the panel's clip movement. From then on each
 * clip move compares the children with the panel's centre and shifts those too far away by the
 * full covered stretch. children_, horizontal_ and itemSize are shared by all steps, so sorting
 * must come before wrapping.
 */
#include "engine/widgets/UIWrapContent.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/UICamera.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIScrollView.h"

namespace Engine {
namespace {
int RoundToInt(float v) { return static_cast<int>(std::lround(v)); }
}  // namespace

void UIWrapContent::Start() {
    SortBasedOnScrollMovement();
    WrapContent();
    if (UIPanel* p = panel_.get()) {
        Ref<UIWrapContent> self(this);
        clipHook_ = p->onClipMove.Add([self](UIPanel*) {
            // The hook stays registered while the component is disabled, so the enabled state is
            // tested on each call.
            if (auto* w = self.get(); w && w->isActiveAndEnabled()) w->WrapContent();
        });
    }
    // Cleared only after the first WrapContent, which relies on it to report children that did not
    // move.
    firstTime_ = false;
}

void UIWrapContent::OnDestroy() {
    if (UIPanel* p = panel_.get(); p && clipHook_) p->onClipMove.Remove(clipHook_);
    clipHook_ = 0;
}

bool UIWrapContent::CacheScrollView() {
    UIPanel* p = gameObject()->GetComponentInParent<UIPanel>();
    panel_ = p;
    scroll_ = p ? p->GetComponent<UIScrollView>() : nullptr;
    // Any movement other than horizontal or vertical also ends in false, but with panel_ and
    // scroll_ already set. The sort methods then leave children_ untouched; if it is still empty,
    // WrapContent returns early.
    if (!scroll_) return false;
    horizontal_ = scroll_->movement == UIScrollView::Movement::Horizontal;
    if (scroll_->movement == UIScrollView::Movement::Vertical) horizontal_ = false;
    return scroll_->movement == UIScrollView::Movement::Horizontal ||
           scroll_->movement == UIScrollView::Movement::Vertical;
}

void UIWrapContent::SortAlphabetically() {
    if (!CacheScrollView()) return;
    children_.clear();
    for (Transform* t : transform()->children())
        if (!hideInactive || t->gameObject()->activeInHierarchy()) children_.push_back(t);
    std::stable_sort(children_.begin(), children_.end(),
                     [](Transform* a, Transform* b) { return a->gameObject()->name() < b->gameObject()->name(); });
    ResetChildPositions();
}

void UIWrapContent::SortBasedOnScrollMovement() {
    if (!CacheScrollView()) return;
    children_.clear();
    for (Transform* t : transform()->children())
        if (!hideInactive || t->gameObject()->activeInHierarchy()) children_.push_back(t);
    // Slot 0 is leftmost or topmost, so x sorts ascending and y descending. The stable sort keeps
    // children at equal positions in their existing order.
    if (horizontal_)
        std::stable_sort(children_.begin(), children_.end(),
                         [](Transform* a, Transform* b) { return a->localPosition().x < b->localPosition().x; });
    else
        std::stable_sort(children_.begin(), children_.end(),
                         [](Transform* a, Transform* b) { return a->localPosition().y > b->localPosition().y; });
    ResetChildPositions();
}

void UIWrapContent::ResetChildPositions() {
    float s = static_cast<float>(itemSize);
    for (size_t i = 0; i < children_.size(); ++i) {
        Transform* t = children_[i];
        float k = static_cast<float>(i);
        // With itemSize 100, three children land at x = 0, 100, 200 or at y = 0, -100, -200. The
        // other axis and z are reset to zero.
        t->localPosition(horizontal_ ? Vector3{k * s, 0, 0} : Vector3{0, -k * s, 0});
        UpdateItem(t, static_cast<int>(i));
    }
}

void UIWrapContent::UpdateItem(Transform* item, int index) {
    if (!onInitializeItem || itemSize == 0) return;
    float s = static_cast<float>(itemSize);
    int slot = horizontal_ ? RoundToInt(item->localPosition().x / s) : RoundToInt(item->localPosition().y / s);
    // Calling a copy keeps the running function alive even if the handler replaces
    // onInitializeItem.
    auto cb = onInitializeItem;
    cb(item->gameObject(), index, slot);
}

void UIWrapContent::WrapContent() {
    UIPanel* p = panel_.get();
    UIScrollView* sv = scroll_.get();
    if (!p || !sv || itemSize <= 0 || children_.empty()) return;
    // Children destroyed elsewhere leave the list.
    std::erase_if(children_, [](Transform* t) { return !t || t->isDestroyed(); });
    float s = static_cast<float>(itemSize);
    // Half the covered stretch, counted after destroyed children are gone: five children of size
    // 100 give 250.
    float extents = s * static_cast<float>(children_.size()) * 0.5f;
    auto corners = p->worldCorners();
    // Brings the panel's corners into the space of the children's localPosition, so both can be
    // compared directly.
    for (auto& c : corners) c = transform()->InverseTransformPoint(c);
    Vector3 center = Vector3::Lerp(corners[0], corners[2], 0.5f);
    bool limited = minIndex != maxIndex;
    bool allWithinRange = true;
    float ext2 = extents * 2.0f;

    for (size_t i = 0; i < children_.size(); ++i) {
        Transform* t = children_[i];
        Vector3 pos = t->localPosition();
        float axis = horizontal_ ? pos.x : pos.y;
        float c = horizontal_ ? center.x : center.y;
        float distance = axis - c;
        bool moved = false;
        if (distance < -extents || distance > extents) {
            // With extents 250 and the centre at x = 260, a child at 0 is 260 behind, so it moves
            // to 500 and reports slot 5. A child shifts at most once per call.
            float shifted = axis + (distance < -extents ? ext2 : -ext2);
            int slot = RoundToInt(shifted / s);
            // Both bounds are inclusive. Vertical slots run downward from 0, so ten rows need
            // minIndex -9 and maxIndex 0.
            if (!limited || (minIndex <= slot && slot <= maxIndex)) {
                if (horizontal_)
                    pos.x = shifted;
                else
                    pos.y = shifted;
                t->localPosition(pos);
                UpdateItem(t, static_cast<int>(i));
                moved = true;
            } else {
                allWithinRange = false;
            }
        }
        if (!moved && firstTime_) UpdateItem(t, static_cast<int>(i));
        if (cullContent) {
            // One item of margin on both sides: corners at -200 and 200 with size 100 keep
            // children strictly between -300 and 300 active.
            float lo = horizontal_ ? corners[0].x - s : corners[0].y - s;
            float hi = horizontal_ ? corners[2].x + s : corners[2].y + s;
            float v = horizontal_ ? t->localPosition().x : t->localPosition().y;
            bool visible = v > lo && v < hi;
            GameObject* go = t->gameObject();
            // A pressed child keeps its active state until a later call finds it released.
            if (!UICamera::IsPressed(go) && go->activeSelf() != visible) go->SetActive(visible);
        }
    }
    // Turned on as soon as one child was refused a slot outside the limits, and off again once no
    // child is refused.
    sv->restrictWithinPanel = !allWithinRange;
}

}  // namespace Engine
