#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/widgets/EventDelegate.h"
#include "engine/widgets/UIEventHandler.h"

namespace Engine {

class UIWidget;
class UIBasicSprite;

// A bar showing a value from 0 to 1: the foreground widget is filled (a filled sprite) or cut
// (its draw region) to the value along the fill direction; an optional thumb follows the end.
class UIProgressBar : public Component, public UIEventHandler {
public:
    enum class FillDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Ref<UIWidget> foregroundWidget;
    Ref<UIWidget> backgroundWidget;
    Ref<Transform> thumb;
    FillDirection fillDirection = FillDirection::LeftToRight;
    // 0: continuous; otherwise the value snaps to this many steps.
    int numberOfSteps = 0;
    std::vector<EventDelegate> onChange;
    // After the pointer let go of the bar (sliders and scroll bars).
    std::function<void()> onDragFinished;

    static UIProgressBar* current;

    float value() const;
    void value(float v);
    // Alpha of the foreground and background together.
    float alpha() const;
    void alpha(float a);

    bool isHorizontal() const {
        return fillDirection == FillDirection::LeftToRight || fillDirection == FillDirection::RightToLeft;
    }
    bool isInverted() const {
        return fillDirection == FillDirection::RightToLeft || fillDirection == FillDirection::TopToBottom;
    }

    // Shows the current value on the widgets now.
    virtual void ForceUpdate();
    // Value under a window position, on the background (or foreground) widget's axis.
    float ScreenToValue(Vector2 screenPos) const;

    void Start() override;

protected:
    virtual void OnValueChanged() {}
    void SetThumbPosition(Vector3 worldPos);

    float rawValue_ = 1.0f;
    bool started_ = false;
};

}  // namespace Engine
