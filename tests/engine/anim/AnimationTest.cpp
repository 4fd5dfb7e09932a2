/*
 * Tests clip playback through Animation and Animator: when events fire, how runs end in each wrap
 * mode, and how curves reach an object and its children. The fixture builds one object with an
 * animation and a receiver that logs events with their arrival time; tests add clips, start them
 * and step the world. Steps are binary fractions of a second, so event times can be compared
 * exactly. End listeners and clip events are separate channels, and several tests check both.
 * Property setters are registered globally, so the test that adds them also removes them.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationBindings.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

using namespace Engine;

namespace {

// Records the events it receives with the scaled time they arrived at.
class Receiver : public Component {
public:
    std::vector<std::pair<std::string, float>> got;
    std::vector<MessageArg> args;
    void Listen(const std::string& name) {
        // The name is captured by copy because the handler outlives this call and the parameter is
        // a reference. Each event adds to both lists, so equal indices describe the same event.
        OnMessage(name, [this, name](const MessageArg& a) {
            got.emplace_back(name, Time::time());
            args.push_back(a);
        });
    }
};

// A stand-in for a widget property that clips animate through a registered setter.
class FakeWidget : public Component {
public:
    float alpha = 1.0f;
    std::string sprite;
};

using Hits = std::vector<std::pair<std::string, float>>;

// The world owns the objects; the raw pointers are mere shortcuts into it. Being declared first
// among the members, the world exists before the constructor body creates anything.
class AnimationTest : public ::testing::Test {
protected:
    AnimationTest() {
        // Log echo is a global setting, so the destructor turns it back on for later tests.
        Log::SetEcho(false);
        go = GameObject::Create("piece");
        anim = go->AddComponent<Animation>();
        rec = go->AddComponent<Receiver>();
        rec->Listen("OnMid");
        rec->Listen("OnEnd");
        rec->Listen("OnStart");
    }
    ~AnimationTest() override { Log::SetEcho(true); }

    // The curve lifts the object from 0 to 2 over one second, so y is twice the clip time. The end
    // event is added before the middle one on purpose: delivery must follow time and not the order
    // of adding.
    std::shared_ptr<AnimationClip> MakeClip(const std::string& name, WrapMode mode) {
        auto clip = std::make_shared<AnimationClip>(name);
        clip->SetCurve("", ClipProperty::PositionY, AnimationCurve::Linear(0, 0, 1, 2));
        clip->wrapMode = mode;
        clip->AddEvent(1.0f, "OnEnd");
        clip->AddEvent(0.5f, "OnMid", 7);
        return clip;
    }
    // Turns seconds into 0.125 s steps; adding 0.5 rounds to the nearest whole step. For example,
    // 2.5 s gives 20 steps. Binary floats represent 0.125 exactly, so the sums carry no rounding
    // error.
    void Run(float seconds) { world.Steps(static_cast<int>(seconds / 0.125f + 0.5f), 0.125f); }

    World world;
    GameObject* go = nullptr;
    Animation* anim = nullptr;
    Receiver* rec = nullptr;
};

struct WrapCase {
    WrapMode mode;
    Hits expected;
    bool playingAfter;
};

}  // namespace

TEST_F(AnimationTest, EventsFireOnceAtTheirTimeAndAtTheEndInEveryWrapMode) {
    // Once and ClampForever fire the same events, but the clamped clip goes on counting as playing
    // after its end. PingPong fires OnEnd at 1 s, passes the middle on the way back at 1.5 s, and
    // fires nothing when it turns at the start at 2 s.
    const WrapCase cases[] = {
        {WrapMode::Once, {{"OnMid", 0.5f}, {"OnEnd", 1.0f}}, false},
        {WrapMode::ClampForever, {{"OnMid", 0.5f}, {"OnEnd", 1.0f}}, true},
        {WrapMode::Loop, {{"OnMid", 0.5f}, {"OnEnd", 1.0f}, {"OnMid", 1.5f}, {"OnEnd", 2.0f}, {"OnMid", 2.5f}}, true},
        {WrapMode::PingPong, {{"OnMid", 0.5f}, {"OnEnd", 1.0f}, {"OnMid", 1.5f}, {"OnMid", 2.5f}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        std::vector<std::string> ends;
        // The listener refers to a list local to this iteration, so it is removed by its id before
        // the list goes away.
        int id = anim->AddEndListener([&](const std::string& s) { ends.push_back(s); });
        // The name is the same in each round; adding the clip again must put the new wrap mode
        // into effect.
        anim->AddClip(MakeClip("clip", c.mode));
        rec->got.clear();
        float t0 = Time::time();
        ASSERT_TRUE(anim->Play("clip"));
        Run(2.5f);
        Hits rel;
        // World time keeps running across the rounds, so arrival times are taken relative to the
        // start of this one.
        for (auto& [n, t] : rec->got) rel.emplace_back(n, t - t0);
        EXPECT_EQ(rel, c.expected);
        EXPECT_EQ(anim->isPlaying(), c.playingAfter);
        EXPECT_EQ(ends, c.playingAfter ? std::vector<std::string>{} : std::vector<std::string>{"clip"});
        anim->Stop();
        anim->RemoveEndListener(id);
    }
    ASSERT_FALSE(rec->args.empty());
    // The first event received is OnMid, and the 7 it was given in MakeClip must arrive as an int.
    EXPECT_EQ(std::get<int>(rec->args.front()), 7);
}

TEST_F(AnimationTest, BackwardRunFiresItsEndEventWhenItReachesTheStart) {
    auto clip = MakeClip("clip", WrapMode::Once);
    clip->AddEvent(0.0f, "OnStart");
    anim->AddClip(clip);
    AnimationState* s = anim->GetState("clip");
    s->speed(-1.0f);
    // A backward run has to begin at the end of the clip; from time 0 it would have nothing left
    // to play.
    s->time(s->length());
    anim->Play("clip");
    float t0 = Time::time();
    Run(0.25f);
    EXPECT_TRUE(rec->got.empty());  // leaving the end fires nothing
    // After 0.25 s backwards the clip time is 0.75, and the height is twice that.
    EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 1.5f);
    Run(1.0f);
    Hits rel;
    for (auto& [n, t] : rec->got) rel.emplace_back(n, t - t0);
    // Both sit at the start of a backward run; they go out in the clip's event order.
    EXPECT_EQ(rel, (Hits{{"OnMid", 0.5f}, {"OnStart", 1.0f}, {"OnEnd", 1.0f}}));
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationTest, BackwardRunFromTheStartEndsAtOnceWithItsEndEvent) {
    auto clip = MakeClip("clip", WrapMode::Once);
    clip->AddEvent(0.0f, "OnStart");
    anim->AddClip(clip);
    std::vector<std::string> ended;
    anim->AddEndListener([&](const std::string& name) { ended.push_back(name); });
    AnimationState* s = anim->GetState("clip");
    s->speed(-1.0f);
    // Negative speed at time 0 means the run is over before it moves. The first step must still
    // deliver the events due at the finish and report the end once.
    s->time(0.0f);
    anim->Play("clip");
    Run(0.125f);
    std::vector<std::string> names;
    for (auto& [n, t] : rec->got) names.push_back(n);
    EXPECT_EQ(names, (std::vector<std::string>{"OnStart", "OnEnd"}));
    EXPECT_EQ(ended, std::vector<std::string>{"clip"});
    EXPECT_FALSE(anim->isPlaying());
    // Another second of steps shows that neither event is sent again.
    Run(1.0f);
    EXPECT_EQ(rec->got.size(), 2u);
}

TEST_F(AnimationTest, APlayOfAMissingClipReportsItsEndAtOnce) {
    LogCapture log;
    std::vector<std::string> ends;
    anim->AddEndListener([&](const std::string& s) { ends.push_back(s); });
    // A failed Play returns false but still calls the end listeners with the requested name, so
    // code waiting for the end does not wait forever.
    EXPECT_FALSE(anim->Play("LAni_missing"));
    EXPECT_EQ(ends, std::vector<std::string>{"LAni_missing"});
    EXPECT_FALSE(anim->Play());  // no default clip either
    EXPECT_EQ(ends.size(), 2u);
    EXPECT_FALSE(anim->isPlaying());
    // One warning for the missing clip and one for the missing default.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);

    // An animator asked for a missing state shows an ended state rather than going on forever.
    auto ctrl = std::make_shared<AnimatorController>();
    // The layer name is left empty; the check on the state name below shows that it is reported as
    // Base Layer.
    ctrl->layers.push_back({"", {{"Idle", MakeClip("idle", WrapMode::Loop), 1.0f}}, ""});
    auto* a = go->AddComponent<Animator>();
    a->runtimeAnimatorController(ctrl);
    a->Play("Gone");
    auto info = a->GetCurrentAnimatorStateInfo(0);
    // Not looping, with a normalized time of at least 1, is how a finished state looks to a caller
    // that polls.
    EXPECT_FALSE(info.loop);
    EXPECT_GE(info.normalizedTime, 1.0f);
    EXPECT_TRUE(info.IsName("Base Layer.Gone"));
}

TEST_F(AnimationTest, ClipsDriveTheObjectAndItsChildren) {
    auto* child = GameObject::Create("Child", go->transform());
    auto* leaf = GameObject::Create("Leaf", child->transform());
    auto* widget = leaf->AddComponent<FakeWidget>();
    leaf->transform()->localPosition({5, 6, 7});
    // Clips set properties outside the transform through these registered setters, which look up
    // the widget on the target object and do nothing if it has none.
    AnimationBindings::SetFloat(ClipProperty::Alpha, [](GameObject& g, float v) {
        if (auto* w = g.GetComponent<FakeWidget>()) w->alpha = v;
    });
    AnimationBindings::SetText(ClipProperty::SpriteName, [](GameObject& g, const std::string& v) {
        if (auto* w = g.GetComponent<FakeWidget>()) w->sprite = v;
    });
    auto clip = std::make_shared<AnimationClip>("show");
    clip->SetCurve("", ClipProperty::ScaleX, AnimationCurve::Linear(0, 1, 1, 3));
    clip->SetCurve("", ClipProperty::RotationZ, AnimationCurve::Linear(0, 0, 1, 90));
    clip->SetCurve("Child/Leaf", ClipProperty::PositionY, AnimationCurve::Linear(0, 0, 1, 1));
    clip->SetCurve("Child/Leaf", ClipProperty::Alpha, AnimationCurve::Linear(0, 0, 1, 1));
    // The infinite tangent makes this a step: the value stays 0 up to 0.5 s and then is 1, with no
    // ramp between. The child is therefore off at 0.25 s and on at 0.5 s.
    clip->SetCurve("Child", ClipProperty::Active, AnimationCurve({Keyframe{0, 0}, Keyframe{0.5f, 1, INFINITY, 0}}));
    clip->SetTextCurve("Child/Leaf", ClipProperty::SpriteName, {{0.0f, "combo_01"}, {0.5f, "combo_02"}});
    // A curve whose path or property cannot be resolved is skipped, and the others must still
    // apply.
    clip->SetCurve("Nobody", ClipProperty::PositionX, AnimationCurve::Linear(0, 0, 1, 1));  // no such child
    clip->SetCurve("", "unknownProperty", AnimationCurve::Linear(0, 0, 1, 1));
    EXPECT_FLOAT_EQ(clip->length(), 1.0f);
    anim->clip(clip);
    anim->Play();
    world.Step(0.25f);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(go->transform()->localScale().y, 1.0f);
    // A quarter of the second has passed: 90 * 0.25 = 22.5 degrees.
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 22.5f, 1e-3f);
    // The leaf is animated although its parent is inactive at this time, so curves do not stop at
    // inactive objects.
    EXPECT_FLOAT_EQ(widget->alpha, 0.25f);
    EXPECT_EQ(widget->sprite, "combo_01");
    EXPECT_FALSE(child->activeSelf());
    // A curve on y leaves the other axes as they were set, here 5 and 7.
    EXPECT_EQ(leaf->transform()->localPosition(), (Vector3{5, 0.25f, 7}));
    world.Step(0.25f);
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(widget->sprite, "combo_02");
    world.Steps(4, 0.25f);
    EXPECT_FLOAT_EQ(widget->alpha, 1.0f);  // held at the end of a run that does not repeat
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 3.0f);
    // The setters are shared by the whole process and would otherwise stay registered for later
    // tests.
    AnimationBindings::Remove(ClipProperty::Alpha);
    AnimationBindings::Remove(ClipProperty::SpriteName);
    EXPECT_FALSE(AnimationBindings::Has(ClipProperty::Alpha));
}

TEST_F(AnimationTest, StatesByNameReportTimeSpeedAndLength) {
    anim->AddClip(MakeClip("a", WrapMode::Loop));
    // The second argument is the state name, which may differ from the clip's own; lookups below
    // use it.
    anim->AddClip(MakeClip("b", WrapMode::Once), "b_state");
    // Making an already added clip the default does not add a second state, so the count stays 2.
    anim->clip(anim->GetState("a")->clip());
    ASSERT_EQ(anim->GetClipCount(), 2);
    auto states = anim->states();
    EXPECT_EQ(states[0]->name(), "a");
    EXPECT_EQ(states[1]->name(), "b_state");
    EXPECT_EQ(anim->clip()->name(), "a");
    EXPECT_EQ((*anim)["nope"], nullptr);

    AnimationState* a = anim->GetState("a");
    a->speed(2.0f);
    anim->Play();
    world.Steps(3, 0.25f);
    // Three steps of 0.25 s at speed 2 give 1.5.
    EXPECT_FLOAT_EQ(a->time(), 1.5f);  // runs on past the length while looping
    EXPECT_FLOAT_EQ(a->normalizedTime(), 1.5f);
    EXPECT_FLOAT_EQ(a->length(), 1.0f);
    EXPECT_TRUE(anim->IsPlaying("a"));

    // Playing another state stops the first; playing a running state does not rewind it.
    anim->Play("b_state");
    EXPECT_FALSE(anim->IsPlaying("a"));
    world.Step(0.25f);
    // If this call rewound the running state, the time after the next step would be 0.25 and not
    // 0.5.
    anim->Play("b_state");
    world.Step(0.25f);
    EXPECT_FLOAT_EQ(anim->GetState("b_state")->time(), 0.5f);
    // Moving to 0.75 makes the next 0.25 s step land exactly on the end. A run that ends this way
    // goes back to time 0, as the check below shows.
    anim->GetState("b_state")->normalizedTime(0.75f);
    world.Step(0.25f);
    EXPECT_FALSE(anim->isPlaying());  // ran out
    EXPECT_EQ(anim->GetState("b_state")->time(), 0.0f);
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationTest, PlaysTheDefaultClipWhenActivatedAndPausesWhileInactive) {
    auto* other = GameObject::Create("other");
    // Inactive from the start, so the default clip is in place when activation looks for one to
    // play.
    other->SetActive(false);
    auto* a = other->AddComponent<Animation>();
    a->clip(MakeClip("idle", WrapMode::Loop));
    other->SetActive(true);
    EXPECT_TRUE(a->isPlaying());
    world.Step(0.25f);
    other->SetActive(false);
    world.Steps(4, 0.25f);
    // The second spent inactive adds nothing; the time stands where it was when the object was
    // switched off.
    EXPECT_FLOAT_EQ(a->GetState("idle")->time(), 0.25f);
}

TEST_F(AnimationTest, AnEndHandlerMayReplayTheClipOrChangeItsEvents) {
    auto clip = MakeClip("clip", WrapMode::Once);
    anim->AddClip(clip);
    int replays = 0;
    // The end handler replays the clip from the start, as a random player does.
    rec->OnMessage("OnEnd", [&](const MessageArg&) {
        if (++replays < 3) {
            anim->GetState("clip")->time(0.0f);
            anim->Play("clip");
        }
    });
    std::vector<std::string> ends;
    anim->AddEndListener([&](const std::string& s) { ends.push_back(s); });
    anim->Play("clip");
    Run(4.0f);
    EXPECT_EQ(replays, 3);
    EXPECT_EQ(ends.size(), 1u);  // only the last run ended by itself

    // A handler that clears the clip's events while they are delivered stops nothing else.
    auto c2 = std::make_shared<AnimationClip>("c2");
    // The clip has no curves to give it a length, so it is set by hand.
    c2->length(1.0f);
    c2->AddEvent(0.5f, "Clear");
    c2->AddEvent(0.5f, "OnMid");
    // The handler holds its own share of the clip. OnMid is due at the same time as Clear, and
    // must still arrive although the list it came from has just been emptied.
    rec->OnMessage("Clear", [c2](const MessageArg&) { c2->ClearEvents(); });
    anim->AddClip(c2);
    rec->got.clear();
    anim->Play("c2");
    Run(1.0f);
    EXPECT_EQ(rec->got.size(), 1u);
    EXPECT_TRUE(c2->events().empty());
}

TEST_F(AnimationTest, ZeroLengthClipEndsOnItsFirstStepInAnyMode) {
    // With no curve and a single event at 0 the length is zero. Looping over it would never
    // advance, so the run must end on its first step despite the wrap mode.
    auto clip = std::make_shared<AnimationClip>("flash");
    clip->wrapMode = WrapMode::Loop;
    clip->AddEvent(0.0f, "OnEnd");
    anim->AddClip(clip);
    std::vector<std::string> ends;
    anim->AddEndListener([&](const std::string& s) { ends.push_back(s); });
    anim->Play("flash");
    world.Steps(3, 0.125f);
    EXPECT_EQ(rec->got.size(), 1u);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(AnimationTest, AnimatorReportsItsStatesAndSendsClipEvents) {
    auto once = MakeClip("drop", WrapMode::Once);
    auto loop = MakeClip("idle", WrapMode::Loop);
    auto ctrl = std::make_shared<AnimatorController>();
    // A state is given as name, clip and speed, and the last string names the default state. The
    // second layer leaves it empty and starts in its first state, Wave.
    ctrl->layers.push_back({"", {{"Idle", loop, 1.0f}, {"Drop", once, 2.0f}}, "Idle"});
    ctrl->layers.push_back({"Upper", {{"Wave", std::make_shared<AnimationClip>("wave"), 1.0f}, {"Again", loop, 1.0f}}, ""});
    ctrl->parameters.push_back({"speed", AnimatorControllerParameterType::Float});
    auto* a = go->AddComponent<Animator>();
    a->runtimeAnimatorController(ctrl);
    EXPECT_EQ(a->GetLayerName(0), "Base Layer");
    EXPECT_EQ(a->GetLayerName(1), "Upper");
    EXPECT_EQ(a->layerCount(), 2);
    EXPECT_EQ(a->parameterCount(), 1);
    // Four states share three clips, since the looping clip is used in both layers and counted
    // once.
    EXPECT_EQ(ctrl->animationClips().size(), 3u);
    // A state answers to its layer-qualified name here and to the bare name further down, but not
    // to the name of another layer.
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Idle"));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(1).IsName("Upper.Wave"));
    EXPECT_FALSE(a->GetCurrentAnimatorStateInfo(1).IsName("Base Layer.Wave"));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).loop);

    a->Play("Base Layer.Drop");
    float t0 = Time::time();
    rec->got.clear();
    world.Steps(2, 0.125f);
    auto info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Drop"));
    EXPECT_FALSE(info.loop);
    // 0.25 s at state speed 2 is half of the one-second clip. The reported length stays 1,
    // unaffected by the speed.
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);  // state speed 2
    EXPECT_FLOAT_EQ(info.length, 1.0f);
    ASSERT_EQ(a->GetCurrentAnimatorClipInfo(0).size(), 1u);
    EXPECT_EQ(a->GetCurrentAnimatorClipInfo(0)[0].clip, once);
    EXPECT_TRUE(a->GetNextAnimatorClipInfo(0).empty());
    EXPECT_FALSE(a->IsInTransition(0));
    world.Steps(6, 0.125f);
    EXPECT_GE(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
    Hits rel;
    for (auto& [n, t] : rec->got) rel.emplace_back(n, t - t0);
    // Doubled speed halves the arrival times: 0.5 becomes 0.25 and 1.0 becomes 0.5. The remaining
    // steps bring no repeats.
    EXPECT_EQ(rel, (Hits{{"OnMid", 0.25f}, {"OnEnd", 0.5f}}));
    EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 2.0f);  // held at its end

    // Played again after its end it starts over; a speed of 0 holds it.
    a->Play("Drop");
    // Play rewinds at once, before any step of the world.
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    a->speed(0.0f);
    world.Steps(4, 0.125f);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    // The last argument is the normalized start time, and it applies even while the animator's
    // speed is 0.
    a->Play("Drop", 0, 1.0f);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
}
