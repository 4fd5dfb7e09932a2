/*
 * Checks the way from raw SDL events to pointer events, key events and application events. The
 * translator tests call SdlEventTranslator directly and look at the actions it returns, while the
 * fixture tests inject events into the InputSystem of a live world and step it before they look at
 * the results. Small builders at the top make zeroed SDL events with only the fields that matter
 * filled in. The translator remembers which buttons and fingers are down, so the order of events
 * within a test matters.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlEventTranslator.h"
#include "engine/render/Display.h"
#include "engine/render/NullBackend.h"
#include "engine/render/Screen.h"

using namespace Engine;

namespace {

// The default which is an ordinary mouse. Passing SDL_TOUCH_MOUSEID instead marks the event as the
// copy SDL makes of a touch.
SDL_Event MouseButton(bool down, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window, from 0 to 1, unlike the mouse, which
// comes in window points. The default touch id just has to differ from SDL_MOUSE_TOUCHID.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// SDL reports a key held down as further SDL_KEYDOWN events with repeat set, so a repeat differs
// from a fresh press by that field alone.
SDL_Event Key(SDL_Keycode k, bool down = true, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = k;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event Simple(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// The one action an event gives (the test's events never give two); empty when none.
std::optional<PlatformAction> One(SdlEventTranslator& t, const SDL_Event& e, const WindowMetrics& w) {
    auto all = t.Translate(e, w);
    // A surplus action is recorded as a failure, but the test goes on with the first one.
    EXPECT_LE(all.size(), 1u);
    if (all.empty()) return std::nullopt;
    return all.front();
}

// The state is the mask of buttons held during the motion, which lets the translator notice a
// release that it was not told about.
SDL_Event MouseMotion(int x, int y, Uint32 state) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.state = state;
    return e;
}

TEST(SdlEventTranslatorTest, OneStreamFromMouseAndTouch) {
    SdlEventTranslator t;
    WindowMetrics hiDpi{100, 200, 200, 400};  // two pixels per window point

    auto m = One(t, MouseButton(true, 10, 20), hiDpi);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->pointer.source, PointerEvent::Source::Mouse);
    EXPECT_EQ(m->pointer.pixel, Vector2(20, 40));
    // The point (10, 20) doubles to pixel (20, 40); the position then counts from the bottom, 400
    // - 40 = 360.
    EXPECT_EQ(m->pointer.position, Vector2(20, 360));  // y flipped for the cameras
    // The translator tracks the held button, so the first release is passed on and the same
    // release again gives nothing.
    EXPECT_TRUE(One(t, MouseButton(false, 10, 20), hiDpi));
    EXPECT_FALSE(One(t, MouseButton(false, 10, 20), hiDpi));  // nothing held

    // Copies that SDL makes of the other source are dropped.
    EXPECT_FALSE(One(t, MouseButton(true, 1, 1, SDL_TOUCH_MOUSEID), hiDpi));
    EXPECT_FALSE(One(t, Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID), hiDpi));

    // Fingers get small numbers, the lowest free one first.
    auto a = One(t, Finger(SDL_FINGERDOWN, 1001, 0.5f, 0.25f), hiDpi);
    auto b = One(t, Finger(SDL_FINGERDOWN, 2002, 1.0f, 1.0f), hiDpi);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->pointer.id, 0);
    EXPECT_EQ(b->pointer.id, 1);
    // Fractions are scaled by the pixel size: 0.5 * 200 = 100 and 0.25 * 400 = 100. The position
    // flips y, 400 - 100 = 300.
    EXPECT_EQ(a->pointer.pixel, Vector2(100, 100));
    EXPECT_EQ(a->pointer.position, Vector2(100, 300));
    EXPECT_EQ(t.heldCount(), 2);
    auto up = One(t, Finger(SDL_FINGERUP, 1001, 0.5f, 0.25f), hiDpi);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->pointer.type, PointerEvent::Type::Up);
    auto c = One(t, Finger(SDL_FINGERDOWN, 3003, 0.1f, 0.1f), hiDpi);
    // Finger 1001 gave up number 0 while 2002 still holds 1, so the newcomer gets 0 and no number
    // is shared by two fingers that are down.
    EXPECT_EQ(c->pointer.id, 0);
    EXPECT_FALSE(One(t, Finger(SDL_FINGERMOTION, 9999, 0.1f, 0.1f), hiDpi));  // never went down

    auto released = t.ReleaseAll(hiDpi);
    // Fingers 2002 and 3003 are still down at this point. Each gets its own cancelled release, and
    // the count then drops to zero.
    EXPECT_EQ(released.size(), 2u);
    for (auto& r : released) EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(t.heldCount(), 0);
}

TEST(SdlEventTranslatorTest, AReleaseTheWindowNeverSawEndsThePressAsCancelled) {
    using T = PointerEvent::Type;
    // Every case starts with the left button down; want lists the actions that the second event
    // must give, in order.
    struct Case {
        const char* name;
        SDL_Event second;  // after a left press at (10, 20)
        std::vector<T> want;
        bool cancelledFirst;
        int heldAfter;
    };
    const Case cases[] = {
        {"motion with the button held", MouseMotion(300, 20, SDL_BUTTON_LMASK), {T::Move}, false, 1},
        {"motion back with the button up", MouseMotion(30, 40, 0), {T::Up, T::Move}, true, 0},
        {"motion with only another button held", MouseMotion(30, 40, SDL_BUTTON_RMASK), {T::Up, T::Move}, true, 0},
        {"a second press", MouseButton(true, 30, 40), {T::Up, T::Down}, true, 1},
    };
    // Window and pixel sizes are equal, so coordinates need no scaling here.
    WindowMetrics w{100, 200, 100, 200};
    for (const Case& c : cases) {
        // A new translator for each case, as a button still held from the last one would change
        // what the first press gives.
        SdlEventTranslator t;
        ASSERT_EQ(t.Translate(MouseButton(true, 10, 20), w).size(), 1u);
        auto got = t.Translate(c.second, w);
        // The sizes must match before the loop, which indexes both lists. A lost release gives two
        // actions from one event, with the Up first, so that a listener sees the old press end
        // before anything new.
        ASSERT_EQ(got.size(), c.want.size()) << c.name;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].pointer.type, c.want[i]) << c.name << " #" << i;
            EXPECT_EQ(got[i].pointer.id, 0) << c.name;
        }
        EXPECT_EQ(got[0].pointer.cancelled, c.cancelledFirst) << c.name;
        // The cancelled release stands where the pointer came back.
        if (c.cancelledFirst) {
            // The press was at (10, 20), so this tells the place of the return from the place of
            // the press.
            EXPECT_EQ(got[0].pointer.pixel, Vector2(30, 40)) << c.name;
        }
        EXPECT_EQ(t.heldCount(), c.heldAfter) << c.name;
    }
}

// A component that records the application events it hears.
struct AppEvents : Component {
    // Each call adds an entry, so a repeated notification shows up as an extra element and not
    // just as the same final state.
    std::vector<int> pauses;  // 1 paused, 0 resumed
    std::vector<int> focus;
    void OnApplicationPause(bool p) override { pauses.push_back(p ? 1 : 0); }
    void OnApplicationFocus(bool f) override { focus.push_back(f ? 1 : 0); }
};

class PlatformEventsTest : public ::testing::Test {
protected:
    // The object is created here, after the world member, so that it belongs to that world and
    // hears its events.
    void SetUp() override {
        Screen::SetSize(540, 960);
        input = &InputSystem::Get();
        events = GameObject::Create("app")->AddComponent<AppEvents>();
    }
    World world;
    InputSystem* input = nullptr;
    AppEvents* events = nullptr;
};

TEST_F(PlatformEventsTest, BackKeyQuitAndBackground) {
    int backs = 0;
    std::vector<int> keys;
    input->AddBackListener([&] { ++backs; });
    input->AddKeyListener([&](const KeyEvent& k) { keys.push_back(k.key); });
    input->InjectSdl(Key(SDLK_ESCAPE));
    input->InjectSdl(Key(SDLK_ESCAPE, true, true));  // auto-repeat is not a second back
    input->InjectSdl(Key(SDLK_ESCAPE, false));
    // The platform's back key counts like Escape, which makes two backs. Key listeners hear more:
    // both keys, the repeat, the release and the letter, five events in all.
    input->InjectSdl(Key(SDLK_AC_BACK));
    input->InjectSdl(Key(SDLK_a));
    EXPECT_EQ(backs, 0);  // handled in the next input phase, not at once
    world.Step(1 / 60.f);
    EXPECT_EQ(backs, 2);
    EXPECT_EQ(keys.size(), 5u);

    // A change arrives as a pair of events, and the last foreground event comes twice. The
    // recorded list must still hold one pause and one resume.
    input->InjectSdl(Simple(SDL_APP_WILLENTERBACKGROUND));
    input->InjectSdl(Simple(SDL_APP_DIDENTERBACKGROUND));
    world.Step(1 / 60.f);
    input->InjectSdl(Simple(SDL_APP_WILLENTERFOREGROUND));
    input->InjectSdl(Simple(SDL_APP_DIDENTERFOREGROUND));
    input->InjectSdl(Simple(SDL_APP_DIDENTERFOREGROUND));
    world.Step(1 / 60.f);
    EXPECT_EQ(events->pauses, (std::vector<int>{1, 0}));

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // Both focus changes are queued before a single step. They must be delivered one by one and in
    // order, not merged into the final state.
    input->InjectSdl(focus);
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    input->InjectSdl(focus);
    world.Step(1 / 60.f);
    EXPECT_EQ(events->focus, (std::vector<int>{0, 1}));

    EXPECT_FALSE(world.quitRequested());
    input->InjectSdl(Simple(SDL_QUIT));
    world.Step(1 / 60.f);
    EXPECT_TRUE(world.quitRequested());
}

SDL_Event Window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

TEST_F(PlatformEventsTest, HiddenOrMinimisedWindowPausesTheApplicationOnce) {
    // The null backend counts the frames presented, so the test can tell when the screen is drawn
    // without a real window.
    Display display({DisplayBackend::Null, 540, 960});
    std::vector<int> heard;
    world.AddPauseListener([&](bool p) { heard.push_back(p ? 1 : 0); });
    world.Step(1 / 60.f);
    // The cast is valid only because the display above was made with DisplayBackend::Null.
    auto& null = static_cast<NullBackend&>(display.backend());
    EXPECT_EQ(null.presentedFrames(), 1);

    input->InjectSdl(Window(SDL_WINDOWEVENT_MINIMIZED));
    input->InjectSdl(Window(SDL_WINDOWEVENT_HIDDEN));  // both arrive: one pause
    // Three steps while paused present nothing, so the count stays at the single frame from the
    // start.
    world.Steps(3);
    EXPECT_TRUE(world.paused());
    EXPECT_EQ(null.presentedFrames(), 1);
    input->InjectSdl(Window(SDL_WINDOWEVENT_RESTORED));
    input->InjectSdl(Window(SDL_WINDOWEVENT_SHOWN));
    world.Step(1 / 60.f);
    EXPECT_FALSE(world.paused());
    EXPECT_EQ(events->pauses, (std::vector<int>{1, 0}));
    EXPECT_EQ(heard, (std::vector<int>{1, 0}));
    // The unchanged screen is shown again once the window is back, and then left alone.
    EXPECT_EQ(null.presentedFrames(), 2);
    // Nothing has changed on the screen, so these steps add no frame.
    world.Steps(3);
    EXPECT_EQ(null.presentedFrames(), 2);
    // The system asks for a repaint here: one more frame is due although the scene is the same.
    input->InjectSdl(Window(SDL_WINDOWEVENT_EXPOSED));
    world.Step(1 / 60.f);
    EXPECT_EQ(null.presentedFrames(), 3);
}

TEST(SdlEventTranslatorTest, PointersAreRelativeToTheDrawingAreaBesideSideBars) {
    SdlEventTranslator t;
    WindowMetrics w;
    w.width = w.pixelWidth = 800;
    w.height = w.pixelHeight = 600;
    // The drawing area is 338 wide between two bars of 231, which add up to the 800 of the window.
    w.contentX = 231;
    w.contentWidth = 338;
    w.contentHeight = 600;
    // Window x 241 becomes 241 - 231 = 10 in the area, and y becomes 600 - 100 = 500 from the
    // bottom.
    auto a = One(t, MouseButton(true, 231 + 10, 100), w);
    ASSERT_TRUE(a);
    EXPECT_FLOAT_EQ(a->pointer.pixel.x, 10);
    EXPECT_FLOAT_EQ(a->pointer.position.x, 10);
    EXPECT_FLOAT_EQ(a->pointer.position.y, 500);
    // A release outside the area must still be passed on, or the press would stay held. Its x is 5
    // - 231 = -226, neither clamped to the edge nor dropped.
    auto bar = One(t, MouseButton(false, 5, 100), w);  // on the left bar: outside the area
    ASSERT_TRUE(bar);
    EXPECT_LT(bar->pointer.position.x, 0);
}

TEST_F(PlatformEventsTest, PointerListenersGetBothCoordinateForms) {
    std::vector<PointerEvent> seen;
    int id = input->AddPointerListener([&](const PointerEvent& e) { seen.push_back(e); });
    PointerEvent e;
    e.type = PointerEvent::Type::Scroll;
    // Only the position is given. The pixel form is worked out from the screen height on the way
    // to the listeners, 960 - 900 = 60.
    e.position = {10, 900};
    e.scroll = 2;
    input->Inject(e);
    world.Step(1 / 60.f);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].pixel, Vector2(10, 60));
    EXPECT_FLOAT_EQ(seen[0].scroll, 2.0f);
    input->RemovePointerListener(id);
    input->Inject(e);
    world.Step(1 / 60.f);
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(PlatformEventsTest, MouseClickDuplicatedAsTouchTapsOnce) {
    int taps = 0;
    input->gestures().Subscribe(GestureType::SimpleTap, [&](const Gesture&) { ++taps; });
    // With SDL_HINT_MOUSE_TOUCH_EVENTS set, SDL reports a click twice: as the mouse and as a finger.
    input->InjectSdl(MouseButton(true, 50, 50));
    // The same spot as the mouse press, written as fractions. If this copy counted too, a second
    // pointer would be down.
    input->InjectSdl(Finger(SDL_FINGERDOWN, 0, 50 / 540.f, 50 / 960.f, SDL_MOUSE_TOUCHID));
    world.Step(1 / 60.f);
    input->InjectSdl(MouseButton(false, 50, 50));
    input->InjectSdl(Finger(SDL_FINGERUP, 0, 50 / 540.f, 50 / 960.f, SDL_MOUSE_TOUCHID));
    world.Step(1 / 60.f);
    // And a touch with the mouse copy SDL makes of it by default.
    world.Steps(30, 1 / 60.f);
    // The 30 steps before this keep the two taps from being joined into a double tap, which would
    // leave the count at one.
    input->InjectSdl(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    // The centre of the 540 by 960 screen, the same spot as the finger at 0.5, 0.5.
    input->InjectSdl(MouseButton(true, 270, 480, SDL_TOUCH_MOUSEID));
    world.Step(1 / 60.f);
    input->InjectSdl(Finger(SDL_FINGERUP, 5, 0.5f, 0.5f));
    input->InjectSdl(MouseButton(false, 270, 480, SDL_TOUCH_MOUSEID));
    world.Step(1 / 60.f);
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(input->pressedCount(), 0);
}

TEST(InputWorldTest, EachWorldGetsItsOwnInput) {
    int backs = 0;
    {
        // The world lives only inside this block, while the counter outside outlives it, so a
        // listener that survived could still be seen counting.
        World w;
        InputSystem::Get().AddBackListener([&] { ++backs; });
    }
    World w2;
    // InputSystem::Get() now answers for the second world, where no back listener was added.
    InputSystem::Get().Inject(KeyEvent{SDLK_ESCAPE, true, false});
    w2.Step(1 / 60.f);
    EXPECT_EQ(backs, 0);  // the old world's listener went with it
}

}  // namespace
