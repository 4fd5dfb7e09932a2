// Touch and mouse input on the real play scene: gestures become column steps and drops.
#include "PlayFixture.h"

#include <SDL.h>

#include "engine/core/SceneManager.h"

namespace {

class PanelGameInput : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(UntilPlayable());
    }
    // Pixels of finger travel that a scaled movement of `cells` cells needs.
    float Px(float cells) const { return cells / game->swipeSensibility * PixelsPerUnit(); }
    Engine::Vector2 Start() const { return CellScreen(2, 3); }

    // Real SDL events at screen positions (bottom-left origin) into the input system; the
    // screen is 540 x 960 and no window is attached, so window pixels are screen pixels.
    static constexpr float kHeight = 960.0f;
    void SdlButton(bool down, Engine::Vector2 p) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(p.x);
        e.button.y = static_cast<int>(kHeight - p.y);
        Engine::InputSystem::Get().InjectSdl(e);
    }
    void SdlMotion(Engine::Vector2 p, bool held) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = static_cast<int>(p.x);
        e.motion.y = static_cast<int>(kHeight - p.y);
        e.motion.state = held ? SDL_BUTTON_LMASK : 0;
        Engine::InputSystem::Get().InjectSdl(e);
    }
    void SdlFinger(Uint32 type, Engine::Vector2 p) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = 5;
        e.tfinger.x = p.x / 540.0f;
        e.tfinger.y = (kHeight - p.y) / kHeight;
        Engine::InputSystem::Get().InjectSdl(e);
    }
};

