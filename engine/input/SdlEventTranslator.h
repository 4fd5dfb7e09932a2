#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/PointerEvent.h"

union SDL_Event;

namespace Engine {

// What one SDL event means to the game.
struct PlatformAction {
    // Redraw: the window's pixels were lost or its size changed.
    enum class Kind { Pointer, Key, Text, Quit, Pause, Resume, FocusGained, FocusLost, Redraw };
    Kind kind = Kind::Pointer;
    PointerEvent pointer;
    KeyEvent key;
    std::string text;
};

// Window size in SDL's window points and its drawable size in pixels (they differ on high-DPI).
// Pointer positions are relative to the drawing area (content, in pixels; a negative size
// means the whole window), which is narrower than the window when it has side bars.
struct WindowMetrics {
    int width = 1, height = 1;
    int pixelWidth = 1, pixelHeight = 1;
    int contentX = 0, contentY = 0;
    int contentWidth = -1, contentHeight = -1;
    int drawHeight() const { return contentHeight >= 0 ? contentHeight : pixelHeight; }
};

// Maps SDL events to actions. Mouse and touch become one pointer stream: the mouse events
// SDL makes from touches (SDL_TOUCH_MOUSEID) and the touches it makes from the mouse
// (SDL_MOUSE_TOUCHID) are dropped, so each action arrives once from its real source.
class SdlEventTranslator {
public:
    // Mostly one action or none; a press whose release happened where the window could not see
    // it is first ended as cancelled, so an event may answer two.
    std::vector<PlatformAction> Translate(const SDL_Event& e, const WindowMetrics& window);
    // Up events (cancelled) for every pointer held now; the held state is cleared.
    std::vector<PointerEvent> ReleaseAll(const WindowMetrics& window);
    int heldCount() const;

private:
    struct Finger {
        int64_t touch;
        int64_t finger;
        int index;
        Vector2 pixel;
    };
    int FingerIndex(int64_t touch, int64_t finger, bool create);
    static void Place(PointerEvent& p, Vector2 pixel, const WindowMetrics& w);
    std::optional<PlatformAction> TranslateOne(const SDL_Event& e, const WindowMetrics& w);
    // A cancelled Up for a held button, which is then no longer held.
    PlatformAction LostRelease(int button, const WindowMetrics& w);

    std::vector<Finger> fingers_;
    bool buttons_[3] = {false, false, false};
    Vector2 mousePixel_;
};

}  // namespace Engine
