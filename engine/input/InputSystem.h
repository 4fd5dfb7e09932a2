#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/CallbackList.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/PointerEvent.h"
#include "engine/input/SdlEventTranslator.h"

union SDL_Event;

namespace Engine {

class World;

// The world's input: pumps SDL's events at the start of every frame while a window exists,
// and hands them on in arrival order: pointers to the pointer listeners (the UI camera) and the
// gesture recogniser, keys to the key listeners (Escape and Android's back key also to the back
// listeners), window close to World::Quit, going to and from the background to
// World::SetPaused, focus to World::SetFocused. Tests inject events in place of SDL; injected
// events are handled in the next frame's input phase, as real ones would be.
class InputSystem {
public:
    explicit InputSystem(World& world);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The current world's input, made on first use and kept until the world is torn down.
    // It sends pointer and key events to the UI camera. Throws std::logic_error without a world.
    static InputSystem& Get();
    // The current world's input when it has been made and not torn down; null otherwise. Makes
    // nothing: what lets go of its listeners as the world goes asks this instead of Get().
    static InputSystem* Find();

    GestureRecognizer& gestures() { return gestures_; }

    int AddPointerListener(std::function<void(const PointerEvent&)> fn) { return pointer_.Add(std::move(fn)); }
    void RemovePointerListener(int id) { pointer_.Remove(id); }
    int AddKeyListener(std::function<void(const KeyEvent&)> fn) { return key_.Add(std::move(fn)); }
    void RemoveKeyListener(int id) { key_.Remove(id); }
    int AddTextListener(std::function<void(const std::string&)> fn) { return text_.Add(std::move(fn)); }
    void RemoveTextListener(int id) { text_.Remove(id); }
    // The back key: Escape on desktops, the back button on phones.
    int AddBackListener(std::function<void()> fn) { return back_.Add(std::move(fn)); }
    void RemoveBackListener(int id) { back_.Remove(id); }
    // A screen shown over the game (a platform screen) takes the back key for itself: while any
    // is registered, the key goes to the one registered last and to no back listener.
    int AddBackOwner(std::function<void()> fn);
    void RemoveBackOwner(int id);
    // Focus loss: every held pointer is released first (cancelled, so no tap or click).
    int AddFocusListener(std::function<void(bool)> fn) { return focus_.Add(std::move(fn)); }
    void RemoveFocusListener(int id) { focus_.Remove(id); }

    // Synthetic input for tests and tools. Positions of pointer events are screen pixels
    // (bottom-left, y up); pixel is filled in from the screen height.
    void Inject(const PointerEvent& e);
    void Inject(const KeyEvent& e);
    // Goes through the same translation as SDL's own queue (mouse/touch filtering included).
    void InjectSdl(const SDL_Event& e);

    // The SDL window whose events are pumped (an SDL_Window*). Found by itself from the display
    // when it draws into an SDL window; set it by hand for other windows. Null stops the pump.
    void AttachWindow(void* sdlWindow);
    void* window() const { return window_; }

    // Pointers (mouse buttons and fingers) held down now, as the stream reported them.
    int pressedCount() const { return static_cast<int>(held_.size()); }

    // Asked at each press: false keeps the gesture recogniser out of that touch (for example
    // when the press lands on a widget). Unset: every press may become a gesture.
    std::function<bool(const PointerEvent&)> gestureFilter;

    // Runs one input phase (the frame hook calls this).
    void ProcessFrame();

private:
    void Handle(const PlatformAction& a);
    void HandlePointer(const PointerEvent& e);
    void HandleKey(const KeyEvent& e);
    WindowMetrics Metrics() const;
    void FindWindow();

    World& world_;
    uint64_t worldId_;
    int hook_ = 0;
    void* window_ = nullptr;
    bool windowByHand_ = false;
    bool pausedReported_ = false;
    std::vector<PointerEvent> held_;  // last event of each held pointer
    bool gestureBlocked_ = false;     // the filter refused the current touch
    SdlEventTranslator translator_;
    std::deque<PlatformAction> queue_;
    GestureRecognizer gestures_;
    CallbackList<const PointerEvent&> pointer_;
    CallbackList<const KeyEvent&> key_;
    CallbackList<const std::string&> text_;
    CallbackList<> back_;
    std::vector<std::pair<int, std::function<void()>>> backOwners_;
    int nextBackOwner_ = 1;
    CallbackList<bool> focus_;
};

}  // namespace Engine
