#pragma once
#include <string>

#include "engine/core/Vector2.h"
#include "engine/widgets/UIEventHandler.h"

namespace Engine {

// One input change, as the platform layer hands it to the UI camera. Positions are window
// pixels with the origin at the top-left corner.
struct UIInputEvent {
    enum class Type { PointerDown, PointerUp, PointerMove, Scroll, Key, Text, Submit };
    enum class Source { Mouse, Touch };

    Type type = Type::PointerMove;
    Source source = Source::Mouse;
    // Mouse: button 0 left, 1 right, 2 middle. Touch: the finger's id (0, 1, ...).
    int pointerId = 0;
    Vector2 position;
    float scroll = 0.0f;
    KeyCode key = 0;
    std::string text;
    // Set for events the platform synthesised from the other source (a mouse event made from
    // a touch, or a touch made from the mouse); they are dropped so each action arrives once.
    bool emulated = false;

    static UIInputEvent Down(Source s, int id, Vector2 p) { return {Type::PointerDown, s, id, p, 0, 0, {}, false}; }
    static UIInputEvent Up(Source s, int id, Vector2 p) { return {Type::PointerUp, s, id, p, 0, 0, {}, false}; }
    static UIInputEvent Move(Source s, int id, Vector2 p) { return {Type::PointerMove, s, id, p, 0, 0, {}, false}; }
};

}  // namespace Engine
