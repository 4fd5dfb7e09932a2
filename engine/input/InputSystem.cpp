/*
 * Once a frame the input phase drains SDL's events through the translator and then the injected
 * queue; both end in Handle. From there pointers go to the listeners first and then, unless the
 * filter refused the touch, to the gesture recogniser; a back press goes to one back owner or else
 * to the back listeners. held_ mirrors the pointers that are down: focus loss releases them, and
 * while it is not empty the loop stays awake. The instance in g_input is tied to its world by id,
 * so a successor world gets its own.
 */
#include "engine/input/InputSystem.h"

#include <SDL.h>

#include <memory>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/UiInputBridge.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlBackend.h"

namespace Engine {
namespace {
std::unique_ptr<InputSystem> g_input;  // the current world's; reset when that world is torn down
uint64_t g_inputWorld = 0;

bool SamePointer(const PointerEvent& a, const PointerEvent& b) { return a.source == b.source && a.id == b.id; }
}  // namespace

InputSystem::InputSystem(World& world) : world_(world), worldId_(world.id()) {
    hook_ = world.AddPhaseHook(FramePhase::Input, [this] { ProcessFrame(); });
}

InputSystem::~InputSystem() {
    // The world may already be gone or replaced by another, and then world_ may dangle, so the
    // stored id is compared before the reference is used.
    if (World::Exists() && World::Get().id() == worldId_) world_.RemovePhaseHook(hook_);
}

InputSystem* InputSystem::Find() {
    if (!g_input || !World::Exists() || g_inputWorld != World::Get().id()) return nullptr;
    return g_input.get();
}

InputSystem& InputSystem::Get() {
    World& w = World::Get();
    if (!g_input || g_inputWorld != w.id()) {
        g_input.reset();
        g_input = std::make_unique<InputSystem>(w);
        g_inputWorld = w.id();
        uint64_t id = w.id();
        // The hook carries the id by value: if g_input already belongs to another world when it
        // runs, the ids differ and that input is kept.
        w.AddTeardownHook([id] {
            if (g_input && g_inputWorld == id) g_input.reset();
        });
        UiInputBridge::Connect(*g_input);
    }
    return *g_input;
}

void InputSystem::AttachWindow(void* sdlWindow) {
    window_ = sdlWindow;
    windowByHand_ = sdlWindow != nullptr;
}

void InputSystem::FindWindow() {
    if (windowByHand_) return;
    window_ = nullptr;
    if (!Display::Exists()) return;
    if (auto* sdl = dynamic_cast<SdlBackend*>(&Display::Get().backend())) window_ = sdl->nativeWindow();
}

WindowMetrics InputSystem::Metrics() const {
    WindowMetrics m;
    if (window_) {
        auto* w = static_cast<SDL_Window*>(window_);
        SDL_GetWindowSize(w, &m.width, &m.height);
        SDL_GetWindowSizeInPixels(w, &m.pixelWidth, &m.pixelHeight);
        // The content rectangle applies only to the display's own window. For another one the
        // content size stays -1 and drawHeight() gives the full pixel height.
        if (Display::Exists())
            if (auto* sdl = dynamic_cast<SdlBackend*>(&Display::Get().backend()); sdl && sdl->nativeWindow() == w) {
                RectInt c = sdl->contentRect();
                m.contentX = c.x;
                m.contentY = c.y;
                m.contentWidth = c.width;
                m.contentHeight = c.height;
            }
    } else {
        m.width = m.pixelWidth = Screen::width();
        m.height = m.pixelHeight = Screen::height();
    }
    return m;
}

void InputSystem::Inject(const PointerEvent& e) {
    PlatformAction a;
    a.kind = PlatformAction::Kind::Pointer;
    a.pointer = e;
    // Flips y within the drawing area: with a draw height of 720, position y 700 becomes pixel y
    // 20.
    a.pointer.pixel = {e.position.x, static_cast<float>(Metrics().drawHeight()) - e.position.y};
    queue_.push_back(std::move(a));
}

void InputSystem::Inject(const KeyEvent& e) {
    PlatformAction a;
    a.kind = PlatformAction::Kind::Key;
    a.key = e;
    queue_.push_back(std::move(a));
}

void InputSystem::InjectSdl(const SDL_Event& e) {
    // Translation happens now, so the translator's held buttons and fingers change at once, while
    // the resulting actions wait in the queue.
    for (auto& a : translator_.Translate(e, Metrics())) queue_.push_back(std::move(a));
}

void InputSystem::ProcessFrame() {
    FindWindow();
    bool handled = false;
    if (window_) {
        WindowMetrics m = Metrics();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            for (const auto& a : translator_.Translate(e, m)) {
                Handle(a);
                handled = true;
            }
    }
    while (!queue_.empty()) {
        PlatformAction a = std::move(queue_.front());
        // Popped before it is handled, so a handler may call Inject; what it adds joins the tail
        // and is handled by this same loop.
        queue_.pop_front();
        Handle(a);
        handled = true;
    }
    // A resized window lays out in this frame already, not one frame late.
    if (window_ && Display::Exists()) Screen::SetSize(Display::Get().backend().width(), Display::Get().backend().height());
    // Comes after the events, so a lift in this frame has been passed on before the held touch is
    // timed. HandlePointer gives OnPointer the same clock.
    gestures_.Update(Time::unscaledTimeAsDouble());
    // A held pointer or an unfinished gesture needs frames to time its long presses and taps.
    // What an event sets off may show only in the frame after (a routine waiting a frame, a
    // layout settling), so every event gets one more frame before the loop may rest.
    if (handled || !held_.empty() || gestures_.touching()) world_.KeepAwake();
}

void InputSystem::Handle(const PlatformAction& a) {
    switch (a.kind) {
        case PlatformAction::Kind::Pointer: HandlePointer(a.pointer); break;
        case PlatformAction::Kind::Key: HandleKey(a.key); break;
        case PlatformAction::Kind::Text: text_.Invoke(a.text); break;
        case PlatformAction::Kind::Quit: world_.Quit(); break;
        case PlatformAction::Kind::Pause:
            // Phones report both "will" and "did"; the game hears one pause.
            if (!pausedReported_) {
                pausedReported_ = true;
                world_.SetPaused(true);
            }
            break;
        case PlatformAction::Kind::Resume:
            if (pausedReported_) {
                pausedReported_ = false;
                world_.SetPaused(false);
            }
            break;
        case PlatformAction::Kind::FocusLost: {
            // Clears the translator's own held state, so a real release arriving later is dropped
            // there. The returned events are not needed, because held_ also covers pointers
            // injected directly.
            translator_.ReleaseAll(Metrics());
            // A copy, since HandlePointer erases from held_ while the loop runs.
            std::vector<PointerEvent> held = held_;
            for (auto p : held) {
                p.type = PointerEvent::Type::Up;
                p.cancelled = true;
                p.pressed = false;
                HandlePointer(p);
            }
            world_.SetFocused(false);
            focus_.Invoke(false);
            break;
        }
        case PlatformAction::Kind::FocusGained:
            world_.SetFocused(true);
            focus_.Invoke(true);
            break;
        case PlatformAction::Kind::Redraw:
            if (Display::Exists()) Display::Get().Invalidate();
            break;
    }
}

void InputSystem::HandlePointer(const PointerEvent& e) {
    if (e.type == PointerEvent::Type::Down) {
        std::erase_if(held_, [&](const PointerEvent& h) { return SamePointer(h, e); });
        held_.push_back(e);
    } else if (e.type == PointerEvent::Type::Up) {
        auto n = held_.size();
        std::erase_if(held_, [&](const PointerEvent& h) { return SamePointer(h, e); });
        if (n == held_.size()) return;  // nothing was held: a stray release
    } else if (e.type == PointerEvent::Type::Move) {
        // Keeps the position a cancelled Up will report on focus loss. Mouse moves carry id 0 but
        // update each held mouse button, so a held right button (id 1) follows too.
        for (auto& h : held_)
            if (SamePointer(h, e) || (e.source == PointerEvent::Source::Mouse && h.source == e.source))
                h.position = e.position, h.pixel = e.pixel;
    }
    pointer_.Invoke(e);

    double now = Time::unscaledTimeAsDouble();
    // The filter is asked only while no touch is being followed, so a second finger cannot block a
    // gesture in progress. The listeners have already seen this press.
    if (e.type == PointerEvent::Type::Down && !gestures_.touching()) {
        gestureBlocked_ = gestureFilter && !gestureFilter(e);
        if (gestureBlocked_) return;
    }
    if (gestureBlocked_) {
        // The refusal lasts until the last held pointer is lifted, unless a later press passes the
        // filter first.
        if (e.type == PointerEvent::Type::Up && held_.empty()) gestureBlocked_ = false;
        return;
    }
    gestures_.OnPointer(e, now);
}

int InputSystem::AddBackOwner(std::function<void()> fn) {
    int id = nextBackOwner_++;
    backOwners_.emplace_back(id, std::move(fn));
    return id;
}

void InputSystem::RemoveBackOwner(int id) {
    std::erase_if(backOwners_, [id](const auto& o) { return o.first == id; });
}

void InputSystem::HandleKey(const KeyEvent& e) {
    key_.Invoke(e);
    // Releases and auto-repeats stop here, so holding Escape goes back once.
    if (!e.down || e.repeat || (e.key != SDLK_ESCAPE && e.key != SDLK_AC_BACK)) return;
    if (backOwners_.empty()) {
        back_.Invoke();
        return;
    }
    auto owner = backOwners_.back().second;  // it may remove itself while it runs
    if (owner) owner();
}

}  // namespace Engine
