/*
 * Translates SDL events into actions and remembers what is held, so that each Up it gives out
 * belongs to an earlier Down. Translate first closes mouse buttons whose release went unseen, then
 * lets TranslateOne map the event itself. buttons_, fingers_ and mousePixel_ carry over between
 * events: they expose stray releases, give fingers small stable numbers and place releases that
 * come without a position. Mouse and touch coordinates become window pixels first, and Place then
 * derives both coordinate systems of a PointerEvent.
 */
#include "engine/input/SdlEventTranslator.h"

#include <SDL.h>

#include <algorithm>

namespace Engine {
namespace {
// The index addresses buttons_ and kMasks, so the three orders must agree. SDL numbers middle
// before right, hence the explicit mapping; extra side buttons give -1 and are ignored by the
// callers.
int ButtonIndex(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

// SDL gives mouse positions in window points. In a window 800 points and 1600 pixels wide, x 100
// becomes 200. A window size of zero falls back to scale 1 instead of dividing by zero.
Vector2 MouseToPixel(int x, int y, const WindowMetrics& w) {
    float sx = w.width > 0 ? static_cast<float>(w.pixelWidth) / static_cast<float>(w.width) : 1.0f;
    float sy = w.height > 0 ? static_cast<float>(w.pixelHeight) / static_cast<float>(w.height) : 1.0f;
    return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}
}  // namespace

// With contentX 100, contentY 0 and a draw height of 720, window pixel (150, 20) becomes pixel
// (50, 20) and position (50, 700). Nothing is clamped, so a point in a left side bar gets a
// negative x.
void SdlEventTranslator::Place(PointerEvent& p, Vector2 pixel, const WindowMetrics& w) {
    p.pixel = {pixel.x - static_cast<float>(w.contentX), pixel.y - static_cast<float>(w.contentY)};
    p.position = {p.pixel.x, static_cast<float>(w.drawHeight()) - p.pixel.y};
}

int SdlEventTranslator::FingerIndex(int64_t touch, int64_t finger, bool create) {
    for (auto& f : fingers_)
        if (f.touch == touch && f.finger == finger) return f.index;
    if (!create) return -1;
    // Takes the lowest number not in use: with fingers 0 and 1 down and 0 lifted, the next finger
    // becomes 0 while the other stays 1.
    int index = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.index == index; })) ++index;
    fingers_.push_back({touch, finger, index, {}});
    return index;
}

int SdlEventTranslator::heldCount() const {
    return static_cast<int>(fingers_.size()) + static_cast<int>(std::count(buttons_, buttons_ + 3, true));
}

// mousePixel_ serves as the position, so callers store the current event's position there first.
PlatformAction SdlEventTranslator::LostRelease(int button, const WindowMetrics& w) {
    PlatformAction a;
    a.pointer.type = PointerEvent::Type::Up;
    a.pointer.source = PointerEvent::Source::Mouse;
    a.pointer.id = button;
    a.pointer.cancelled = true;
    Place(a.pointer, mousePixel_, w);
    buttons_[button] = false;
    return a;
}

std::vector<PlatformAction> SdlEventTranslator::Translate(const SDL_Event& e, const WindowMetrics& w) {
    std::vector<PlatformAction> out;
    if (e.type == SDL_MOUSEMOTION && e.motion.which != SDL_TOUCH_MOUSEID) {
        // Motion carries the buttons held now: one we think held is up, so it was let go outside.
        static constexpr Uint32 kMasks[3] = {SDL_BUTTON_LMASK, SDL_BUTTON_RMASK, SDL_BUTTON_MMASK};
        mousePixel_ = MouseToPixel(e.motion.x, e.motion.y, w);
        // Lost releases go out ahead of the Move: with only the right button thought held and no
        // button in the motion's state, the result is a cancelled Up with id 1, then the Move.
        for (int b = 0; b < 3; ++b)
            if (buttons_[b] && !(e.motion.state & kMasks[b])) out.push_back(LostRelease(b, w));
    } else if (e.type == SDL_MOUSEBUTTONDOWN && e.button.which != SDL_TOUCH_MOUSEID) {
        // A press of a button we think held: its release was never seen.
        int b = ButtonIndex(e.button.button);
        if (b >= 0 && buttons_[b]) {
            mousePixel_ = MouseToPixel(e.button.x, e.button.y, w);
            // This clears buttons_[b] and TranslateOne then sets it again, so the result is a
            // cancelled Up followed by a fresh Down.
            out.push_back(LostRelease(b, w));
        }
    }
    if (auto a = TranslateOne(e, w)) out.push_back(std::move(*a));
    return out;
}

