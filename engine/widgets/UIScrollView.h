#pragma once
#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/widgets/UICallbackList.h"
#include "engine/widgets/UIWidget.h"

namespace Engine {

class UIPanel;

// Scrolls the content of a clipped panel on the same object: drags move it (through
// UIDragScrollView on the content), a release leaves momentum that dies away, and content
// dragged past its bounds springs back. Moving shifts the object and the clip offset the other
// way, so the clip region stays put on screen while the content moves.
class UIScrollView : public Component {
public:
    enum class Movement { Horizontal = 0, Vertical = 1, Unrestricted = 2, Custom = 3 };
    enum class DragEffect { None = 0, Momentum = 1, MomentumAndSpring = 2 };

    Movement movement = Movement::Horizontal;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    // Keep the content within the panel's clip region.
    bool restrictWithinPanel = true;
    // Don't drag when the content fits inside the clip region.
    bool disableDragIfFits = false;
    // Content dragged past its bounds follows the pointer at half speed.
    bool iOSDragEmulation = true;
    float scrollWheelFactor = 0.25f;
    float momentumAmount = 35.0f;
    float dampenStrength = 9.0f;
    // Allowed axes for Custom movement.
    Vector2 customMovement{1, 0};
    // Where content smaller than the view lines up.
    UIWidget::Pivot contentPivot = UIWidget::Pivot::TopLeft;

    // Notifications: a drag started or finished, each step of momentum after a release, and
    // the end of all motion (momentum and spring).
    UICallbackList<> onDragStarted;
    UICallbackList<> onDragFinished;
    UICallbackList<> onMomentumMove;
    UICallbackList<> onStoppedMoving;

    UIPanel* panel() const;
    bool isDragging() const { return pressed_ && dragStarted_; }
    Vector3 currentMomentum() const { return momentum_; }
    void currentMomentum(Vector3 m) { momentum_ = m; }

    bool canMoveHorizontally() const;
    bool canMoveVertically() const;
    // Content bounds in the scroll view's local space (every active widget under it).
    Bounds bounds();
    // Whether dragging may move the content on at least one axis now.
    bool shouldMove();

    // Moves the content by a local offset (the clip offset moves the other way).
    void MoveRelative(Vector3 relative);
    // Moves the content by a world-space offset.
    void MoveAbsolute(Vector3 absolute);
    // Brings the content back inside the clip region: at once, or with a spring.
    bool RestrictWithinBounds(bool instant, bool horizontal = true, bool vertical = true);
    // Stops a running spring.
    void DisableSpring();
    // Puts the content at its pivot position within the clip region.
    void ResetPosition();

    // Input from the content (UIDragScrollView forwards them).
    void Press(bool pressed);
    void Drag();
    void Scroll(float delta);

    void LateUpdate() override;

private:
    Vector3 PointerWorld() const;
    Vector3 MaskAxes(Vector3 v) const;

    bool pressed_ = false;
    bool dragStarted_ = false;
    bool moving_ = false;
    int dragId_ = -100;
    Vector3 lastPos_;
    Vector3 momentum_;
    float scroll_ = 0.0f;
};

}  // namespace Engine
