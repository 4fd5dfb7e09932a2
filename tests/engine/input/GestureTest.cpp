/*
 * Checks how pointer input becomes gestures, from the angle rule that names a swipe up to whole
 * touches fed through an InputSystem. The stream tests queue events with Inject or InjectSdl, step
 * the world so that its input phase handles them, and compare the text that Log has gathered with
 * an expected line. Nothing is reported until a frame is stepped, so where the Frames calls stand
 * in a script is part of what is tested. The fixture's log and recogniser state are shared by all
 * cases of a table, which therefore clear both before each script. Later tests cover the mouse,
 * focus loss, the filter and the life of subscriptions.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"

using namespace Engine;

namespace {

// Scripts count time in these frames, so 6 frames are 0.1 s, 30 are half a second and 70 are about
// 1.17 s.
constexpr float kFrame = 1.0f / 60.0f;

TEST(SwipeClassifyTest, TenClassesByAngle) {
    struct Case {
        Vector2 move;
        SwipeDirection want;
    };
    // Positive y is up. The angle is what decides past the slop: 36.4 over 100 is 20 degrees off
    // the axis and still straight, 50.9 over 100 is 27 degrees and belongs to neither, 70 over 100
    // is 35 degrees and already diagonal. The last row lies just past 180 degrees, where an angle
    // changes sign, and must still read as Left.
    const Case cases[] = {
        {{0, 0}, SwipeDirection::None},
        {{11, 0}, SwipeDirection::None},  // inside the slop of 12
        {{100, 0}, SwipeDirection::Right},
        {{-100, 0}, SwipeDirection::Left},
        {{0, 100}, SwipeDirection::Up},
        {{0, -100}, SwipeDirection::Down},
        {{100, 100}, SwipeDirection::UpRight},
        {{-100, 100}, SwipeDirection::UpLeft},
        {{100, -100}, SwipeDirection::DownRight},
        {{-100, -100}, SwipeDirection::DownLeft},
        {{100, 36.4f}, SwipeDirection::Right},      // 20 degrees off the axis
        {{36.4f, -100}, SwipeDirection::Down},
        {{100, 50.9f}, SwipeDirection::Other},      // 27 degrees: between axis and diagonal
        {{-50.9f, -100}, SwipeDirection::Other},
        {{100, 70.0f}, SwipeDirection::UpRight},    // 35 degrees
        {{-70.0f, -100}, SwipeDirection::DownLeft},
        {{-100, -5}, SwipeDirection::Left},         // just below the negative x axis
    };
    GestureRecognizer g;
    // Names are compared instead of enum values so that a failure prints a readable word. The
    // std::string on one side makes it a comparison of text, not of two char pointers.
    for (const auto& c : cases)
        EXPECT_EQ(SwipeDirectionName(g.Classify(c.move)), std::string(SwipeDirectionName(c.want)))
            << c.move.x << "," << c.move.y;
}

// Drives an InputSystem with scripted pointer events and writes what the recogniser reports.
class GestureStreamTest : public ::testing::Test {
public:
    // The world member is already built when this runs, so Get() has a world to answer for. The
    // handlers capture the fixture itself, and every gesture type listed here ends up in the one
    // log, in the order of the reports.
    void SetUp() override {
        Screen::SetSize(540, 960);
        input = &InputSystem::Get();
        for (auto t : {GestureType::TouchStart, GestureType::TouchDown, GestureType::TouchUp, GestureType::SimpleTap,
                       GestureType::DoubleTap})
            input->gestures().Subscribe(t, [this](const Gesture& g) { Log(g); });
    }
    void Log(const Gesture& g) {
        std::ostringstream s;
        switch (g.type) {
            case GestureType::TouchStart: s << "start"; break;
            case GestureType::TouchDown:
                // A held touch reports TouchDown on each frame, which would swamp the expected
                // strings. Returning here skips the push_back below, so that not even an empty
                // entry is left in the log.
                if (!logDown) return;
                s << "down:" << SwipeDirectionName(g.swipe) << ":" << g.deltaPosition.x << "," << g.deltaPosition.y;
                break;
            case GestureType::TouchUp:
                s << "up:" << SwipeDirectionName(g.swipe) << (g.cancelled ? ":cancelled" : "");
                break;
            case GestureType::SimpleTap: s << "tap"; break;
            case GestureType::DoubleTap: s << "double"; break;
        }
        log.push_back(s.str());
    }
    // For a mouse event the id is the button number, with 0 for the left one; for a touch it is
    // the finger.
    static PointerEvent P(PointerEvent::Type t, float x, float y, int id = 0,
                          PointerEvent::Source src = PointerEvent::Source::Touch) {
        PointerEvent e;
        e.type = t;
        e.source = src;
        e.id = id;
        e.position = {x, y};
        // Derived from the type, so a Move built here counts as a move with the pointer held, not
        // as hovering.
        e.pressed = t != PointerEvent::Type::Up;
        return e;
    }
    void Down(float x, float y, int id = 0) { input->Inject(P(PointerEvent::Type::Down, x, y, id)); }
    void Move(float x, float y, int id = 0) { input->Inject(P(PointerEvent::Type::Move, x, y, id)); }
    void Up(float x, float y, int id = 0) { input->Inject(P(PointerEvent::Type::Up, x, y, id)); }
    void Frames(int n) { world.Steps(n, kFrame); }
    // Takes two frames, one with the press held and one that handles the release, so two Tap calls
    // in a row put the second press one frame after the first release was queued.
    void Tap(float x, float y) {
        Down(x, y);
        Frames(1);
        Up(x, y);
        Frames(1);
    }
    std::string Joined() const {
        std::string out;
        // The separator goes in front of every entry but the first, and an empty log gives an
        // empty string, which is how tests state that nothing was reported.
        for (auto& l : log) out += (out.empty() ? "" : " ") + l;
        return out;
    }

    World world;
    InputSystem* input = nullptr;
    std::vector<std::string> log;
    bool logDown = false;
};

TEST_F(GestureStreamTest, TapsAndDoubleTaps) {
    struct Case {
        const char* name;
        // The script reaches the fixture through a reference to the base class. That works from a
        // test body, which belongs to a derived class, only because the fixture's members are
        // public; protected ones would not compile here.
        std::function<void(GestureStreamTest&)> script;
        const char* want;
    };
    const Case cases[] = {
        {"tap", [](GestureStreamTest& t) { t.Tap(100, 100); }, "start up:None tap"},
        {"jitter inside the slop",
         [](GestureStreamTest& t) {
             t.Down(100, 100);
             t.Frames(1);
             // The offsets from the press are (6, -4) and then (4, -2), about 7.2 and 4.5 long,
             // both under the slop of 12.
             t.Move(106, 96);
             t.Frames(1);
             t.Up(104, 98);
             t.Frames(1);
         },
         "start up:None tap"},
        {"moved past the slop and back",
         [](GestureStreamTest& t) {
             t.Down(100, 100);
             t.Frames(1);
             // Thirty units leave the slop, and that is remembered: coming back to the start makes
             // the direction None again but does not bring the tap back.
             t.Move(130, 100);
             t.Frames(1);
             t.Move(100, 100);
             t.Frames(1);
             t.Up(100, 100);
             t.Frames(1);
         },
         "start up:None"},
        {"held too long",
         [](GestureStreamTest& t) {
             t.Down(100, 100);
             // About 1.17 s of holding is too long for a tap, though the finger has not moved.
             t.Frames(70);
             t.Up(100, 100);
             t.Frames(1);
         },
         "start up:None"},
        {"double tap",
         [](GestureStreamTest& t) {
             t.Tap(100, 100);
             t.Frames(6);
             // The second tap is about 10.8 units away from the first, and that is still near
             // enough to pair with it.
             t.Tap(110, 104);
         },
         "start up:None tap start up:None double"},
        {"third tap starts over",
         [](GestureStreamTest& t) {
             t.Tap(100, 100);
             t.Tap(100, 100);
             // The double used up the first two taps. If the second one could still serve as a
             // first, this would read as another double.
             t.Tap(100, 100);
         },
         "start up:None tap start up:None double start up:None tap"},
        {"second tap too late",
         [](GestureStreamTest& t) {
             t.Tap(100, 100);
             // Half a second between the taps is past the time allowed for a pair.
             t.Frames(30);
             t.Tap(100, 100);
         },
         "start up:None tap start up:None tap"},
        {"second tap too far",
         [](GestureStreamTest& t) {
             t.Tap(100, 100);
             t.Tap(300, 100);
         },
         "start up:None tap start up:None tap"},
        {"down and up in one frame",
         [](GestureStreamTest& t) {
             t.Down(50, 50);
             // Both events wait in the queue for the same frame. The press must not be swallowed
             // by the release, so start, up and tap all come out of one step.
             t.Up(50, 50);
             t.Frames(1);
         },
         "start up:None tap"},
        {"swipe down flick",
         [](GestureStreamTest& t) {
             t.Down(200, 600);
             t.Frames(1);
             t.Move(204, 500);
             // The release itself moves the pointer on, in the same frame as the Move. The
             // direction comes from the whole way, (5, -180), which is Down since y grows upwards.
             t.Up(205, 420);
             t.Frames(1);
         },
         "start up:Down"},
        {"double tap whose second press is long",
         [](GestureStreamTest& t) {
             t.Tap(100, 100);
             t.Frames(3);
             t.Down(100, 100);
             // The double is settled at the release, not at the second press, so a second press
             // held this long gives neither a double nor a tap.
             t.Frames(70);
             t.Up(100, 100);
             t.Frames(1);
         },
         "start up:None tap start up:None"},
        {"a press whose release the window never saw",
         [](GestureStreamTest& t) {
             t.Down(100, 100);
             t.Frames(1);
             // The touch has gone 100 units to the right by now, yet its cancelled end below
             // reports None and not Right.
             t.Move(200, 100);
             t.Frames(1);
             t.Down(300, 300);  // the same finger again: its release was lost
             t.Frames(1);
             t.Up(300, 300);
             t.Frames(1);
         },
         "start up:None:cancelled start up:None tap"},
        {"a mouse press whose release the window never saw",
         [](GestureStreamTest& t) {
             t.input->Inject(P(PointerEvent::Type::Down, 100, 100, 0, PointerEvent::Source::Mouse));
             t.Frames(1);
             // The same rule holds for the mouse: a second left press means that the first release
             // was lost, so the old touch ends as cancelled before the new one starts, within one
             // frame.
             t.input->Inject(P(PointerEvent::Type::Down, 100, 100, 0, PointerEvent::Source::Mouse));
             t.Frames(1);
             t.input->Inject(P(PointerEvent::Type::Up, 100, 100, 0, PointerEvent::Source::Mouse));
             t.Frames(1);
         },
         "start up:None:cancelled start up:None tap"},
        {"second finger ignored while the first is held",
         [](GestureStreamTest& t) {
             t.Down(100, 100, 0);
             t.Frames(1);
             // Everything finger 1 does here is dropped, its release included, so that it neither
             // ends nor moves the touch of finger 0, which still counts as a tap.
             t.Down(300, 300, 1);
             t.Move(400, 300, 1);
             t.Up(400, 300, 1);
             t.Frames(1);
             t.Up(100, 100, 0);
             t.Frames(1);
         },
         "start up:None tap"},
    };
    for (const auto& c : cases) {
        log.clear();
        // All cases run on one fixture. A tap left over from the case before would turn the first
        // tap of the next one into a double.
        input->gestures().Reset();
        world.Steps(60, kFrame);  // let any earlier tap go stale
        c.script(*this);
        EXPECT_EQ(Joined(), c.want) << c.name;
    }
}

TEST_F(GestureStreamTest, TouchDownEveryFrameWithDeltaAndSwipe) {
    logDown = true;
    Down(100, 500);
    Frames(1);
    // The total is 10, inside the slop, so the direction stays None while the delta is reported
    // all the same.
    Move(110, 500);
    Frames(1);
    Move(125, 500);
    // Delta is counted per frame, 15 + 15 = 30, whereas direction is taken from the press: the
    // total is now 40 to the right. This is why the idle frame that follows shows a delta of 0,0
    // and still says Right.
    Move(140, 500);  // two moves in one frame add up
    Frames(1);
    Frames(1);  // no move: still reported
    // From the press the touch is now at (40, -100), about 22 degrees off the vertical, which is
    // still within Down.
    Move(140, 400);
    Frames(1);
    Up(140, 380);  // the last movement is reported before the release
    Frames(1);
    EXPECT_EQ(Joined(), "start down:None:0,0 down:None:10,0 down:Right:30,0 down:Right:0,0 down:Down:0,-100 "
                        "down:Down:0,-20 up:Down");

    // A flick whose whole movement arrives with its release, even in the frame of its press.
    log.clear();
    Down(100, 500);
    Move(100, 420);
    // Press, move and release share a frame. One down report carries the sum, 400 - 500 = -100, so
    // a listener that adds up deltas does not miss the flick.
    Up(100, 400);
    Frames(1);
    EXPECT_EQ(Joined(), "start down:Down:0,-100 up:Down");
}

TEST_F(GestureStreamTest, MouseLeftButtonIsATouchOtherButtonsAreNot) {
    auto mouse = [&](PointerEvent::Type t, float x, float y, int button) {
        input->Inject(P(t, x, y, button, PointerEvent::Source::Mouse));
    };
    mouse(PointerEvent::Type::Down, 10, 10, 1);  // right button
    mouse(PointerEvent::Type::Up, 10, 10, 1);
    Frames(1);
    EXPECT_EQ(Joined(), "");
    mouse(PointerEvent::Type::Down, 10, 10, 0);
    Frames(1);
    mouse(PointerEvent::Type::Move, 10, 200, 0);
    mouse(PointerEvent::Type::Up, 10, 200, 0);
    Frames(1);
    EXPECT_EQ(Joined(), "start up:Up");
}

TEST_F(GestureStreamTest, FocusLossEndsTheTouchWithoutATap) {
    Down(100, 100);
    Frames(1);
    // The count is read while the touch is held, so the zero at the end shows that focus loss gave
    // the press back.
    EXPECT_EQ(input->pressedCount(), 1);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    input->InjectSdl(e);
    Frames(1);
    Up(100, 100);  // the late release is a stray one
    Frames(1);
    EXPECT_EQ(Joined(), "start up:None:cancelled");
    EXPECT_EQ(input->pressedCount(), 0);

    // A drag taken away by focus loss carries no direction: it must not read as a swipe.
    log.clear();
    std::vector<Gesture> ups;
    // The returned object keeps the subscription alive, so it has to be held in a variable until
    // the checks are done.
    auto sub = input->gestures().Listen(GestureType::TouchUp, [&](const Gesture& g) { ups.push_back(g); });
    Down(100, 100);
    Frames(1);
    Move(300, 100);
    Frames(1);
    input->InjectSdl(e);
    Frames(1);
    EXPECT_EQ(Joined(), "start up:None:cancelled");
    // Stops the test when there is no release, as the lines after it index the first element.
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_TRUE(ups[0].cancelled);
    EXPECT_EQ(ups[0].swipe, SwipeDirection::None);
}

TEST_F(GestureStreamTest, AMousePressLetGoOutsideTheWindowEndsCancelledAndTheNextClickIsFresh) {
    // SDL events in window pixels (top-left origin); the motion carries the buttons held.
    auto button = [&](bool down, int x, int y) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        input->InjectSdl(e);
        Frames(1);
    };
    auto motion = [&](int x, int y, Uint32 state) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.state = state;
        input->InjectSdl(e);
        Frames(1);
    };
    button(true, 100, 500);
    // The window is 960 high, so y = 1100 lies below it. The mask says that the left button is
    // still held, and the touch goes on outside the window.
    motion(100, 1100, SDL_BUTTON_LMASK);  // dragged out below the window, let go there unseen
    // An empty button mask is the only sign of the lost release; it has to end the old touch
    // before the next press arrives.
    motion(300, 300, 0);                  // back in with the button up
    EXPECT_EQ(input->pressedCount(), 0);
    button(true, 300, 300);
    button(false, 300, 300);
    EXPECT_EQ(Joined(), "start up:None:cancelled start up:None tap");
    EXPECT_EQ(input->pressedCount(), 0);
}

TEST_F(GestureStreamTest, FilterKeepsTheRecogniserOutOfATouch) {
    // Returning true lets the event through to the recogniser. With y growing upwards, the refused
    // band from 800 on is the top of the screen.
    input->gestureFilter = [](const PointerEvent& e) { return e.position.y < 800; };  // a button bar on top
    Tap(100, 900);
    EXPECT_EQ(Joined(), "");
    Tap(100, 100);
    EXPECT_EQ(Joined(), "start up:None tap");
}

TEST_F(GestureStreamTest, SubscriptionsEnd) {
    int taps = 0;
    int id = input->gestures().Subscribe(GestureType::SimpleTap, [&](const Gesture&) { ++taps; });
    {
        auto scoped = input->gestures().Listen(GestureType::SimpleTap, [&](const Gesture&) { taps += 10; });
        Tap(10, 10);
        // Lets the tap go stale. Otherwise the next one would be a double tap, and the SimpleTap
        // handlers would stay silent for the wrong reason.
        Frames(30);
    }
    // Both handlers heard the one tap, 1 + 10. The scoped one ended with its block and the other
    // is ended by id below, so the next tap leaves 11 unchanged.
    EXPECT_EQ(taps, 11);
    input->gestures().Unsubscribe(id);
    Tap(10, 10);
    Frames(30);
    EXPECT_EQ(taps, 11);

    // Bound to an object: after its destruction the handler never runs.
    GameObject* go = GameObject::Create("owner");
    input->gestures().Subscribe(GestureType::SimpleTap, *go, [&](const Gesture&) { ++taps; });
    Tap(10, 10);
    Frames(30);
    EXPECT_EQ(taps, 12);
    Destroy(go);
    // A frame is stepped between Destroy and the next tap, so the check does not depend on the
    // object going at once.
    Frames(1);
    Tap(10, 10);
    EXPECT_EQ(taps, 12);

    // A handler may unsubscribe itself while it runs.
    int self = 0;
    // The id is captured by reference because it is assigned only when Subscribe returns. The
    // handler first runs during the taps below, when self already holds the id.
    self = input->gestures().Subscribe(GestureType::TouchStart, [&](const Gesture&) {
        ++taps;
        input->gestures().Unsubscribe(self);
    });
    Tap(10, 10);
    Tap(10, 10);
    // Of the two touches only the first is counted, 12 + 1, as the handler removed itself during
    // that call.
    EXPECT_EQ(taps, 13);
}

}  // namespace