// A flick is frames of movement from the press; the last frame also holds the release.
TEST_F(PanelGameInput, AQuickFlickMakesOneStepOrOneDropHoweverItsMovementSplitsIntoFrames) {
    struct Case {
        const char* name;
        std::vector<std::vector<Engine::Vector2>> frames;  // offsets from the press, per frame
        bool pressFrameAlone;  // the press has a frame of its own
        bool finger;
        int step;   // columns moved; 0 with drop
        bool drop;
    };
    const Case cases[] = {
        {"down, all with the release", {{{0, -60}}}, true, false, 0, true},
        {"down, 8 px then the rest with the release", {{{0, -8}}, {{0, -60}}}, true, false, 0, true},
        {"down, press to release in one frame", {{{0, -30}, {0, -60}}}, false, false, 0, true},
        {"down by finger, all with the release", {{{0, -60}}}, true, true, 0, true},
        {"right, all with the release", {{{40, 0}}}, true, false, 1, false},
        {"left, 8 px then the rest with the release", {{{-8, 0}}, {{-40, 0}}}, true, false, -1, false},
        {"right by finger, press to release in one frame", {{{40, 0}}}, false, true, 1, false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(UntilPlayable()) << c.name;
        Frames(30);  // no double tap with the case before
        UnitBase* piece = Hand();
        const int col = HandColumn();
        const Engine::Vector2 from = Start();
        auto at = [&](Engine::Vector2 d) { return Engine::Vector2{from.x + d.x, from.y + d.y}; };
        if (c.finger) SdlFinger(SDL_FINGERDOWN, from);
        else SdlButton(true, from);
        if (c.pressFrameAlone) Frames(1);
        for (size_t f = 0; f < c.frames.size(); ++f) {
            for (Engine::Vector2 d : c.frames[f]) {
                if (c.finger) SdlFinger(SDL_FINGERMOTION, at(d));
                else SdlMotion(at(d), true);
            }
            if (f + 1 == c.frames.size()) {
                if (c.finger) SdlFinger(SDL_FINGERUP, at(c.frames[f].back()));
                else SdlButton(false, at(c.frames[f].back()));
            }
            Frames(1);
        }
        if (c.drop) {
            EXPECT_EQ(Hand(), nullptr) << c.name << ": no drop";
            EXPECT_EQ(piece->x, col) << c.name;
        } else {
            EXPECT_EQ(Hand(), piece) << c.name << ": dropped";
            EXPECT_EQ(HandColumn(), col + c.step) << c.name;
        }
    }
}

TEST_F(PanelGameInput, APressLetGoOutsideTheWindowEndsQuietlyAndTheNextClickDrops) {
    UnitBase* piece = Hand();
    const int col = HandColumn();
    const Engine::Vector2 from = Start();
    SdlButton(true, from);
    Frames(1);
    SdlMotion({from.x, kHeight + 40}, true);  // dragged out over the top edge, let go there unseen
    Frames(1);
    const Engine::Vector2 back{from.x + 120, from.y + 200};
    SdlMotion(back, false);  // back in with the button up
    Frames(1);
    EXPECT_EQ(Hand(), piece);
    SdlButton(true, back);
    Frames(1);
    SdlButton(false, back);
    Frames(1);
    EXPECT_EQ(Hand(), nullptr) << "the click was eaten";
    EXPECT_EQ(piece->x, col) << "the old press ended as a swipe";
}

TEST_F(PanelGameInput, SlowDragStepsAfterAQuarterCellThenEveryHalfCellAndRestartsWhenTurning) {
    const int c0 = HandColumn();
    ASSERT_EQ(c0, 2);
    Engine::Vector2 p = Start();
    Press(p);
    p.x += 14;  // past the tap slop: the drag begins here and measures from here
    MoveTo(p);
    struct Move {
        float dx;
        int column;
    } moves[] = {
        {Px(0.25f) - 3, c0},     {6, c0 + 1},  // first step: a quarter cell
        {Px(0.5f) - 6, c0 + 1},  {6, c0 + 2},  // next one to the same side: half a cell
        {-(Px(0.25f) - 3), c0 + 2}, {-6, c0 + 1},  // turning: a quarter cell again
    };
    for (const Move& m : moves) {
        p.x += m.dx;
        MoveTo(p);
        EXPECT_EQ(HandColumn(), m.column) << "after moving " << m.dx;
    }
    Release(p);
    EXPECT_NE(Hand(), nullptr) << "a sideways drag never drops";
}

TEST_F(PanelGameInput, TapAndSwipeDownDropThePieceMostlySidewaysNeverDoes) {
    // Mostly sideways with a large downward part: steps, but keeps the piece.
    Drag(Start(), Px(0.6f), -Px(0.9f) * 0.6f, 4);
    EXPECT_NE(Hand(), nullptr);
    EXPECT_EQ(HandColumn(), 3);

    UnitBase* first = Hand();
    Tap(Start());
    EXPECT_EQ(Hand(), nullptr) << "a tap drops the piece at once";
    ASSERT_TRUE(UntilPlayable());
    EXPECT_EQ(game->model->GetUnit(3, game->model->gridRows() - 1), first) << "it landed on the bottom row";

    UnitBase* second = Hand();
    ASSERT_NE(second, first);
    Drag(Start(), 0, -Px(1.2f), 5);
    EXPECT_NE(Hand(), second);
    ASSERT_TRUE(UntilPlayable());
    EXPECT_EQ(second->x, 2);
    EXPECT_EQ(second->y, game->model->gridRows() - 1);
}

TEST_F(PanelGameInput, MouseDragsStepAsFingersDo) {
    mouse = true;
    Drag(Start(), -(14 + Px(0.25f) + 4), 0, 3);
    EXPECT_EQ(HandColumn(), 1);
    Tap(Start());
    EXPECT_EQ(Hand(), nullptr);
}

TEST_F(PanelGameInput, StepIntoABlockedColumnIsRefusedTowardACoinItIsAllowed) {
    const int c0 = HandColumn();
    // Placed where they stand (a spawned coin would choose its own column).
    UnitBase* wall = game->PlaceUnit(UnitType::Block, 1, c0 + 1, 1);
    UnitBase* coin = game->PlaceUnit(UnitType::Coin, 1, c0 - 1, 1);
    ASSERT_NE(wall, nullptr);
    ASSERT_NE(coin, nullptr);
    ASSERT_LT(game->levelMax, game->goal);
    Engine::Vector2 p = Start();
    Press(p);
    p.x += 14 + Px(0.25f) + 4;
    MoveTo(p);
    MoveTo(p);
    EXPECT_EQ(HandColumn(), c0) << "the block beside the row below refuses the step";
    Release(p);

    Drag(Start(), -(14 + Px(0.25f) + 4), 0, 3);
    EXPECT_EQ(HandColumn(), c0 - 1);
}

TEST_F(PanelGameInput, ATouchBegunDuringATurnNeverActsATapAfterItDoes) {
    ASSERT_TRUE(DropAndWaitForTurn(Start()));
    Engine::Vector2 p = Start();
    Press(p);  // during the turn: not started for the screen
    ASSERT_TRUE(UntilPlayable());
    UnitBase* next = Hand();
    const int col = HandColumn();
    for (int i = 0; i < 12; ++i) {
        p.x += 8;
        MoveTo(p);
    }
    p.y -= Px(2.0f);
    MoveTo(p);
    Release(p);
    EXPECT_EQ(Hand(), next) << "the old touch neither moved nor dropped the new piece";
    EXPECT_EQ(HandColumn(), col);

    // A tap in the middle of a turn does nothing either.
    ASSERT_TRUE(DropAndWaitForTurn(Start()));
    const size_t pieces = game->model->units.size();
    Tap(Start());
    EXPECT_EQ(Hand(), nullptr);
    EXPECT_EQ(game->model->units.size(), pieces);
    ASSERT_TRUE(UntilPlayable());
    Tap(Start());
    EXPECT_EQ(Hand(), nullptr) << "a tap once the turn is over drops";
}

TEST_F(PanelGameInput, AReloadedSceneTakesTheGesturesAlone) {
    // The old screen's subscriptions end with it: on the new screen one tap drops one piece.
    GameScenes::LoadFirst(GameScenes::kGame);
    Frames(2);
    game = FindGame();
    ASSERT_NE(game, nullptr);
    // The restored game greets with the resume notice first.
    ASSERT_TRUE(StepUntil([this] { return nav()->hasOpenedPanel(); }, 300));
    EXPECT_EQ(nav()->topPanel()->panelType, "resume");
    nav()->topPanel()->Close();
    ASSERT_TRUE(UntilPlayable());
    Tap(Start());
    EXPECT_EQ(Hand(), nullptr);
    ASSERT_TRUE(UntilPlayable());
    size_t onBoard = 0;
    for (auto& r : game->model->units) onBoard += r.get() && r.get() != Hand();
    EXPECT_EQ(onBoard, 1u);
}

}  // namespace
