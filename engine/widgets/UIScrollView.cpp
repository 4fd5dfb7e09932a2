/*
 * Moves panel content by drag, wheel and momentum, and pulls it back when it leaves the clip
 * region. Press records the touch that owns the drag, Drag moves the content and builds momentum,
 * and Scroll only adds momentum. LateUpdate spends that momentum after the release, then waits for
 * any spring before it reports onStoppedMoving. Pointer offsets and momentum are world-space
 * vectors, while bounds and clip corrections are local to the scroll view.
 */
#include "engine/widgets/UIScrollView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/widgets/SpringPanel.h"
#include "engine/widgets/UICamera.h"
#include "engine/widgets/UIPanel.h"

namespace Engine {
namespace {
// Distance a released drag glides, as a multiple of the momentum it left.
constexpr float kGlide = 7.0f;
constexpr float kSpringStrength = 8.0f;
}  // namespace

UIPanel* UIScrollView::panel() const { return GetComponent<UIPanel>(); }

bool UIScrollView::canMoveHorizontally() const {
    return movement == Movement::Horizontal || movement == Movement::Unrestricted ||
           (movement == Movement::Custom && customMovement.x != 0.0f);
}

bool UIScrollView::canMoveVertically() const {
    return movement == Movement::Vertical || movement == Movement::Unrestricted ||
           (movement == Movement::Custom && customMovement.y != 0.0f);
}

Bounds UIScrollView::bounds() {
    Transform* self = transform();
    bool any = false;
    Bounds b;
    for (UIWidget* w : gameObject()->GetComponentsInChildren<UIWidget>(false)) {
        if (!w->enabled()) continue;
        for (auto& c : w->worldCorners()) {
            Vector3 p = self->InverseTransformPoint(c);
            p.z = 0;
            if (!any) {
                // Starting at the first corner keeps the local origin from being pulled in. With
                // no enabled widget the default Bounds is returned.
                b = Bounds(p, {});
                any = true;
            } else {
                b.Encapsulate(p);
            }
        }
    }
    return b;
}

bool UIScrollView::shouldMove() {
    if (!disableDragIfFits) return true;
    UIPanel* p = panel();
    if (!p) return true;
    Vector4 clip = p->finalClipRegion();
    Vector2 soft = p->hasClipping() ? p->clipSoftness() : Vector2{};
    Bounds b = bounds();
    Vector3 size = b.size();
    constexpr float eps = 0.001f;
    // The softness border is taken off both sides: a 400 wide clip with softness 10 leaves 380.
    // The eps keeps content that just fits from counting as larger through rounding.
    if (canMoveHorizontally() && size.x > clip.z - soft.x * 2.0f + eps) return true;
    if (canMoveVertically() && size.y > clip.w - soft.y * 2.0f + eps) return true;
    return false;
}

Vector3 UIScrollView::MaskAxes(Vector3 v) const {
    Transform* t = transform();
    Vector3 l = t->InverseTransformDirection(v);
    if (movement == Movement::Custom) {
        // Custom movement scales as well as masks: a factor of 0.5 moves the content at half speed
        // on that axis.
        l.x *= customMovement.x;
        l.y *= customMovement.y;
    } else {
        if (!canMoveHorizontally()) l.x = 0;
        if (!canMoveVertically()) l.y = 0;
    }
    l.z = 0;
    return t->TransformDirection(l);
}

void UIScrollView::MoveRelative(Vector3 relative) {
    Transform* t = transform();
    t->localPosition(t->localPosition() + relative);
    if (UIPanel* p = panel()) {
        Vector2 co = p->clipOffset();
        p->clipOffset({co.x - relative.x, co.y - relative.y});
    }
}

void UIScrollView::MoveAbsolute(Vector3 absolute) {
    Transform* t = transform();
    Vector3 a = t->InverseTransformPoint(absolute);
    Vector3 b = t->InverseTransformPoint({0, 0, 0});
    // Subtracting the transformed origin cancels the object's own position and leaves only the
    // offset as a local vector.
    MoveRelative(a - b);
}

void UIScrollView::DisableSpring() { SpringPanel::Stop(gameObject()); }

bool UIScrollView::RestrictWithinBounds(bool instant, bool horizontal, bool vertical) {
    UIPanel* p = panel();
    if (!p) return false;
    Bounds b = bounds();
    Vector3 c = p->CalculateConstrainOffset({b.min().x, b.min().y}, {b.max().x, b.max().y}, contentPivot);
    if (!horizontal || !canMoveHorizontally()) c.x = 0;
    if (!vertical || !canMoveVertically()) c.y = 0;
    // This compares a squared length, so a correction of 0.3 units (0.09) is ignored and one of
    // 0.4 (0.16) is applied. Callers take true to mean that a correction was made or a spring
    // begun.
    if (c.sqrMagnitude() <= 0.1f) return false;
    if (!instant && dragEffect == DragEffect::MomentumAndSpring) {
        Vector3 pos = transform()->localPosition() + c;
        pos.x = std::round(pos.x);
        pos.y = std::round(pos.y);
        SpringPanel::Begin(gameObject(), pos, kSpringStrength);
        // Lets LateUpdate report the stop once the spring ends, even if no momentum was left.
        moving_ = true;
    } else {
        MoveRelative(c);
        // Only the corrected axis loses its momentum, so content stopped at a side edge can go on
        // gliding vertically.
        if (std::fabs(c.x) > 0.01f) momentum_.x = 0;
        if (std::fabs(c.y) > 0.01f) momentum_.y = 0;
        scroll_ = 0;
    }
    return true;
}

void UIScrollView::ResetPosition() {
    UIPanel* p = panel();
    if (!p) return;
    DisableSpring();
    momentum_ = {};
    scroll_ = 0;
    Bounds b = bounds();
    Vector4 r = p->finalClipRegion();
    Vector2 soft = p->hasClipping() ? p->clipSoftness() : Vector2{};
    Vector2 po = UIWidget::PivotOffset(contentPivot);
    // The clip region holds its centre in x and y and its size in z and w. With centre 0, width
    // 400 and softness 10, pivot 0 gives -190 and pivot 1 gives 190. The same fraction of the
    // content's bounds is then moved onto that point.
    float vx = r.x - r.z * 0.5f + soft.x + (r.z - soft.x * 2.0f) * po.x;
    float vy = r.y - r.w * 0.5f + soft.y + (r.w - soft.y * 2.0f) * po.y;
    float cx = b.min().x + b.size().x * po.x, cy = b.min().y + b.size().y * po.y;
    Vector3 off{canMoveHorizontally() ? vx - cx : 0.0f, canMoveVertically() ? vy - cy : 0.0f, 0.0f};
    if (off.sqrMagnitude() > 0.0f) MoveRelative(off);
}

Vector3 UIScrollView::PointerWorld() const {
    Vector2 px = UICamera::currentTouch ? UICamera::currentTouch->pos : UICamera::lastEventPosition;
    if (UICamera* cam = UICamera::FindCameraForLayer(gameObject()->layer())) return cam->ScreenToWorld(px);
    return {px.x, -px.y, 0.0f};
}

void UIScrollView::Press(bool pressed) {
    if (pressed) {
        if (pressed_) return;  // a second finger does not take over
        if (disableDragIfFits && !shouldMove()) return;
        dragId_ = UICamera::currentTouchID;
        // A new press catches moving content: leftover momentum and a running spring would
        // otherwise keep pulling it away from the pointer.
        momentum_ = {};
        scroll_ = 0;
        DisableSpring();
        lastPos_ = PointerWorld();
        pressed_ = true;
        dragStarted_ = false;
        return;
    }
    // Only the touch that began the press can end it.
    if (!pressed_ || UICamera::currentTouchID != dragId_) return;
    pressed_ = false;
    // Only MomentumAndSpring starts a spring here; the other effects correct the position at once.
    if (restrictWithinPanel && panel() && panel()->hasClipRegion())
        RestrictWithinBounds(dragEffect == DragEffect::None, canMoveHorizontally(), canMoveVertically());
    if (dragStarted_) {
        dragStarted_ = false;
        moving_ = true;
        onDragFinished();
    }
}

void UIScrollView::Drag() {
    if (!pressed_ || UICamera::currentTouchID != dragId_) return;
    if (!dragStarted_) {
        dragStarted_ = true;
        onDragStarted();
        // Start from here so the jump past the drag threshold is not applied at once.
        lastPos_ = PointerWorld();
        return;
    }
    Vector3 cur = PointerWorld();
    Vector3 offset = MaskAxes(cur - lastPos_);
    lastPos_ = cur;
    // Each drag event adds 67% of the scaled offset: with momentumAmount 35, an offset of 10 adds
    // 10 * 0.35 * 0.67, about 2.3. Without a drag effect nothing is left to glide on release.
    if (dragEffect == DragEffect::None)
        momentum_ = {};
    else
        momentum_ = Vector3::Lerp(momentum_, momentum_ + offset * (0.01f * momentumAmount), 0.67f);
    if (iOSDragEmulation && dragEffect == DragEffect::MomentumAndSpring && panel()) {
        Bounds b = bounds();
        Vector3 c = panel()->CalculateConstrainOffset({b.min().x, b.min().y}, {b.max().x, b.max().y}, contentPivot);
        if (!canMoveHorizontally()) c.x = 0;
        if (!canMoveVertically()) c.y = 0;
        // More than one unit past the bounds, both the movement and the built-up momentum are
        // halved, so the content drags heavily and leaves with less speed.
        if (c.magnitude() > 1.0f) {
            MoveAbsolute(offset * 0.5f);
            momentum_ *= 0.5f;
        } else {
            MoveAbsolute(offset);
        }
    } else {
        MoveAbsolute(offset);
    }
    // Without the spring effect the content is held at its bounds on each drag step instead of
    // being pulled back after the release.
    if (restrictWithinPanel && panel() && panel()->hasClipRegion() && dragEffect != DragEffect::MomentumAndSpring)
        RestrictWithinBounds(true, canMoveHorizontally(), canMoveVertically());
}

void UIScrollView::Scroll(float delta) {
    if (!shouldMove() || delta == 0.0f) return;
    DisableSpring();
    float amount = delta * scrollWheelFactor * 40.0f;
    // When both axes are allowed the wheel moves the vertical one. A delta of 1 with the default
    // factor gives an amount of 10.
    Vector3 push = canMoveVertically() ? Vector3{0, -amount, 0} : Vector3{amount, 0, 0};
    momentum_ += MaskAxes(transform()->TransformDirection(push));
    moving_ = true;
}

void UIScrollView::LateUpdate() {
    float dt = Time::unscaledDeltaTime();
    // Exponential decay makes the result independent of frame rate: two frames of dt keep as much
    // as one frame of twice the length.
    float keep = std::exp(-dampenStrength * dt);
    if (pressed_) {
        momentum_ *= keep;  // holding still kills the momentum
        return;
    }
    if (momentum_.sqrMagnitude() > 1e-8f) {
        // Each frame moves by kGlide times the momentum lost in it, so an undisturbed glide
        // approaches kGlide times the starting momentum: 10 carries the content about 70 units.
        Vector3 offset = momentum_ * (kGlide * (1.0f - keep));
        momentum_ *= keep;
        MoveAbsolute(offset);
        if (restrictWithinPanel && panel() && panel()->hasClipRegion()) {
            // A correction ends the glide; otherwise the remaining momentum would push against the
            // spring or the edge.
            if (RestrictWithinBounds(dragEffect != DragEffect::MomentumAndSpring, canMoveHorizontally(), canMoveVertically()))
                momentum_ = {};
        }
        onMomentumMove();
        return;
    }
    if (moving_) {
        momentum_ = {};
        auto* sp = GetComponent<SpringPanel>();
        // A spring still running counts as motion, so the stop notification waits for it.
        if (sp && sp->enabled()) return;
        // Cleared before the callbacks, so one that starts a new scroll can set it again.
        moving_ = false;
        onStoppedMoving();
    }
}

}  // namespace Engine