std::optional<PlatformAction> SdlEventTranslator::TranslateOne(const SDL_Event& e, const WindowMetrics& w) {
    PlatformAction a;
    PointerEvent& p = a.pointer;
    switch (e.type) {
        case SDL_QUIT: a.kind = PlatformAction::Kind::Quit; return a;
        case SDL_APP_TERMINATING: a.kind = PlatformAction::Kind::Quit; return a;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND: a.kind = PlatformAction::Kind::Pause; return a;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND: a.kind = PlatformAction::Kind::Resume; return a;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE: a.kind = PlatformAction::Kind::Quit; return a;
                case SDL_WINDOWEVENT_FOCUS_GAINED: a.kind = PlatformAction::Kind::FocusGained; return a;
                case SDL_WINDOWEVENT_FOCUS_LOST: a.kind = PlatformAction::Kind::FocusLost; return a;
                // A hidden or minimised window is an application in the background, as on a phone.
                case SDL_WINDOWEVENT_HIDDEN:
                case SDL_WINDOWEVENT_MINIMIZED: a.kind = PlatformAction::Kind::Pause; return a;
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED: a.kind = PlatformAction::Kind::Resume; return a;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED: a.kind = PlatformAction::Kind::Redraw; return a;
                default: return std::nullopt;
            }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            a.kind = PlatformAction::Kind::Key;
            a.key.key = e.key.keysym.sym;
            a.key.down = e.type == SDL_KEYDOWN;
            a.key.repeat = e.key.repeat != 0;
            return a;
        case SDL_TEXTINPUT:
            a.kind = PlatformAction::Kind::Text;
            a.text = e.text.text;
            return a;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            int b = ButtonIndex(e.button.button);
            if (b < 0) return std::nullopt;
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (!down && !buttons_[b]) return std::nullopt;  // a release of nothing held
            // Updated before pressed is read below, so pressed tells whether the left button is
            // held after this event.
            buttons_[b] = down;
            mousePixel_ = MouseToPixel(e.button.x, e.button.y, w);
            p.type = down ? PointerEvent::Type::Down : PointerEvent::Type::Up;
            p.source = PointerEvent::Source::Mouse;
            p.id = b;
            p.pressed = buttons_[0];
            Place(p, mousePixel_, w);
            return a;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            mousePixel_ = MouseToPixel(e.motion.x, e.motion.y, w);
            p.type = PointerEvent::Type::Move;
            p.source = PointerEvent::Source::Mouse;
            p.id = 0;
            p.pressed = buttons_[0];
            Place(p, mousePixel_, w);
            return a;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            float steps = e.wheel.preciseY;
            // A flipped wheel reports negated values; turning them back keeps the sign independent
            // of the system's scrolling direction.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
            // A purely horizontal scroll has no vertical steps and is dropped.
            if (steps == 0.0f) return std::nullopt;
            p.type = PointerEvent::Type::Scroll;
            p.source = PointerEvent::Source::Mouse;
            p.scroll = steps;
            Place(p, MouseToPixel(e.wheel.mouseX, e.wheel.mouseY, w), w);
            return a;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
            bool down = e.type == SDL_FINGERDOWN;
            int index = FingerIndex(e.tfinger.touchId, e.tfinger.fingerId, down);
            if (index < 0) return std::nullopt;  // motion or lift of a finger we never saw go down
            // Finger coordinates are fractions of the window: x 0.25 in 1600 pixels gives 400.
            // They scale by the whole window, not the content, because Place subtracts the content
            // offset afterwards.
            Vector2 px{std::clamp(e.tfinger.x, 0.0f, 1.0f) * static_cast<float>(w.pixelWidth),
                       std::clamp(e.tfinger.y, 0.0f, 1.0f) * static_cast<float>(w.pixelHeight)};
            p.source = PointerEvent::Source::Touch;
            p.id = index;
            p.pressed = e.type != SDL_FINGERUP;
            p.type = down ? PointerEvent::Type::Down
                          : (e.type == SDL_FINGERUP ? PointerEvent::Type::Up : PointerEvent::Type::Move);
            Place(p, px, w);
            if (e.type == SDL_FINGERUP) {
                std::erase_if(fingers_, [&](const Finger& f) { return f.index == index; });
            } else {
                // Remembered for ReleaseAll, which has no event to take a position from.
                for (auto& f : fingers_)
                    if (f.index == index) f.pixel = px;
            }
            return a;
        }
        default: return std::nullopt;
    }
}

// Each Up is placed at the pointer's last known pixel. Since the held state is emptied, the real
// release of the same button or finger arriving later is dropped by TranslateOne.
std::vector<PointerEvent> SdlEventTranslator::ReleaseAll(const WindowMetrics& w) {
    std::vector<PointerEvent> out;
    for (int b = 0; b < 3; ++b)
        if (buttons_[b]) {
            PointerEvent p;
            p.type = PointerEvent::Type::Up;
            p.source = PointerEvent::Source::Mouse;
            p.id = b;
            p.cancelled = true;
            Place(p, mousePixel_, w);
            out.push_back(p);
            buttons_[b] = false;
        }
    for (auto& f : fingers_) {
        PointerEvent p;
        p.type = PointerEvent::Type::Up;
        p.source = PointerEvent::Source::Touch;
        p.id = f.index;
        p.cancelled = true;
        Place(p, f.pixel, w);
        out.push_back(p);
    }
    fingers_.clear();
    return out;
}

}  // namespace Engine
