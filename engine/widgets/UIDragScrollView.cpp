/*
 * Passes press, drag and scroll notifications on to the scroll view while that is active and
 * enabled.
 */
#include "engine/widgets/UIDragScrollView.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/UIScrollView.h"
#include "engine/widgets/UIWidget.h"

namespace Engine {

void UIDragScrollView::Awake() {
    // Hit tests only pick widgets with this flag.
    if (auto* w = GetComponent<UIWidget>()) w->raycastTarget = true;
}

UIScrollView* UIDragScrollView::Find() {
    // A view set beforehand wins; a failed search is repeated on the next call.
    if (!scrollView) scrollView = gameObject()->GetComponentInParent<UIScrollView>();
    return scrollView.get();
}

void UIDragScrollView::OnPress(bool pressed) {
    if (auto* sv = Find(); sv && sv->isActiveAndEnabled()) sv->Press(pressed);
}

void UIDragScrollView::OnDrag(Vector2 /*delta*/) {
    if (auto* sv = Find(); sv && sv->isActiveAndEnabled()) sv->Drag();
}

void UIDragScrollView::OnScroll(float delta) {
    if (auto* sv = Find(); sv && sv->isActiveAndEnabled()) sv->Scroll(delta);
}

}  // namespace Engine
