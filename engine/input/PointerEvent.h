#pragma once
#include <string>

#include "engine/core/Vector2.h"

namespace Engine {

// One pointer change. Mouse and touch arrive as one stream: a real mouse button or a real
// finger, never the copy the platform makes of the other.
struct PointerEvent {
    enum class Type { Down, Move, Up, Scroll };
    enum class Source { Mouse, Touch };

    Type type = Type::Move;
    Source source = Source::Mouse;
    // Mouse: button 0 left, 1 right, 2 middle (moves carry 0). Touch: finger 0, 1, ... in the
    // order the fingers went down, the lowest free number first.
    int id = 0;
    // Screen pixels from the bottom-left corner, y upward: what cameras take.
    Vector2 position;
    // Window pixels from the top-left corner, y downward: what the UI camera takes.
    Vector2 pixel;
    float scroll = 0.0f;   // wheel steps, positive away from the user
    bool pressed = false;  // mouse moves: the left button is held
    bool cancelled = false;  // an Up made because the window lost focus: not a tap or click
};

// A key press or release; key is SDL's key code.
struct KeyEvent {
    int key = 0;
    bool down = true;
    bool repeat = false;
};

}  // namespace Engine
