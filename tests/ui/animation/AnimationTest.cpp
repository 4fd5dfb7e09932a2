/*
 * Steps a world at 60 frames a second and checks how clip and animator playback starts, ends and
 * reports its end. Tests start playback through a listener, a sequence, a random player or static
 * helpers, run to just before or just after an expected moment, and count callbacks. Objects are
 * created without naming a world, yet stepping the fixture's world moves them, so that world has
 * to exist first. Ends of clips are events on the clip itself, which several objects may share, so
 * some tests also look at the clip's events and wrap mode.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/widgets/UIWidget.h"
#include "ui/animation/AnimationEndListener.h"
#include "ui/animation/AnimationExtension.h"
#include "ui/animation/AnimationRandomPlay.h"
#include "ui/animation/AnimationSequence.h"
#include "ui/animation/AnimatorEndListener.h"
#include "ui/animation/AnimatorExtension.h"

using namespace Tavix;
using Engine::GameObject;

namespace {

// Gives the clip a length but no curves, so a play lasts a known time and moves nothing; a test
// that needs motion adds its own curve. Each call makes a new clip, so tests of sharing pass one
// pointer to several objects.
std::shared_ptr<Engine::AnimationClip> Clip(const std::string& name, float length,
                                            Engine::WrapMode mode = Engine::WrapMode::Once) {
    auto c = std::make_shared<Engine::AnimationClip>(name);
    c->length(length);
    c->wrapMode = mode;
    return c;
}

class AnimTest : public ::testing::Test {
protected:
    // The echo is a static setting, so it stays off for later tests in the same process unless one
    // of them sets it.
    void SetUp() override { Engine::Log::SetEcho(false); }
    // Turns seconds into whole frames, adding 0.5 so that a float product just under a whole
    // number does not lose a frame: Run(0.55f) gives 33.5, cut to 33 steps.
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60.0f + 0.5f); i < n; ++i) world.Step(1 / 60.0f);
    }
    // An object with an animation holding the clips, and a listener beside it.
    AnimationEndListener* Listener(const std::vector<std::shared_ptr<Engine::AnimationClip>>& clips) {
        // Each call makes a separate object, and the vector must hold at least one clip, since its
        // front becomes both the animation's default and the listener's clip.
        auto* go = GameObject::Create("piece");
        auto* anim = go->AddComponent<Engine::Animation>();
        anim->playAutomatically = false;
        for (auto& c : clips) anim->AddClip(c);
        anim->clip(clips.front());
        auto* l = go->AddComponent<AnimationEndListener>();
        l->anim = anim;
        l->clip = clips.front();
        return l;
    }

    // An animation holding the clip with a random player beside it, both wired before they wake.
    AnimationRandomPlay* RandomPlay(const std::shared_ptr<Engine::AnimationClip>& clip) {
        auto* go = GameObject::Create("rp");
        // The random player acts on its clip as it wakes: right after this helper returns, the
        // ping-pong test already finds the wrap mode changed. The fields therefore have to be set
        // before activation.
        go->SetActive(false);
        auto* anim = go->AddComponent<Engine::Animation>();
        anim->playAutomatically = false;
        anim->clip(clip);
        auto* rp = go->AddComponent<AnimationRandomPlay>();
        rp->anim = anim;
        rp->clip = clip;
        go->SetActive(true);
        return rp;
    }

    // Built before the test body and destroyed after it. The callbacks capture locals of the body
    // by reference, so they must not run from this destructor.
    Engine::World world;
};

// The callback comes from inside Play and Resume, before any step of the world. A caller waiting
// for an end thus goes on even if the name matches no clip.
TEST_F(AnimTest, MissingClipEndsAtOnceSoNothingWaitsForever) {
    auto* l = Listener({Clip("LAni_idle", 1.0f)});
    l->onEndAction = AnimationEndListener::ActionPreset::Deactivate;
    int ended = 0;
    l->Play("LAni_missing", [&] { ++ended; });
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(l->gameObject()->activeSelf());  // the end action ran too
    l->Resume(0.5f, "LAni_missing", [&] { ++ended; }, 1.0f);
    EXPECT_EQ(ended, 2);
    // Shows that neither call left a delayed second end behind.
    Run(2.0f);
    EXPECT_EQ(ended, 2);
}

// The clip lasts 0.5 s: at 0.4 s it is still running, at 0.6 s it has ended, and a further second
// brings no second call.
TEST_F(AnimTest, ListenerActivatesItsObjectAndCallsBackOnceAtTheEnd) {
    auto drop = Clip("LAni_block_drop", 0.5f);
    auto* l = Listener({Clip("LAni_idle", 1.0f), drop});
    l->onEndAction = AnimationEndListener::ActionPreset::Deactivate;
    // Switched off first, so that the check after Play shows it was Play that switched the object
    // on.
    l->gameObject()->SetActive(false);
    int calls = 0;
    bool activeInCallback = false;
    l->Play("LAni_block_drop", [&] {
        ++calls;
        activeInCallback = l->gameObject()->activeSelf();
    });
    EXPECT_TRUE(l->gameObject()->activeSelf());
    EXPECT_EQ(l->lastPlayedClip, "LAni_block_drop");
    Run(0.4f);
    EXPECT_EQ(calls, 0);
    Run(0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(activeInCallback);  // the callback runs before the object is switched off
    EXPECT_FALSE(l->gameObject()->activeSelf());
    Run(1.0f);
    EXPECT_EQ(calls, 1);
}

// The first listener runs from 0 to 0.2 s and the second from 0.1 to 0.3 s, so at 0.25 s one end
// is due and at 0.35 s both are. Each listener has to keep its own callback, because the clip they
// play is the same object.
TEST_F(AnimTest, EveryObjectPlayingASharedClipHearsItsOwnEnd) {
    auto shared = Clip("LAni_pop", 0.2f);
    auto* a = Listener({shared});
    auto* b = Listener({shared});
    auto* c = Listener({shared});
    int aCalls = 0, bCalls = 0;
    a->Play("LAni_pop", [&] { ++aCalls; });
    Run(0.1f);
    b->Play("LAni_pop", [&] { ++bCalls; });
    c->Play("LAni_pop", nullptr);  // a later play without a callback takes no one's end away
    Run(0.15f);
    EXPECT_EQ(aCalls, 1);
    EXPECT_EQ(bCalls, 0);
    Run(0.1f);
    EXPECT_EQ(bCalls, 1);
    // One end event on the clip serves all three listeners; a second one would make every end
    // arrive twice.
    EXPECT_EQ(shared->events().size(), 1u);
    b->Stop();  // stopping one leaves the others' end in place
    a->Play("LAni_pop", [&] { ++aCalls; });
    Run(0.3f);
    EXPECT_EQ(aCalls, 2);
    EXPECT_EQ(bCalls, 1);
}

// Here the leading number is a delay and the trailing one a speed. Stop at 0.3 s has to cancel the
// start still pending for 0.5 s, not just a running clip.
TEST_F(AnimTest, DelayedPlayStoppedInTimeNeverPlays) {
    auto* l = Listener({Clip("LAni_a", 0.2f)});
    int calls = 0;
    l->Play(0.5f, "LAni_a", [&] { ++calls; }, 2.0f);
    Run(0.3f);
    EXPECT_FALSE(l->anim->isPlaying());
    l->Stop();
    Run(1.0f);
    EXPECT_FALSE(l->anim->isPlaying());
    EXPECT_EQ(calls, 0);
    // Without a stop it plays after the delay, at its speed.
    l->Play(0.5f, "LAni_a", [&] { ++calls; }, 2.0f);
    // After the 0.5 s delay the 0.2 s clip takes 0.1 s at double speed, so it plays from 0.5 to
    // 0.6 s: 0.55 s falls inside and 0.75 s after the end.
    Run(0.55f);
    EXPECT_TRUE(l->anim->isPlaying());
    EXPECT_FLOAT_EQ(l->anim->GetState("LAni_a")->speed(), 2.0f);
    Run(0.2f);
    EXPECT_EQ(calls, 1);
}

// Differs from a missing clip, which ends at once: without its animation the listener neither
// calls back nor switches the object on. The reference to the animation turns false as soon as the
// component is destroyed.
TEST_F(AnimTest, ListenerOnAGoneAnimationDoesNothing) {
    auto* l = Listener({Clip("LAni_a", 0.2f)});
    world.DestroyImmediate(static_cast<Engine::Component*>(l->anim.get()));
    EXPECT_FALSE(l->anim);
    l->gameObject()->SetActive(false);
    int calls = 0;
    l->Play("LAni_a", [&] { ++calls; });
    EXPECT_FALSE(l->gameObject()->activeSelf());
    Run(0.5f);
    EXPECT_EQ(calls, 0);
}

// A time past the length wraps, 2.5 s of a 1 s clip giving 0.5, but a time exactly at the length
// stays 1.0 instead of falling back to 0, so a finished clip reads as complete.
TEST_F(AnimTest, ProgressWrapsPastTheEnd) {
    auto* l = Listener({Clip("LAni_a", 1.0f, Engine::WrapMode::Loop)});
    auto* s = l->anim->GetState("LAni_a");
    struct Case {
        float time, progress;
    };
    for (Case c : {Case{2.5f, 0.5f}, Case{1.0f, 1.0f}, Case{0.25f, 0.25f}, Case{0.0f, 0.0f}}) {
        s->time(c.time);
        EXPECT_FLOAT_EQ(AnimationExtension::GetProgress(l->anim.get()), c.progress) << c.time;
        EXPECT_FLOAT_EQ(AnimationExtension::GetProgress(l, "LAni_a"), c.progress) << c.time;
    }
    // A clip of no length has nothing to divide by, and a null animation has no clip; both report
    // 0.
    auto* empty = Listener({Clip("LAni_zero", 0.0f)});
    EXPECT_FLOAT_EQ(AnimationExtension::GetProgress(empty->anim.get()), 0.0f);
    EXPECT_FLOAT_EQ(AnimationExtension::GetProgress(static_cast<Engine::Animation*>(nullptr)), 0.0f);
}

TEST_F(AnimTest, ExtensionPlaysForwardAndBackward) {
    auto* l = Listener({Clip("LAni_a", 1.0f), Clip("LAni_b", 2.0f)});
    auto* anim = l->anim.get();
    EXPECT_EQ(AnimationExtension::GetAnimationNames(anim), (std::vector<std::string>{"LAni_a", "LAni_b"}));
    // Playing backward has to begin at the clip's end, hence the time of 2.0, the length of this
    // clip.
    AnimationExtension::ReversePlay(anim, "LAni_b");
    EXPECT_FLOAT_EQ(anim->GetState("LAni_b")->time(), 2.0f);
    EXPECT_FLOAT_EQ(anim->GetState("LAni_b")->speed(), -1.0f);
    EXPECT_TRUE(anim->IsPlaying("LAni_b"));
    // Without a name the default clip plays, which Listener set to the first one.
    AnimationExtension::NormalPlay(anim, 3.0f);
    EXPECT_TRUE(anim->IsPlaying("LAni_a"));
    EXPECT_FLOAT_EQ(anim->GetState("LAni_a")->speed(), 3.0f);
    // The number is the time to leave the default clip at, not a delay: playback is over at once,
    // and the speed of 3 goes back to 1.
    AnimationExtension::Stop(anim, 0.5f);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FLOAT_EQ(anim->GetState("LAni_a")->time(), 0.5f);
    EXPECT_FLOAT_EQ(anim->GetState("LAni_a")->speed(), 1.0f);
}

TEST_F(AnimTest, SequenceStartsItemsByTheirDelaysAndReportsTheEndOnce) {
    auto* root = GameObject::Create("seq");
    root->SetActive(false);
    // Makes a child of the still inactive root, so the items wake together with the sequence once
    // everything is wired.
    auto item = [&](const std::string& name, float length, float delay) {
        auto* go = GameObject::Create(name, root->transform());
        auto* a = go->AddComponent<Engine::Animation>();
        a->playAutomatically = false;
        a->clip(Clip(name, length));
        AnimationSequence::SequenceItem it;
        it.anim = a;
        it.delay = delay;
        return it;
    };
    auto* seq = root->AddComponent<AnimationSequence>();
    seq->autoPlay = false;
    seq->items = {item("first", 1.0f, 0.0f), item("second", 0.5f, 1.0f)};
    root->SetActive(true);
    // The latest end counts, not the sum of the lengths: the first item ends at 0 + 1.0 and the
    // second at 1.0 + 0.5.
    EXPECT_FLOAT_EQ(seq->duration(), 1.5f);
    int ends = 0;
    seq->Play([&] { ++ends; });
    EXPECT_TRUE(seq->items[0].anim->isPlaying());
    EXPECT_FALSE(seq->items[1].anim->isPlaying());
    // At 1.05 s the second item has passed its delay of 1.0 s; at 1.55 s the whole sequence of 1.5
    // s is over.
    Run(1.05f);
    EXPECT_TRUE(seq->items[1].anim->isPlaying());
    EXPECT_EQ(ends, 0);
    Run(0.5f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(seq->isPlaying());
    Run(1.0f);
    EXPECT_EQ(ends, 1);
}

// Both items end at the same moment, so a callback tied to each of them would be heard twice. The
// tie goes to the item listed first.
TEST_F(AnimTest, SequenceGivesTheCallbackToTheFirstLongestItemOnly) {
    auto* root = GameObject::Create("seq");
    root->SetActive(false);
    // Kept so that the test can look at each clip's events after handing it to its animation.
    std::vector<std::shared_ptr<Engine::AnimationClip>> clips;
    auto* seq = root->AddComponent<AnimationSequence>();
    seq->autoPlay = false;
    for (const char* n : {"a", "b"}) {
        auto* go = GameObject::Create(n, root->transform());
        auto* a = go->AddComponent<Engine::Animation>();
        a->playAutomatically = false;
        clips.push_back(Clip(n, 1.0f));
        a->clip(clips.back());
        AnimationSequence::SequenceItem it;
        it.anim = a;
        seq->items.push_back(it);
    }
    root->SetActive(true);
    int ends = 0;
    seq->Play([&] { ++ends; });
    EXPECT_EQ(clips[0]->events().size(), 1u);
    EXPECT_TRUE(clips[1]->events().empty());
    Run(1.2f);
    EXPECT_EQ(ends, 1);
    // The sequence takes its end event off again once it has fired, leaving the clip as it was.
    EXPECT_TRUE(clips[0]->events().empty());
}

// Both ends fall at 0.5 s on one clip. The sequence must then remove its own event alone; dropping
// others would lose the authored event or the listener's end, which stays on the clip for later
// plays.
TEST_F(AnimTest, ASequenceAndAListenerSharingAClipBothHearTheirEnds) {
    auto shared = Clip("LAni_pop", 0.5f);
    shared->AddEvent(0.25f, "Authored");
    auto* root = GameObject::Create("seq");
    root->SetActive(false);
    auto* seq = root->AddComponent<AnimationSequence>();
    seq->autoPlay = false;
    auto* item = GameObject::Create("item", root->transform());
    auto* a = item->AddComponent<Engine::Animation>();
    a->playAutomatically = false;
    a->clip(shared);
    AnimationSequence::SequenceItem it;
    it.anim = a;
    seq->items.push_back(it);
    root->SetActive(true);
    auto* other = Listener({shared});
    int seqEnds = 0, listenerEnds = 0;
    seq->Play([&] { ++seqEnds; });
    other->Play("LAni_pop", [&] { ++listenerEnds; });
    Run(0.7f);
    EXPECT_EQ(seqEnds, 1);
    EXPECT_EQ(listenerEnds, 1);
    ASSERT_EQ(shared->events().size(), 2u);  // the authored event and the listener's end stay
    EXPECT_EQ(shared->events()[0].functionName, "Authored");
}

// The player sets the clip to Once and makes the two halves itself, forward at speed 1 and back at
// -1, each 0.5 s long. It starts without a call to Play.
TEST_F(AnimTest, RandomPlayOfAPingPongClip) {
    auto clip = Clip("LAni_idle", 0.5f, Engine::WrapMode::PingPong);
    auto* rp = RandomPlay(clip);
    auto* go = rp->gameObject();
    auto* anim = rp->anim.get();
    EXPECT_EQ(clip->wrapMode, Engine::WrapMode::Once);
    auto* state = anim->GetState("LAni_idle");
    Run(0.55f);  // forward run done, reverse run under way
    EXPECT_EQ(rp->direction, -1);
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_FLOAT_EQ(state->speed(), -1.0f);
    Run(0.55f);  // reverse run done: a pause of 2 to 5 s
    EXPECT_EQ(rp->direction, 1);
    EXPECT_FALSE(anim->isPlaying());
    int frames = 0;
    // The cap of 400 frames ends the loop even if nothing starts again; the longest pause, 5 s, is
    // 300 frames.
    while (!anim->isPlaying() && frames < 400) {
        world.Step(1 / 60.0f);
        ++frames;
    }
    // The pause began when the reverse run ended, at 1.0 s: 0.1 s of it (6 frames) had passed
    // before the count, so a pause drawn at its 2 s minimum leaves 114 frames.
    EXPECT_GE(frames, 2 * 60 - 6 - 1);
    EXPECT_LE(frames, 5 * 60 + 1);
    EXPECT_FLOAT_EQ(state->speed(), 1.0f);
    // Destroying the player has to give the shared clip its own wrap mode back and remove the
    // player's events, or later users of the clip would inherit them.
    Engine::DestroyImmediate(go);
    EXPECT_EQ(clip->wrapMode, Engine::WrapMode::PingPong);
    EXPECT_TRUE(clip->events().empty());
}

// Unlike the ping-pong clip, this one is still Once after the player is gone.
TEST_F(AnimTest, RandomPlayOfAClampForeverClipReplaysAsOnce) {
    auto clip = Clip("LAni_blink", 0.2f, Engine::WrapMode::ClampForever);
    auto* rp = RandomPlay(clip);
    auto* go = rp->gameObject();
    auto* anim = rp->anim.get();
    Run(0.3f);
    EXPECT_FALSE(anim->isPlaying());
    // Outlasts the longest pause of 5 s. After a short pause the replay may be over too and
    // another pause running, so the next check also accepts a forward direction in place of
    // playing.
    Run(5.1f);
    EXPECT_TRUE(anim->isPlaying() || rp->direction == 1);
    Engine::DestroyImmediate(go);
    EXPECT_EQ(clip->wrapMode, Engine::WrapMode::Once);
}

// Both layers have a state called Idle, each with its own clip, so a query is right only if it
// takes the layer into account. Idle loops and Jump does not, which the listener test relies on.
std::shared_ptr<Engine::AnimatorController> Controller() {
    auto c = std::make_shared<Engine::AnimatorController>();
    Engine::AnimatorControllerLayer base{"Base Layer", {{"Idle", Clip("idle", 1.0f, Engine::WrapMode::Loop), 1.0f},
                                                        {"Jump", Clip("jump", 0.5f), 1.0f}}, ""};
    Engine::AnimatorControllerLayer upper{"Upper", {{"Idle", Clip("upper_idle", 1.0f, Engine::WrapMode::Loop), 1.0f}}, ""};
    c->layers = {base, upper};
    c->parameters = {{"speed", Engine::AnimatorControllerParameterType::Float}};
    return c;
}

TEST_F(AnimTest, AnimatorQueriesUseTheLayersFullNames) {
    auto* go = GameObject::Create("a");
    auto* animator = go->AddComponent<Engine::Animator>();
    animator->runtimeAnimatorController(Controller());
    animator->Play("Idle", 0);
    animator->Play("Idle", 1);
    world.Step(1 / 60.0f);
    EXPECT_TRUE(AnimatorExtension::IsPlaying(animator, "Idle", 0));
    EXPECT_TRUE(AnimatorExtension::IsPlaying(animator, "Idle", 1));
    EXPECT_FALSE(AnimatorExtension::IsPlaying(animator, "Jump", 0));
    EXPECT_FALSE(AnimatorExtension::IsPlaying(animator, "", 0));
    // This overload takes a hash of the full name, layer and state joined by a dot, while the ones
    // above take the short name and a layer index.
    EXPECT_TRUE(AnimatorExtension::IsPlaying(animator, Engine::Animator::StringToHash("Upper.Idle"), 1));
    EXPECT_TRUE(AnimatorExtension::HasParameter(animator, "speed"));
    EXPECT_FALSE(AnimatorExtension::HasParameter(animator, "Speed"));
    EXPECT_FLOAT_EQ(AnimatorExtension::GetAnimationClipLengh(animator), 1.0f);
    // Looks for the clip's name, "jump", not the state's, "Jump"; an unknown name gives 0.
    EXPECT_FLOAT_EQ(AnimatorExtension::GetAnimationClipLengh(animator, "jump"), 0.5f);
    EXPECT_FLOAT_EQ(AnimatorExtension::GetAnimationClipLengh(animator, "none"), 0.0f);
    EXPECT_FALSE(AnimatorExtension::IsPlaying(nullptr, "Idle", 0));
    EXPECT_FLOAT_EQ(AnimatorExtension::GetTime(nullptr), 0.0f);
}

// Idle loops three times in 3 s without an end. Both callbacks raise the same counter, so a final
// count of 1 also shows that starting Jump dropped the callback given with Idle.
TEST_F(AnimTest, AnimatorListenerEndsOnceOnANonLoopingStateAndNeverOnALoop) {
    auto* go = GameObject::Create("a");
    auto* animator = go->AddComponent<Engine::Animator>();
    animator->runtimeAnimatorController(Controller());
    auto* l = go->AddComponent<AnimatorEndListener>();
    l->anim = animator;
    int ends = 0;
    l->Play("Idle", [&] { ++ends; });
    Run(3.0f);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(l->isPlaying);
    l->Play("Jump", [&] { ++ends; });
    Run(0.7f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(l->isPlaying);
    // The end leaves the animator switched off and at speed 0.
    EXPECT_FALSE(animator->enabled());
    EXPECT_FLOAT_EQ(animator->speed(), 0.0f);
}

TEST_F(AnimTest, ClipsAnimateWidgetAlpha) {
    auto* go = GameObject::Create("w");
    auto* w = go->AddComponent<Engine::UIWidget>();
    auto clip = Clip("fade", 1.0f);
    // The empty path means the object itself, and alpha falls from 1 to 0 over one second, so half
    // way it is 0.5. The tolerance of 0.05 is three frames.
    clip->SetCurve("", "alpha", Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f));
    auto* anim = go->AddComponent<Engine::Animation>();
    anim->playAutomatically = false;
    anim->clip(clip);
    auto* l = go->AddComponent<AnimationEndListener>();  // installs the widget bindings
    l->anim = anim;
    // The listener's own clip is not set here, so the clip played is the animation's default.
    l->Play(nullptr);
    Run(0.5f);
    EXPECT_NEAR(w->alpha(), 0.5f, 0.05f);
}

}  // namespace
