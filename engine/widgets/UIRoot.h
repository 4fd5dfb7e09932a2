#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace Engine {

// Top of a UI tree. Panels live under it; the canvas is `manualWidth` units wide and as tall
// as the window's aspect makes it.
class UIRoot : public Component {
public:
    float manualWidth = 1080.0f;
    // Canvas size in units for the current window (the UI camera's view when there is one).
    Vector2 activeSize() const;
    int activeHeight() const;
};

}  // namespace Engine
