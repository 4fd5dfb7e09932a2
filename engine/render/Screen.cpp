#include "engine/render/Screen.h"

#include <algorithm>

namespace Engine {
namespace {
// The platform's window size: one window per process.
int g_width = 540;
int g_height = 960;
}  // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }
void Screen::SetSize(int width, int height) {
    g_width = std::max(0, width);
    g_height = std::max(0, height);
}

}  // namespace Engine
