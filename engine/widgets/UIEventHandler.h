#pragma once
#include <string>

#include "engine/core/Vector2.h"

namespace Engine {

class GameObject;

// Key codes as the platform layer reports them (SDL key codes; Escape is the back key).
using KeyCode = int;

// Pointer, key and text notifications that the UI camera delivers to every enabled component
// of the target object that implements this interface. Drag deltas are in screen pixels.
class UIEventHandler {
public:
    virtual ~UIEventHandler() = default;
    virtual void OnPress(bool /*pressed*/) {}
    virtual void OnClick() {}
    virtual void OnDoubleClick() {}
    virtual void OnSelect(bool /*selected*/) {}
    virtual void OnHover(bool /*over*/) {}
    virtual void OnDragStart() {}
    virtual void OnDrag(Vector2 /*delta*/) {}
    virtual void OnDragOver(GameObject* /*dragged*/) {}
    virtual void OnDragOut(GameObject* /*dragged*/) {}
    virtual void OnDragEnd() {}
    virtual void OnDrop(GameObject* /*dropped*/) {}
    virtual void OnScroll(float /*delta*/) {}
    virtual void OnKey(KeyCode /*key*/) {}
    virtual void OnInput(const std::string& /*text*/) {}
    virtual void OnSubmit() {}
    virtual void OnTooltip(bool /*show*/) {}
};

}  // namespace Engine
