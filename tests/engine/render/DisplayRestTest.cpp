#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/core/WorldLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/NullBackend.h"

using namespace Engine;

namespace {

struct Host : Component {};

// A change made after the frame was drawn (end-of-frame work) must still reach the screen before
// the loop rests, and the loop must rest once it has. The loop runs on a clock of its own.
TEST(DisplayRestTest, WorkAfterTheDrawIsShownBeforeTheLoopRests) {
    World world;
    Display display(std::make_unique<NullBackend>(64, 64));
    GameObject::Create("camera")->AddComponent<Camera>();
    Color color = Color::red();
    display.AddDrawer(0, [&color](const DrawContext& ctx) {
        Quad q;
        q.dst = Rect(0, 0, 10, 10);
        q.color = color;
        ctx.backend.Draw(q);
    });
    std::vector<Color> shown;
    display.onFrameDrawn = [&] { shown.push_back(color); };
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    host->StartRoutine([](Color* c) -> Routine {
        co_await WaitSeconds(1.0f);
        co_await EndOfFrame{};
        *c = Color::green();
    }(&color));

    WorldLoop::Clock::time_point t{};
    std::vector<double> waits;
    std::vector<Color> shownAtRest;  // the frame on screen while the loop rests
    WorldLoop loop(world, {}, [&](double s) {
        waits.push_back(s);
        shownAtRest.push_back(shown.empty() ? Color::clear() : shown.back());
        if (std::isinf(s) || waits.size() > 10) {
            World::Get().Quit();
            return;
        }
        t += std::chrono::duration_cast<WorldLoop::Clock::duration>(std::chrono::duration<double>(s));
    });
    loop.now = [&] { return t; };
    loop.sleepUntil = [&](WorldLoop::Clock::time_point until) { t = std::max(t, until); };
    long frames = loop.Run();

    ASSERT_EQ(waits.size(), 2u);  // the timer, then rest until an event
    EXPECT_TRUE(std::isinf(waits.back()));
    EXPECT_EQ(shownAtRest, (std::vector<Color>{Color::red(), Color::green()}));
    EXPECT_LE(frames, 7);
}

// Counts what a batching renderer would hold: draws handed over since the last present.
class PendingBackend : public NullBackend {
public:
    using NullBackend::NullBackend;
    void Draw(const Quad& quad, const RenderState& state = {}) override {
        ++pending;
        NullBackend::Draw(quad, state);
    }
    void Present() override {
        perPresent.push_back(pending);
        pending = 0;
        NullBackend::Present();
    }
    int pending = 0;
    std::vector<int> perPresent;
};

// Unchanged frames must not reach the backend: a batching renderer would run all of their draws
// at the next present, one long frame after a quiet spell.
TEST(DisplayRestTest, UnshownFramesLeaveNothingQueuedInTheBackend) {
    World world;
    auto owned = std::make_unique<PendingBackend>(64, 64);
    PendingBackend& backend = *owned;
    Display display(std::move(owned));
    GameObject::Create("camera")->AddComponent<Camera>();
    float x = 0;
    display.AddDrawer(0, [&x](const DrawContext& ctx) {
        for (int i = 0; i < 3; ++i) {
            Quad q;
            q.dst = Rect(x + static_cast<float>(i), 0, 10, 10);
            ctx.backend.Draw(q);
        }
    });
    for (int i = 0; i < 20; ++i) world.Step(1 / 60.0f);
    EXPECT_EQ(backend.pending, 0);
    x = 5;  // one change after the quiet frames: shown with its own draws only
    for (int i = 0; i < 20; ++i) world.Step(1 / 60.0f);
    EXPECT_EQ(backend.pending, 0);
    EXPECT_EQ(backend.perPresent, (std::vector<int>{3, 3}));
    EXPECT_EQ(display.framesDrawn(), 2);
}

// A changed frame is drawn from the calls of the look that found it changed, so the scene is
// walked once a frame; a look that read pixels back cannot be repeated and is walked again.
// A picture dropped during the walk must stay valid until it is drawn.
TEST(DisplayRestTest, AChangedFrameIsWalkedOnceUnlessItsLookReadPixels) {
    World world;
    struct Seen : NullBackend {
        using NullBackend::NullBackend;
        std::vector<float> xs;
        void Draw(const Quad& q, const RenderState& s) override {
            xs.push_back(q.dst.x);
            NullBackend::Draw(q, s);
        }
    };
    auto owned = std::make_unique<Seen>(64, 64);
    Seen& seen = *owned;
    Display display(std::move(owned));
    GameObject::Create("camera")->AddComponent<Camera>();
    float x = 0;
    bool readBack = false;
    int walks = 0;
    display.AddDrawer(0, [&](const DrawContext& ctx) {
        ++walks;
        auto once = std::make_shared<Texture>(2, 2, Color32(255, 0, 0, 255));
        Quad q;
        q.texture = once.get();
        q.dst = Rect(x, 0, 10, 10);
        ctx.backend.Draw(q);
        if (readBack) ctx.backend.ReadPixels({0, 0, 1, 1});
    });
    world.Step(1 / 60.0f);  // the first frame is drawn whole, without a look
    ASSERT_EQ(seen.xs, std::vector<float>{0});
    struct Case {
        float x;
        bool readBack;
        int walks;
    };
    for (const Case& c : {Case{5, false, 1}, Case{7, true, 2}, Case{9, false, 1}}) {
        x = c.x;
        readBack = c.readBack;
        walks = 0;
        seen.xs.clear();
        world.Step(1 / 60.0f);
        EXPECT_EQ(walks, c.walks) << c.x;
        EXPECT_EQ(seen.xs, std::vector<float>{c.x});
    }
}

}  // namespace
