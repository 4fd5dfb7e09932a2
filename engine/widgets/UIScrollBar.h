#pragma once
#include "engine/widgets/UIProgressBar.h"

namespace Engine {

// A bar whose foreground is a thumb of `barSize` (a fraction of the bar) placed by the value.
// Pressing the background jumps the thumb there; dragging the thumb moves it with the pointer.
class UIScrollBar : public UIProgressBar {
public:
    float barSize() const { return barSize_; }
    void barSize(float s);

    void ForceUpdate() override;
    void Start() override;

private:
    void OnPressBackground(bool pressed);
    void OnDragBackground();
    void OnPressForeground(bool pressed);
    void OnDragForeground();

    float barSize_ = 1.0f;
    float grabOffset_ = 0.0f;
};

}  // namespace Engine
