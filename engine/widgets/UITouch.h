#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"

namespace Engine {

// The UI camera's record of one pointer: a mouse button or a touch.
struct UITouch {
    int id = 0;
    Vector2 pos;          // current position, window pixels
    Vector2 lastPos;      // position before the last move
    Vector2 delta;        // last move
    Vector2 totalDelta;   // movement since the press
    Vector2 pressPos;
    bool pressed = false;      // held down now
    bool dragStarted = false;
    bool touchBegan = false;
    float pressTime = 0.0f;
    float clickTime = -1000.0f;
    Ref<GameObject> current;      // object under the pointer
    Ref<GameObject> pressedHit;   // widget hit by the press (empty: none)
    Ref<GameObject> pressTarget;  // where press events go (the hit, or the fall-through receiver)
    Ref<GameObject> dragged;
    Ref<GameObject> lastClicked;
};

}  // namespace Engine
