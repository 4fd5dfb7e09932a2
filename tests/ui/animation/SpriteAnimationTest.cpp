/*
 * Checks frame-by-frame sprite playback: which frame is shown, how much time is left over and how
 * often completion is raised after steps of chosen length. Most tests need a handful of large
 * steps, because one step may cover several frames, and the frame index and leftover time then
 * show how it was divided. The first fixture covers the animation on a sprite renderer; the second
 * covers two widget animations that pick their frames from an atlas by name prefix. The last test
 * follows a player that shows and hides another object's animation at random intervals.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Atlas.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/UISprite.h"
#include "ui/animation/SpriteAnimation.h"
#include "ui/animation/SpriteAnimationRandomPlay.h"
#include "ui/animation/SpriteObject.h"
#include "ui/animation/UISpriteAnimation2.h"
#include "ui/animation/UISpriteAnimationEx.h"

using namespace Tavix;
using Engine::GameObject;

namespace {

// Each call gives a distinct sprite, so a test can tell frames apart by comparing pointers.
std::shared_ptr<Engine::Sprite> MakeSprite(const std::string& name) {
    auto s = std::make_shared<Engine::Sprite>();
    s->name = name;
    s->texture = std::make_shared<Engine::Texture>(8, 8);
    s->rect = {0, 0, 8, 8};
    return s;
}

// Places the sprites side by side, 8 wide, so the third starts at x = 16. They are added in the
// order given, which lets a test pass names unsorted and see whether the animation sorts them.
std::shared_ptr<Engine::Atlas> MakeAtlas(const std::vector<std::string>& names) {
    auto atlas = std::make_shared<Engine::Atlas>("anim", std::make_shared<Engine::Texture>(64, 64));
    int x = 0;
    for (const auto& n : names) {
        auto s = std::make_shared<Engine::Sprite>();
        s->name = n;
        s->rect = {static_cast<float>(x), 0, 8, 8};
        x += 8;
        atlas->AddSprite(s);
    }
    return atlas;
}

// Tests fill this by position, so the order of the fields matters: {4, 30, 0.5f, true, true, 0.2f}
// is four frames at 30 per second, half speed, looping, with 0.2 s per frame. Fields left out keep
// the defaults here.
struct AnimSetup {
    int frames = 4;
    int fps = 10;
    float speed = 1.0f;
    bool loop = true;
    bool useFrameDuration = false;
    float frameDuration = 0.2f;
    bool playOnAwake = true;
};

// The members describe the animation made last, so a test calling Make again can no longer ask
// Shown about an earlier one, though that one stays in the world and is still stepped.
class SpriteAnimationTest : public ::testing::Test {
protected:
    // Authored fields are set while the object is inactive; activation wakes the component.
    SpriteAnimation* Make(const AnimSetup& s) {
        auto* go = GameObject::Create("anim");
        go->SetActive(false);
        renderer = go->AddComponent<Engine::SpriteRenderer>();
        auto* a = go->AddComponent<SpriteAnimation>();
        a->sprTarget = renderer;
        a->fps = s.fps;
        a->speed = s.speed;
        a->useLoop = s.loop;
        a->useFrameDuration = s.useFrameDuration;
        a->playOnAwake = s.playOnAwake;
        sprites.clear();
        for (int i = 0; i < s.frames; ++i) {
            sprites.push_back(MakeSprite("f" + std::to_string(i)));
            a->frames.push_back({sprites.back(), s.frameDuration});
        }
        // All animations made in one test raise the same counter, so a test that makes several has
        // to set it back itself.
        a->onComplete.AddListener({this, [this] { ++completed; }});
        go->SetActive(true);
        return a;
    }
    // Gives the index of the frame on the renderer, or -1 if it shows none of them, as before the
    // first reset. It reads the renderer itself, so it can differ from the animation's idx.
    int Shown() const {
        for (size_t i = 0; i < sprites.size(); ++i)
            if (renderer->sprite == sprites[i]) return static_cast<int>(i);
        return -1;
    }

    Engine::World world;
    // Belongs to the object made last and is not valid after that object is destroyed, until Make
    // sets it again.
    Engine::SpriteRenderer* renderer = nullptr;
    std::vector<std::shared_ptr<Engine::Sprite>> sprites;
    int completed = 0;
};

// By rate a frame takes 1 / (fps * speed), so 30 at double speed gives 1/60 s. With per-frame
// durations it takes duration / speed, so 0.2 s at half speed gives 0.4 s.
TEST_F(SpriteAnimationTest, FrameTimeFollowsRateSpeedAndFrameDurations) {
    struct Row {
        AnimSetup setup;
        float expected;
    };
    const Row rows[] = {
        {{4, 30, 1.0f}, 1.0f / 30},
        {{4, 30, 2.0f}, 1.0f / 60},
        {{4, 30, 0.5f, true, true, 0.2f}, 0.4f},
    };
    for (const auto& row : rows) {
        auto* a = Make(row.setup);
        EXPECT_NEAR(a->frameTime, row.expected, 1e-6f);
        EXPECT_TRUE(a->ready());
        EXPECT_TRUE(a->isPlaying());
    }
    // The setters recompute it: the rate always, the frame's own duration with per-frame durations.
    auto* a = Make({4, 30, 1.0f, true, true, 0.2f});
    a->animationSpeed(0.5f);
    EXPECT_NEAR(a->frameTime, 0.4f, 1e-6f);
    // The rate setter goes by the rate even though per-frame durations are on: 1 / (20 * 0.5) =
    // 0.1.
    a->framesPerSecond(20);
    EXPECT_NEAR(a->frameTime, 0.1f, 1e-6f);
}

// The gathered time must be strictly greater than the frame time: 0.1 s keeps frame 0, and 0.101 s
// moves on.
TEST_F(SpriteAnimationTest, ExactlyOneFrameTimeDoesNotChangeTheFrame) {
    auto* a = Make({4, 10});
    world.Step(0.1f);
    EXPECT_EQ(a->idx, 0);
    EXPECT_EQ(Shown(), 0);
    world.Step(0.001f);
    EXPECT_EQ(a->idx, 1);
    EXPECT_EQ(Shown(), 1);
}

// Four steps of 0.1 s bring the index through 1, 2 and 3 back to 0, which completes the run; a
// fifth brings it to 1 and leaves 0.05 s. The index thus runs on past the end while the renderer
// keeps frame 3.
TEST_F(SpriteAnimationTest, NonLoopingLongFramePassesTheEndOnceAndKeepsTheLastFrame) {
    auto* a = Make({4, 10, 1.0f, false});
    world.Step(0.55f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_EQ(Shown(), 3);
    EXPECT_EQ(a->idx, 1);
    EXPECT_NEAR(a->deltaTime, 0.05f, 1e-5f);
    world.Step(1.0f);  // stopped: nothing moves any more
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(a->idx, 1);
}

// A run takes 0.4 s, so 0.85 s holds two whole passes and 30 s about 75. Counting completion per
// pass would raise it that often, but a single run may report it once.
TEST_F(SpriteAnimationTest, ASingleRunCompletesOnceHoweverLongTheFrame) {
    for (float frame : {0.85f, 1.0f, 30.0f}) {
        completed = 0;
        auto* a = Make({4, 10, 1.0f, false});
        world.Step(frame);
        EXPECT_EQ(completed, 1) << frame;
        EXPECT_FALSE(a->isPlaying()) << frame;
        EXPECT_EQ(Shown(), 3) << frame;
        // Clears the finished animation away before the next turn makes its own.
        Engine::DestroyImmediate(a->gameObject());
    }
}

// Each step of 0.41 s covers one pass of 0.4 s and carries 0.01 s over, so three steps complete
// three times, end on index 0 and stay below another frame.
TEST_F(SpriteAnimationTest, LoopingRaisesCompleteAtEveryPass) {
    auto* a = Make({4, 10});
    for (int i = 0; i < 3; ++i) world.Step(0.41f);
    EXPECT_EQ(completed, 3);
    EXPECT_TRUE(a->isPlaying());
    EXPECT_EQ(a->idx, 0);
}

// A lone frame counts as a sprite but not as an animation, so even 5 s raises no completion.
TEST_F(SpriteAnimationTest, OneFrameShowsOnResetButNeverAdvances) {
    auto* a = Make({1, 10});
    EXPECT_TRUE(a->hasSprite);
    EXPECT_FALSE(a->hasAnimation);
    EXPECT_EQ(Shown(), 0);
    world.Step(5.0f);
    EXPECT_EQ(a->idx, 0);
    EXPECT_EQ(completed, 0);
}

TEST_F(SpriteAnimationTest, StopResumeGotoAndReset) {
    // The last value turns play-on-awake off.
    auto* a = Make({4, 10, 1.0f, true, false, 0.2f, false});
    EXPECT_FALSE(a->isPlaying());
    EXPECT_EQ(Shown(), -1);  // not reset at creation without play-on-awake
    world.Step(1.0f);
    EXPECT_EQ(a->idx, 0);
    a->GotoAndStop(2);
    EXPECT_EQ(Shown(), 2);
    // Four frames allow indexes 0 to 3; the next one throws and must not be clamped or wrapped.
    EXPECT_THROW(a->GotoAndStop(4), std::out_of_range);
    a->Resume();
    // From frame 2, 0.15 s gives one advance and leaves 0.05 s. The full second stepped while
    // stopped was not gathered, or the index would have gone further.
    world.Step(0.15f);
    EXPECT_EQ(a->idx, 3);
    a->Pause();
    world.Step(1.0f);
    EXPECT_EQ(a->idx, 3);
    EXPECT_NEAR(a->deltaTime, 0.05f, 1e-5f);  // gathered time survives a pause
    a->Reset();
    EXPECT_EQ(a->idx, 0);
    EXPECT_EQ(a->deltaTime, 0.0f);
    EXPECT_EQ(Shown(), 0);
}

// Frames that take no time (zero durations, a negative speed, a duration too small to count)
// must not keep the update looping; a frame's time is then dropped after one pass.
TEST_F(SpriteAnimationTest, FramesWithoutTimeDoNotSpin) {
    struct Row {
        const char* what;
        AnimSetup setup;
    };
    // The frame times come out as 0, as 1 / (10 * -1) = -0.1, and as 1e-30, which is too small to
    // change 0.02 when taken from it as a float. Taking off frame times until the step is used up
    // would not end for any of these.
    const Row rows[] = {
        {"zero durations", {3, 10, 1.0f, true, true, 0.0f}},
        {"negative speed", {3, 10, -1.0f}},
        {"vanishing durations", {3, 10, 1.0f, true, true, 1e-30f}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        auto* a = Make(row.setup);
        world.Step(0.02f);
        EXPECT_GE(a->idx, 0);
        EXPECT_LT(a->idx, 3);
        EXPECT_LT(a->deltaTime, 0.02f + 1e-6f);
    }
}

TEST_F(SpriteAnimationTest, DisposeEndsTheAnimationAndDestroysTheRightObject) {
    auto* a = Make({4, 10});
    // The reference is made first because Dispose destroys the object; it then reads false, while
    // the plain pointer a must not be used again.
    Engine::Ref<GameObject> own(a->gameObject());
    a->Dispose();
    EXPECT_FALSE(own);

    // With a sprite object on the target, that object goes, and the animation stays inert.
    auto* holder = GameObject::Create("holder");
    // The animation sits on a different object from its sprite, so it outlives Dispose and its
    // fields can still be read afterwards.
    auto* b = holder->AddComponent<SpriteAnimation>();
    auto* spriteGo = GameObject::Create("sprite");
    b->sprTarget = spriteGo->AddComponent<Engine::SpriteRenderer>();
    spriteGo->AddComponent<SpriteObject>();
    Engine::Ref<GameObject> spriteRef(spriteGo);
    b->Dispose();
    EXPECT_FALSE(spriteRef);
    EXPECT_FALSE(b->ready());
    EXPECT_FALSE(b->hasAnimation);
    EXPECT_EQ(b->target(), nullptr);
}

class UISpriteAnimationTest : public ::testing::Test {
protected:
    Engine::World world;
};

// The atlas lists coin_02 first and has a gem between the coins, so the result shows both the
// filter and the sort by name. The two frames set by hand are replaced.
TEST_F(UISpriteAnimationTest, PrefixRebuildsSortedFramesAndKeepsPlaying) {
    auto* go = GameObject::Create("coin");
    go->SetActive(false);
    auto* sprite = go->AddComponent<Engine::UISprite>();
    sprite->atlas(MakeAtlas({"coin_02", "gem_01", "coin_01"}));
    auto* a = go->AddComponent<UISpriteAnimationEx>();
    a->sprTarget = sprite;
    a->frames = {{"gem_01", 0.1f}, {"coin_02", 0.1f}};
    go->SetActive(true);
    ASSERT_TRUE(a->isPlaying());

    a->namePrefix("coin_");
    ASSERT_EQ(a->totalFrames(), 2);
    EXPECT_EQ(a->frames[0].frame, "coin_01");
    EXPECT_EQ(a->frames[1].frame, "coin_02");
    EXPECT_FLOAT_EQ(a->frames[1].duration, 0.1f);
    EXPECT_EQ(sprite->spriteName(), "coin_01");
    EXPECT_EQ(sprite->width(), 8);  // snapped to the sprite's size
    EXPECT_TRUE(a->isPlaying());

    a->RebuildFrames(0.3f);  // an empty prefix takes every sprite
    // This changes the bare field, which rebuilds nothing until RebuildFrames is called;
    // namePrefix, used above, does both.
    a->framePrefix.clear();
    a->RebuildFrames(0.3f);
    EXPECT_EQ(a->totalFrames(), 3);
}

TEST_F(UISpriteAnimationTest, PrefixMatchingNothingShowsNothingAndNeverIndexes) {
    auto* go = GameObject::Create("coin");
    go->SetActive(false);
    auto* sprite = go->AddComponent<Engine::UISprite>();
    sprite->atlas(MakeAtlas({"coin_01", "coin_02"}));
    auto* a = go->AddComponent<UISpriteAnimationEx>();
    a->sprTarget = sprite;
    // Two frames at waking make hasAnimation true, and it stays so after the list is emptied. The
    // update therefore cannot rely on that flag and has to cope with no frames, where even index 0
    // is out of range.
    a->frames = {{"coin_01", 0.1f}, {"coin_02", 0.1f}};
    go->SetActive(true);
    EXPECT_EQ(sprite->spriteName(), "coin_01");

    a->namePrefix("star_");
    EXPECT_EQ(a->totalFrames(), 0);
    EXPECT_TRUE(a->hasAnimation);  // decided at creation
    EXPECT_EQ(sprite->spriteName(), "");
    world.Step(1.0f);
    EXPECT_EQ(a->idx, 0);
    EXPECT_EQ(sprite->spriteName(), "");
    EXPECT_THROW(a->GotoAndStop(0), std::out_of_range);
}

TEST_F(UISpriteAnimationTest, ToolkitAnimationCapsRealTimeAndReportsCompletion) {
    auto* go = GameObject::Create("anim");
    auto* sprite = go->AddComponent<Engine::UISprite>();
    std::vector<std::string> names;
    // Pads to two digits so that sorting by name matches the number order; unpadded, run_10 would
    // come before run_2.
    for (int i = 0; i < 20; ++i) names.push_back("run_" + std::string(i < 10 ? "0" : "") + std::to_string(i));
    sprite->atlas(MakeAtlas(names));
    auto* a = go->AddComponent<UISpriteAnimation2>();
    a->framesPerSecond(4);
    a->namePrefix("run_");
    ASSERT_EQ(a->frames(), 20);
    world.Step(3.0f);  // three seconds away count as one: 1 / 0.25 s, strictly over, is 3 frames
    EXPECT_EQ(a->frameIndex(), 3);
    EXPECT_EQ(sprite->spriteName(), "run_03");

    // A non-looping run past its end stops; a listener may start it again at once.
    int done = 0;
    a->loop(false);
    // Play is called from inside the completion and has to last, so the animation must be stopped
    // before its listeners run, not after. The second completion does not restart it.
    a->onComplete.AddListener({this, [&] {
                                   if (++done == 1) a->Play();
                               }});
    // A one-second step covers about four frames, so the rest of the first run takes about five
    // steps and the second run of twenty frames about five more; twelve cover both.
    for (int i = 0; i < 12; ++i) world.Step(1.0f);
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(a->isPlaying());
    a->ClearEventHandles();
    EXPECT_TRUE(a->onComplete.empty());
}

// Two frames at 4 per second last 0.5 s, so the one-second step runs well past the end; the second
// step shows that the stopped run reports nothing more.
TEST_F(UISpriteAnimationTest, ToolkitSingleRunCompletesOnceInALongFrame) {
    auto* go = GameObject::Create("anim");
    auto* sprite = go->AddComponent<Engine::UISprite>();
    sprite->atlas(MakeAtlas({"pop_0", "pop_1"}));
    auto* a = go->AddComponent<UISpriteAnimation2>();
    a->framesPerSecond(4);
    a->namePrefix("pop_");
    a->loop(false);
    int done = 0;
    a->onComplete.AddListener({this, [&] { ++done; }});
    world.Step(1.0f);  // four frames of a two-frame run
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(a->isPlaying());
    world.Step(1.0f);
    EXPECT_EQ(done, 1);
}

TEST(SpriteAnimationRandomPlayTest, HiddenForTheDelayThenPlaysHidesAndReplaysAfterAPause) {
    Engine::World world;
    auto* animGo = GameObject::Create("anim");
    animGo->SetActive(false);
    auto* r = animGo->AddComponent<Engine::SpriteRenderer>();
    auto* anim = animGo->AddComponent<SpriteAnimation>();
    anim->sprTarget = r;
    anim->fps = 10;
    anim->useLoop = false;
    anim->playOnAwake = false;
    // The durations are 0 because the rate sets the pace here: 10 per second, so two frames last
    // 0.2 s.
    anim->frames = {{MakeSprite("a"), 0}, {MakeSprite("b"), 0}};
    animGo->SetActive(true);

    // The player needs an object of its own, since it switches the animation's object off and
    // would go inactive with it.
    auto* playerGo = GameObject::Create("player");
    playerGo->SetActive(false);
    auto* rp = playerGo->AddComponent<SpriteAnimationRandomPlay>();
    rp->anim = anim;
    rp->startDelay = 1.0f;
    rp->disableOnEnd = true;
    playerGo->SetActive(true);
    EXPECT_EQ(rp->target(), r);

    // Times (in 0.05 s steps) at which the animation's object appears and disappears.
    std::vector<float> shown, hidden;
    // The object was switched on above, so finding it off here shows that the player hid it while
    // waking.
    bool wasActive = animGo->activeSelf();
    EXPECT_FALSE(wasActive);
    float t = 0;
    // 400 steps are 20 s. Even with the longest pause the second start comes at about 1 + 0.2 + 5
    // = 6.2 s, so two appearances and two disappearances fit. The tolerance of 0.11 below is two
    // steps and a little rounding.
    for (int i = 0; i < 400; ++i) {
        world.Step(0.05f);
        t += 0.05f;
        bool on = animGo->activeSelf();
        if (on && !wasActive) shown.push_back(t);
        if (!on && wasActive) hidden.push_back(t);
        wasActive = on;
    }
    ASSERT_GE(shown.size(), 2u);
    ASSERT_GE(hidden.size(), 2u);
    EXPECT_NEAR(shown[0], 1.0f, 0.11f);
    EXPECT_NEAR(hidden[0] - shown[0], 0.2f, 0.11f);  // two frames at 10 per second
    float pause = shown[1] - hidden[0];
    EXPECT_GE(pause, 2.0f - 0.11f);
    EXPECT_LE(pause, 5.0f + 0.11f);
    // At any moment after the start there is either a start pending or a run in progress, or the
    // cycle would have died out.
    EXPECT_TRUE(rp->delayCall || anim->isPlaying());

    // Destroyed: no pending start, no listener left on the animation.
    Engine::DestroyImmediate(playerGo);
    EXPECT_TRUE(anim->onComplete.empty());
}

}  // namespace
