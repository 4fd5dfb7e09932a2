#pragma once
#include "engine/widgets/UIProgressBar.h"

namespace Engine {

// A progress bar the pointer can set: pressing or dragging on its background or foreground
// moves the value to the pointer.
class UISlider : public UIProgressBar {
public:
    void Start() override;

protected:
    virtual void OnPressArea(bool pressed);
    virtual void OnDragArea();
};

}  // namespace Engine
