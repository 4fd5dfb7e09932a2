#pragma once

namespace Engine {

// Size of the window's drawable area in pixels. Set by the display each frame; tests may set it.
// Screen points are pixels with the origin at the bottom-left corner and y upward
// (input code flips SDL's y before it asks the cameras).
class Screen final {
public:
    Screen() = delete;
    static int width();
    static int height();
    static void SetSize(int width, int height);
};

}  // namespace Engine
