/*
 * Keeps a drag-finished hook on the parent scroll view while enabled. When a drag ends, Recenter
 * picks the nearest active child and hands it to CenterOn, which starts a spring that moves the
 * panel, not the child. Both go through Cache first and do nothing without a scroll view or panel.
 */
#include "engine/widgets/UICenterOnChild.h"

#include "engine/widgets/SpringPanel.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIScrollView.h"

namespace Engine {

bool UICenterOnChild::Cache() {
    if (!scroll_) scroll_ = gameObject()->GetComponentInParent<UIScrollView>();
    return static_cast<bool>(scroll_);
}

void UICenterOnChild::OnEnable() {
    if (!Cache()) return;
    // The hook holds a Ref and checks it on each call, since the scroll view may still fire after
    // this component is gone.
    Ref<UICenterOnChild> self(this);
    if (!dragHook_)
        dragHook_ = scroll_->onDragFinished.Add([self] {
            if (auto* c = self.get(); c && c->isActiveAndEnabled()) c->Recenter();
        });
}

void UICenterOnChild::OnDisable() {
    if (UIScrollView* sv = scroll_.get(); sv && dragHook_) sv->onDragFinished.Remove(dragHook_);
    dragHook_ = 0;
}

void UICenterOnChild::Recenter() {
    if (!Cache()) return;
    UIPanel* p = scroll_->panel();
    if (!p) return;
    auto corners = p->worldCorners();
    Vector3 center = Vector3::Lerp(corners[0], corners[2], 0.5f);
    Transform* best = nullptr;
    float bestDist = 0;
    for (Transform* t : transform()->children()) {
        if (!t->gameObject()->activeInHierarchy()) continue;
        // Squared distance is enough for comparing; on a tie the earlier child stays.
        float d = (t->position() - center).sqrMagnitude();
        if (!best || d < bestDist) {
            best = t;
            bestDist = d;
        }
    }
    if (best) CenterOn(best);
}

void UICenterOnChild::CenterOn(Transform* target) {
    if (!target || !Cache()) return;
    UIPanel* p = scroll_->panel();
    if (!p) return;
    Transform* pt = p->transform();
    auto corners = p->worldCorners();
    Vector3 center = Vector3::Lerp(corners[0], corners[2], 0.5f);
    // In panel space: a child at x 300 with the centre at 100 gives 200, so the panel springs 200
    // to the left.
    Vector3 offset = pt->InverseTransformPoint(target->position()) - pt->InverseTransformPoint(center);
    if (!scroll_->canMoveHorizontally()) offset.x = 0;
    if (!scroll_->canMoveVertically()) offset.y = 0;
    offset.z = 0;
    scroll_->currentMomentum({});
    auto* sp = SpringPanel::Begin(p->gameObject(), pt->localPosition() - offset, springStrength);
    if (sp) sp->onFinished = onFinished;
    centered_ = target->gameObject();
    if (onCenter) {
        // A copy, so the callback may replace or clear onCenter while it runs.
        auto cb = onCenter;
        cb(target->gameObject());
    }
}

}  // namespace Engine
