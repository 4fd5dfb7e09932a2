/*
 * Checks the tween helpers in two ways: by calling Sample with a chosen factor, which gives exact
 * values without a clock, and by stepping the world in frames, which shows timing, end states and
 * callbacks. Frame counts are chosen to fall clearly before or after a duration, not on it.
 * Language data and the time scale are process-wide, so whatever a test changes there has to be
 * put back. The fade test at the end uses the same fixture from a second namespace block with its
 * own includes.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/text/Culture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UIProgressBar.h"
#include "engine/widgets/UIWidget.h"
#include "ui/tween/TweenLabelCounter.h"
#include "ui/tween/TweenPositionX.h"
#include "ui/tween/TweenPositionY.h"
#include "ui/tween/TweenProgressBar.h"
#include "ui/tween/TweenSequence.h"
#include "ui/tween/TweenUtil.h"
#include "ui/tween/TweenVar.h"
#include "ui/tween/UITweenRandomPlay.h"
#include "engine/widgets/TweenAlpha.h"

using namespace Tavix;
using Engine::GameObject;

namespace {

// The counter tests share `label` and `changes`; the other tests use little more than the world.
class TweenHelpTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        // Loaded language tables are static. Clearing them before and after keeps a key such as
        // "@n" from being resolved by text another test has loaded.
        Engine::Localization::Reset();
    }
    void TearDown() override { Engine::Localization::Reset(); }

    // A counter on a label, counting `from` -> `to` over 1 s, with its shown texts recorded.
    TweenLabelCounter* Counter(int from, int to) {
        // Each call points `label` at the new label but goes on appending to the same `changes`,
        // so a test that makes a second counter has to clear the list and stop the first one.
        auto* go = GameObject::Create("counter");
        label = go->AddComponent<Engine::UILabel>();
        auto* c = TweenLabelCounter::Begin(go, 1.0f, from, to);
        c->uiLabel = label;
        c->AddOnFinished([] {});
        // Reads the label inside the callback, so the recorded texts also prove that the label is
        // updated before onChange runs.
        c->onChange.emplace_back([this] { changes.push_back(label->text()); });
        return c;
    }

    Engine::World world;
    Engine::UILabel* label = nullptr;
    std::vector<std::string> changes;
};

// The shown number is rounded up: 0.01 * 3 = 0.03 shows 1, 0.34 * 3 = 1.02 shows 2, 0.67 * 3 =
// 2.01 shows 3. Showing the start value is not a change, so factor 0 writes "0" and reports
// nothing.
TEST_F(TweenHelpTest, CounterShowsTheCeilingOfTheRunningValue) {
    auto* c = Counter(0, 3);
    c->Sample(0.0f, false);
    EXPECT_EQ(label->text(), "0");
    EXPECT_TRUE(changes.empty());
    for (float f : {0.01f, 0.34f, 0.67f, 1.0f}) c->Sample(f, f == 1.0f);
    EXPECT_EQ(changes, (std::vector<std::string>{"1", "2", "3"}));  // nothing more at factor 1
    EXPECT_EQ(c->currentCount(), 3);
    // Otherwise the first counter would run along in the frame loop and add its own texts to
    // `changes`.
    c->enabled(false);

    // Driven by the frame loop it ends on 3 as well.
    changes.clear();
    auto* d = Counter(0, 3);
    // 70 frames are about 1.17 s, enough for the 1 s count to end and switch itself off.
    for (int i = 0; i < 70; ++i) world.Step(1 / 60.0f);
    EXPECT_EQ(changes, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_FALSE(d->enabled());
}

// Going from 0 to 2, factors 0.1, 0.2 and 0.4 give 0.2, 0.4 and 0.8, which all show 1, so the
// label is written once. Factor 0.6 gives 1.2 and shows 2.
TEST_F(TweenHelpTest, CounterBuildsItsTextOnlyWhenTheShownNumberChanges) {
    auto* c = Counter(0, 2);
    c->Sample(0.1f, false);
    ASSERT_EQ(label->text(), "1");
    // Text put on the label by other code stays while the count shows the same number.
    label->text("kept");
    c->Sample(0.2f, false);
    c->Sample(0.4f, false);
    EXPECT_EQ(label->text(), "kept");
    c->Sample(0.6f, false);
    EXPECT_EQ(label->text(), "2");
    // A new format or label is shown at once.
    c->format = "x{0}";
    // The number is still 2 (0.7 * 2 = 1.4), so it is the changed format alone that causes the new
    // text.
    c->Sample(0.7f, false);
    EXPECT_EQ(label->text(), "x2");

    // A language-pack format follows the language.
    Engine::Localization::LoadCSV("key,en,ko\n@n,{0} coins,{0} doneun\n");
    Engine::Localization::language("en");
    c->format = "@n";
    c->Sample(0.8f, false);
    EXPECT_EQ(label->text(), "2 coins");
    // No Sample call follows: the label has to change its text from the language switch itself.
    Engine::Localization::language("ko");
    EXPECT_EQ(label->text(), "2 doneun");
}

// Rounding up matters when counting down. At 0.99 the value is 10 - 2.97 = 7.03 and shows 8;
// rounding to nearest or down would show the final 7 too early.
TEST_F(TweenHelpTest, CounterDownReachesItsEndOnlyAtTheEnd) {
    auto* c = Counter(10, 7);
    c->Sample(0.99f, false);
    EXPECT_EQ(label->text(), "8");
    c->Sample(1.0f, true);
    EXPECT_EQ(label->text(), "7");
}

// With a duration of 0 the end value is set inside Begin, without any frame: one text, one
// onChange, and the tween is off again.
TEST_F(TweenHelpTest, InstantCounterShowsTheEndOnceAndStops) {
    auto* go = GameObject::Create("counter");
    auto* l = go->AddComponent<Engine::UILabel>();
    auto* c = go->AddComponent<TweenLabelCounter>();
    c->uiLabel = l;
    int runs = 0;
    c->onChange.emplace_back([&] { ++runs; });
    TweenLabelCounter::Begin(go, 0.0f, 5, 9);
    EXPECT_EQ(l->text(), "9");
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(c->enabled());
    // A second start counts on from what is shown.
    TweenLabelCounter::Begin(go, 0.0f, 12);
    EXPECT_EQ(c->from, 9);
    EXPECT_EQ(l->text(), "12");
}

// The distance between the two limits is 4294967295, too large for an int, and a float cannot hold
// INT_MAX exactly, so the arithmetic needs a wider type. Halfway lies -0.5, which rounds up to 0
// in both directions.
TEST_F(TweenHelpTest, CounterOverTheWholeIntRangeDoesNotOverflow) {
    EXPECT_EQ(TweenLabelCounter::CountAt(INT_MIN, INT_MAX, 0.0f), INT_MIN);
    EXPECT_EQ(TweenLabelCounter::CountAt(INT_MIN, INT_MAX, 1.0f), INT_MAX);
    EXPECT_EQ(TweenLabelCounter::CountAt(INT_MAX, INT_MIN, 0.5f), 0);
    EXPECT_EQ(TweenLabelCounter::CountAt(INT_MIN, INT_MAX, 0.5f), 0);
}

// An empty format gives the bare digits. A format that asks for more than the one count, such as
// {1}, comes back unchanged instead of failing, and then even its {0} is not filled in.
TEST_F(TweenHelpTest, CounterFormats) {
    Engine::Localization::LoadCSV("key,en\n@pts,\"{0:N0} pts\"\n@bad,{1}\n");
    // Fixes the group separator to a comma for the rest of the test, whatever culture the machine
    // uses.
    Culture::Scope invariant(NumberFormat::Invariant());
    EXPECT_EQ(TweenLabelCounter::FormatCount("", 1234567), "1234567");
    EXPECT_EQ(TweenLabelCounter::FormatCount("{0:N0} pts", 1234567), "1,234,567 pts");
    // Through the pack the count is the plain digits.
    EXPECT_EQ(TweenLabelCounter::FormatCount("@pts", 1234567), "1234567 pts");
    EXPECT_EQ(TweenLabelCounter::FormatCount("@bad", 3), "{1}");
    EXPECT_EQ(TweenLabelCounter::FormatCount("{0} of {1}", 3), "{0} of {1}");
}

// An anchored widget is put back by its anchors on each update, so moving only the transform would
// not last. The tween has to shift the anchor offsets as well: the left one goes from 10 to 60
// with the 50 units of movement.
TEST_F(TweenHelpTest, PositionXMovesAnchoredWidgetsWithTheirAnchors) {
    auto* anchorGo = GameObject::Create("anchor");
    auto* anchor = anchorGo->AddComponent<Engine::UIWidget>();
    anchor->SetDimensions(400, 400);
    auto* go = GameObject::Create("w", anchorGo->transform());
    auto* w = go->AddComponent<Engine::UIWidget>();
    w->SetDimensions(100, 100);
    // The offsets span 400 - 290 - 10 = 100, the widget's own size, so the anchors place it
    // without resizing it.
    w->SetAnchor(anchorGo, 10, 10, -290, -290);
    // Settles the position first, since `before` is the base for all that follows.
    w->UpdateAnchors();
    const Engine::Vector3 before = go->transform()->localPosition();
    auto* tw = TweenPositionX::Begin(go, 0.0f, before.x + 50.0f);
    ASSERT_NE(tw, nullptr);
    w->UpdateAnchors();  // the anchors moved too, so they keep the widget there
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, before.x + 50.0f);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().y, before.y);
    EXPECT_FLOAT_EQ(w->leftAnchor.absolute, 60.0f);

    auto* plain = GameObject::Create("plain");
    plain->transform()->localPosition({1, 2, 3});
    // Without anchors only the tweened axis changes; x and z keep their values.
    TweenPositionY::Begin(plain, 0.0f, -5.0f);
    EXPECT_EQ(plain->transform()->localPosition(), (Engine::Vector3{1, -5, 3}));
}

TEST_F(TweenHelpTest, ProgressBarSpeedStartTakesItsDuration) {
    struct Case {
        float start, speed, duration;
    };
    // Duration is distance over speed, held between 0.1 s and the 5 s of the call. 0.3 / 2 = 0.15
    // fits; 0.05 / 2 = 0.025 is raised to 0.1; 0.3 / 0.01 = 30 is cut to 5. Speed 0 also gives 5,
    // with no division by zero.
    for (Case c : {Case{0.2f, 2.0f, 0.15f}, Case{0.45f, 2.0f, 0.1f}, Case{0.2f, 0.01f, 5.0f}, Case{0.2f, 0.0f, 5.0f}}) {
        auto* go = GameObject::Create("bar");
        auto* bar = go->AddComponent<Engine::UIProgressBar>();
        bar->value(c.start);
        auto* tw = TweenProgressBar::Begin(bar, 0.5f, c.speed, 5.0f);
        ASSERT_NE(tw, nullptr);
        EXPECT_FLOAT_EQ(tw->from, c.start);
        EXPECT_NEAR(tw->duration, c.duration, 1e-5f) << c.start << " " << c.speed;
        // Starting does not move the bar; the first change comes with a frame.
        EXPECT_FLOAT_EQ(bar->value(), c.start);
        EXPECT_TRUE(tw->enabled());
    }
    auto* go = GameObject::Create("bar");
    auto* bar = go->AddComponent<Engine::UIProgressBar>();
    bar->value(0.2f);
    // A negative speed means no animation: the bar jumps to the end and the tween is left off.
    auto* tw = TweenProgressBar::Begin(bar, 0.5f, -1.0f, 5.0f);
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    EXPECT_FALSE(tw->enabled());
}

TEST_F(TweenHelpTest, ProgressBarRunsToItsEnd) {
    auto* go = GameObject::Create("bar");
    auto* bar = go->AddComponent<Engine::UIProgressBar>();
    bar->value(0.2f);
    TweenProgressBar::Begin(bar, 0.5f, 2.0f, 5.0f);  // 0.15 s
    // Two steps of 0.1 s around the 0.15 s duration: the first lands inside the run, the second
    // passes its end and must stop at exactly 0.5.
    world.Step(0.1f);
    EXPECT_GT(bar->value(), 0.2f);
    EXPECT_LT(bar->value(), 0.5f);
    world.Step(0.1f);
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
}

// Activation enables the first tweener only, and each one that ends hands over to the next. After
// the last the sequence switches itself off and reports once.
TEST_F(TweenHelpTest, SequencePlaysItsTweenersInTurn) {
    auto* go = GameObject::Create("seq");
    go->SetActive(false);
    std::vector<Engine::UITweener*> tws;
    for (int i = 0; i < 3; ++i) {
        auto* t = GameObject::Create("t" + std::to_string(i), go->transform())->AddComponent<Engine::TweenAlpha>();
        t->duration = 0.1f;
        tws.push_back(t);
    }
    auto* seq = go->AddComponent<TweenSequence>();
    for (auto* t : tws) seq->tweeners.emplace_back(t);
    int finished = 0;
    seq->AddOnFinished([&] { ++finished; });
    go->SetActive(true);
    auto states = [&] { return std::vector<bool>{tws[0]->enabled(), tws[1]->enabled(), tws[2]->enabled()}; };
    EXPECT_EQ(states(), (std::vector<bool>{true, false, false}));
    // Eight frames are 0.133 s, past the first tweener's 0.1 s and well before the second one
    // ends.
    for (int i = 0; i < 8; ++i) world.Step(1 / 60.0f);
    EXPECT_EQ(states(), (std::vector<bool>{false, true, false}));
    // Activated again in the middle: back to the first one.
    seq->enabled(false);
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false}));
    seq->enabled(true);
    EXPECT_EQ(states(), (std::vector<bool>{true, false, false}));
    // About 0.67 s for three runs of 0.1 s. The interrupted run must not have counted as finished,
    // hence exactly 1.
    for (int i = 0; i < 40; ++i) world.Step(1 / 60.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(seq->enabled());
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false}));
}

// A null entry ends the run: it is not skipped, so the third tweener is not started, and as the
// end is not reached no finish is reported. The 0.5 s stepped would be ample for both real
// tweeners.
TEST_F(TweenHelpTest, SequenceWithAMissingEntryStopsThere) {
    auto* go = GameObject::Create("seq");
    go->SetActive(false);
    auto* first = GameObject::Create("a", go->transform())->AddComponent<Engine::TweenAlpha>();
    auto* third = GameObject::Create("c", go->transform())->AddComponent<Engine::TweenAlpha>();
    first->duration = third->duration = 0.05f;
    auto* seq = go->AddComponent<TweenSequence>();
    seq->tweeners = {first, nullptr, third};
    int finished = 0;
    seq->AddOnFinished([&] { ++finished; });
    go->SetActive(true);
    for (int i = 0; i < 30; ++i) world.Step(1 / 60.0f);
    EXPECT_FALSE(third->enabled());
    EXPECT_EQ(finished, 0);
}

// The component does the turning itself: a forward run, the reverse run straight after, then a
// random pause before the next forward run.
TEST_F(TweenHelpTest, RandomPlayOfAPingPongTweener) {
    auto* go = GameObject::Create("rp");
    go->SetActive(false);
    auto* tw = go->AddComponent<Engine::TweenAlpha>();
    tw->from = 0;
    tw->to = 1;
    tw->duration = 0.1f;
    tw->style = Engine::UITweener::Style::PingPong;
    // Puts the tweener on the same scaled time that the frame counts below assume.
    tw->ignoreTimeScale = false;
    auto* rp = go->AddComponent<UITweenRandomPlay>();
    rp->tween = tw;
    go->SetActive(true);
    // Forward run, then the reverse run at once.
    for (int i = 0; i < 9; ++i) world.Step(1 / 60.0f);
    EXPECT_EQ(rp->direction, -1);
    EXPECT_TRUE(tw->enabled());
    EXPECT_EQ(tw->direction(), -1);
    // The reverse run ends within these frames; the pause is counted from the frame it ends.
    for (int i = 0; i < 9 && tw->enabled(); ++i) world.Step(1 / 60.0f);
    EXPECT_EQ(rp->direction, 1);
    EXPECT_FALSE(tw->enabled());  // pausing 2 to 5 s
    int frames = 0;
    // The limit of 400 frames lies above the longest pause, 5 * 60 = 300, and keeps the loop from
    // hanging if the tweener does not start again. The bounds below allow one frame of slack at
    // either end.
    while (!tw->enabled() && frames < 400) {
        world.Step(1 / 60.0f);
        ++frames;
    }
    EXPECT_GE(frames, 2 * 60 - 1);
    EXPECT_LE(frames, 5 * 60 + 1);
    EXPECT_EQ(tw->direction(), 1);
    // The authored PingPong style has been replaced, since a tweener that swings forever would not
    // end and no pause could follow.
    EXPECT_EQ(tw->style, Engine::UITweener::Style::Once);
}

// The argument type picks the direction: an Ease gives its number, an int gives the Ease. Numbers
// 1 to 30 are the curves. 0 stands for Linear, Unset maps to it as well, and a number outside the
// range falls back to Linear.
TEST_F(TweenHelpTest, EaseNumbersBothWays) {
    using Engine::Ease;
    EXPECT_EQ(TweenUtil::ConvertEaseType(Ease::InSine), 1);
    EXPECT_EQ(TweenUtil::ConvertEaseType(1), Ease::InSine);
    EXPECT_EQ(TweenUtil::ConvertEaseType(Ease::OutBounce), 29);
    EXPECT_EQ(TweenUtil::ConvertEaseType(29), Ease::OutBounce);
    EXPECT_EQ(TweenUtil::ConvertEaseType(Ease::InOutBounce), 30);
    EXPECT_EQ(TweenUtil::ConvertEaseType(22), Ease::InElastic);
    EXPECT_EQ(TweenUtil::ConvertEaseType(25), Ease::InBack);
    EXPECT_EQ(TweenUtil::ConvertEaseType(Ease::Linear), 0);
    EXPECT_EQ(TweenUtil::ConvertEaseType(Ease::Unset), 0);
    for (int n : {0, -1, 31, 1000}) EXPECT_EQ(TweenUtil::ConvertEaseType(n), Ease::Linear) << n;
    // The round trip proves that no two numbers share an ease.
    for (int n = 1; n <= 30; ++n) EXPECT_EQ(TweenUtil::ConvertEaseType(TweenUtil::ConvertEaseType(n)), n);
}

// Linear from 10 to 20 over 2 s gives 15 at 1 s, and past the end the value stays at 20. InQuad at
// half time gives 0.5 * 0.5 = 0.25 of the way, so 12.5. A duration of 0 gives the end value
// straight away, not 0 / 0.
TEST_F(TweenHelpTest, TweenVarEasesAndAnEmptyDurationGivesTheEnd) {
    TweenVar v(10.0f, 20.0f, 2.0f, Engine::Ease::Linear);
    EXPECT_FLOAT_EQ(v.Update(1.0f), 15.0f);
    EXPECT_FLOAT_EQ(v.Update(5.0f), 20.0f);
    EXPECT_FLOAT_EQ(TweenVar(10.0f, 20.0f, 2.0f, Engine::Ease::InQuad).Update(1.0f), 12.5f);
    EXPECT_FLOAT_EQ(TweenVar(10.0f, 20.0f, 0.0f, Engine::Ease::InQuad).Update(0.0f), 20.0f);
}

TEST_F(TweenHelpTest, DelayCallRunsInRealTime) {
    int calls = 0;
    Engine::Time::timeScale(0.0f);
    TweenUtil::DelayCall(0.1f, [&] { ++calls; });
    for (int i = 0; i < 5; ++i) world.Step(1 / 60.0f);
    EXPECT_EQ(calls, 0);
    for (int i = 0; i < 5; ++i) world.Step(1 / 60.0f);
    EXPECT_EQ(calls, 1);
    // The scale is static, so leaving it at 0 would freeze later tests. The checks above are
    // EXPECT and not ASSERT, so a failed one still gets to this line.
    Engine::Time::timeScale(1.0f);
}

}  // namespace

#include "engine/tween/Tweens.h"
#include "ui/tween/TweenExtension.h"

namespace {

// Half of a 1 s fade to 0 leaves alpha near 0.5. Kill must find the tween by its widget and return
// 1 for it, and after that alpha must not move any more.
TEST_F(TweenHelpTest, FadeTweenIsTheWidgetsToKill) {
    auto* w = GameObject::Create("w")->AddComponent<Engine::UIWidget>();
    TweenExtension::TweenFade(w, 0.0f, 1.0f);
    for (int i = 0; i < 30; ++i) world.Step(1 / 60.0f);
    EXPECT_NEAR(w->alpha(), 0.5f, 0.02f);
    EXPECT_EQ(Engine::Tweens::Kill(w), 1);
    const float kept = w->alpha();
    for (int i = 0; i < 30; ++i) world.Step(1 / 60.0f);
    EXPECT_FLOAT_EQ(w->alpha(), kept);
}

}  // namespace
