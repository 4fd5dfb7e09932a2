/*
 * Declares a colour tween whose two ends can be given directly or captured from the widget.
 */
#pragma once
#include "engine/core/Color.h"
#include "engine/widgets/UITweener.h"

namespace Engine {

// Tweens the colour of the widget on its object.
class TweenColor : public UITweener {
public:
    Color from = Color::white();
    Color to = Color::white();

    Color value() const;
    void value(Color c);

    static TweenColor* Begin(GameObject* go, float duration, Color color, float delay = 0.0f);
    // Captures the colour the widget has now, or white when the object has no widget.
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace Engine
