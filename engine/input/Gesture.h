#pragma once
#include "engine/core/Vector2.h"

namespace Engine {

// Direction of a touch's movement from where it began.
enum class SwipeDirection { None, Left, Right, Up, Down, UpLeft, UpRight, DownLeft, DownRight, Other };

const char* SwipeDirectionName(SwipeDirection d);

enum class GestureType {
    TouchStart,  // the finger went down
    TouchDown,   // every frame while the finger stays down (its move report, with delta)
    TouchUp,     // the finger was lifted
    SimpleTap,   // lifted without moving past the tap slop
    DoubleTap,   // a second tap soon after and near the first, in place of its simple tap
};

struct Gesture {
    GestureType type = GestureType::TouchStart;
    int fingerIndex = 0;         // touch finger, or -1 for the mouse
    Vector2 position;            // screen pixels, bottom-left origin, y up
    Vector2 startPosition;       // where the touch began
    Vector2 deltaPosition;       // movement since the previous report of this touch
    SwipeDirection swipe = SwipeDirection::None;  // of position - startPosition
    float swipeLength = 0.0f;    // |position - startPosition|
    float actionTime = 0.0f;     // seconds since the touch began (unscaled)
    // A TouchUp made because the touch was taken away (focus loss, a release the window never
    // saw) rather than lifted: it carries no swipe and is no tap.
    bool cancelled = false;
};

struct GestureSettings {
    float tapSlop = 12.0f;           // pixels a tap may move; also the least movement with a direction
    float tapMaxTime = 1.0f;         // seconds a tap may last
    float doubleTapTime = 0.3f;      // seconds from the first tap's release to the second press
    float doubleTapSlop = 48.0f;     // pixels between the two taps
    float axisTolerance = 25.0f;     // degrees either side of an axis that count as that axis
    float diagonalTolerance = 15.0f; // degrees either side of a diagonal; what lies between is Other
};

}  // namespace Engine
