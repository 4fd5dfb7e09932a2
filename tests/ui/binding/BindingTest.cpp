/*
 * Checks data binding from the single value up to the widgets: PropertyData and DataValue alone,
 * then DataContext, then setters that show a value in a label, progress bar or sprite. A change
 * enters through SetData or SetValue, is raised with the new and old value, and reaches the
 * subscribed setters as a converted T. TestData::instance() is one object shared by the tests, so
 * the fixture puts "COIN" back to 100 and tests that add a new key erase it. Setters are built on
 * an inactive object, wired, and then activated, because activation is what makes them look their
 * key up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Atlas.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UIProgressBar.h"
#include "engine/widgets/UISprite.h"
#include "ui/binding/BindUILabel.h"
#include "ui/binding/BindUIProgressBar.h"
#include "ui/binding/BindUISprite.h"
#include "ui/binding/DataContext.h"
#include "ui/binding/PropertyData.h"

using namespace Tavix;

namespace {

// The test's data context: registers two values while it is made.
class TestData : public DataContext<TestData> {
public:
    // Counts runs of Init(), so that a test can tell one run from several however often instance()
    // is asked for.
    int initCalls = 0;
    void Init() override {
        ++initCalls;
        AddData("COIN", std::make_shared<PropertyData<int>>(100));
        AddData("RATIO", std::make_shared<PropertyData<float>>(0.5f));
    }

private:
    // The constructor is private, so the base needs friendship to make the one instance; test code
    // has to go through instance().
    friend class DataContext<TestData>;
    TestData() = default;
};

struct Change {
    DataValue now, old;
};

// Two sinks listen to one property, which shows that a raise reaches both and that removing one
// leaves the other subscribed.
TEST(PropertyDataTest, RaisesOnlyOnARealChange) {
    PropertyData<int> p(5);
    std::vector<Change> a, b;
    struct Sink {
        std::vector<Change>* out;
        void On(const DataValue& n, const DataValue& o) { out->push_back({n, o}); }
    } sa{&a}, sb{&b};
    p.AddOnValueChanged(ValueChangedDelegate(&sa, &Sink::On));
    p.AddOnValueChanged(ValueChangedDelegate(&sb, &Sink::On));
    // Setting the value it already holds raises nothing, so the first recorded change is 5 to 6.
    p.SetValue(5);
    EXPECT_TRUE(a.empty());
    p.SetValue(6);
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(a[0].now, DataValue(6));
    EXPECT_EQ(a[0].old, DataValue(5));
    EXPECT_EQ(p.Get(), 6);
    // Removal is by equality: this delegate is a new object, but it names the same target and
    // method as the one added above.
    p.RemoveOnValueChanged(ValueChangedDelegate(&sb, &Sink::On));
    // The untyped setter raises like the typed one. Sink a goes from 1 to 2 records, while b, now
    // removed, stays at 1.
    p.Value(DataValue(7));
    EXPECT_EQ(a.size(), 2u);
    EXPECT_EQ(b.size(), 1u);

    // A default-made property has an empty DataValue inside, yet Get() still returns the type's
    // default, here false.
    PropertyData<bool> flag;
    EXPECT_FALSE(flag.Get());
    EXPECT_TRUE(flag.value.empty());
}

// Equality needs the same held type as well as the same value: int 5 differs from long long 5, and
// true differs from int 1. Two NaN values count as equal, unlike with the float operator ==, and
// an empty value equals only another empty one among these cases, not 0.
TEST(PropertyDataTest, UntypedEquality) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        DataValue a, b;
        bool equal;
    } cases[] = {
        {DataValue(), DataValue(), true},          {DataValue(5), DataValue(5), true},
        {DataValue(5), DataValue(5LL), false},     {DataValue(nan), DataValue(nan), true},
        {DataValue("ab"), DataValue("ab"), true},  {DataValue(true), DataValue(1), false},
        {DataValue(0.0f), DataValue(-0.0f), true}, {DataValue(), DataValue(0), false},
    };
    for (auto& c : cases) EXPECT_EQ(c.a == c.b, c.equal) << c.a.ToString() << " vs " << c.b.ToString();

    // This is why NaN has to equal itself: with plain float comparison, setting NaN over NaN would
    // look like a change and raise on each call.
    PropertyData<float> f(nan);
    int raised = 0;
    f.onValueChanged.AddListener([&](const DataValue&, const DataValue&) { ++raised; });
    f.SetValue(nan);
    EXPECT_EQ(raised, 0);
}

TEST(DataValueTest, Conversions) {
    EXPECT_EQ(DataValue(600).As<std::string>(), "600");
    EXPECT_EQ(DataValue("42").As<int>(), 42);
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Truncation would give 3 for
    // the second, and rounding half up would give 3 for the first.
    EXPECT_EQ(DataValue(2.5f).As<int>(), 2);
    EXPECT_EQ(DataValue(3.5).As<int>(), 4);
    EXPECT_TRUE(DataValue(3).As<bool>());
    EXPECT_EQ(DataValue(true).As<std::string>(), "True");
    EXPECT_FLOAT_EQ(DataValue(1).As<float>(), 1.0f);
    EXPECT_EQ(DataValue().As<int>(), 0);
    // Written as try and catch because the message is checked too, and EXPECT_THROW looks only at
    // the type. FAIL() is reached only if the cast returns normally.
    try {
        (void)DataValue("abc").As<int>();
        FAIL();
    } catch (const InvalidCastException& e) {
        EXPECT_STREQ(e.what(), "Can't cast value 'abc' to type 'int'");
    }
    // 1e12 is beyond the range of int (about 2.1e9), and the cast throws instead of wrapping or
    // clamping.
    EXPECT_THROW((void)DataValue(1e12).As<int>(), InvalidCastException);
}

TEST(DataContextTest, MadeOnceThenInitThenCurrentAndReplacingKeys) {
    TestData* ctx = TestData::instance();
    EXPECT_EQ(TestData::instance(), ctx);
    EXPECT_EQ(ctx->initCalls, 1);
    // Setters find their data through this static pointer, which the test assigns itself after
    // instance() has returned.
    DataContext<>::context = ctx;
    ASSERT_TRUE(ctx->GetData("COIN"));
    EXPECT_EQ(ctx->GetData("nope"), nullptr);
    ctx->SetData("nope", 3);  // nothing
    auto old = ctx->GetData("COIN");
    // Adding under an existing key swaps the provider object rather than setting its value.
    // Whoever holds the old pointer keeps the old provider, so the test can put it back at the end
    // for the tests that follow.
    ctx->AddData("COIN", std::make_shared<PropertyData<int>>(1));
    EXPECT_NE(ctx->GetData("COIN"), old);
    ctx->AddData("COIN", old);
}

// A setter that records what it shows.
class ShowSetter : public DataSetter<int> {
public:
    std::vector<int> shown;
    int awakes = 0;
    void OnAwake() override { ++awakes; }

protected:
    void OnValueChanged(int v) override { shown.push_back(v); }
};

// Fixture for the setter tests. The world is a member and so exists before the constructor body
// and before a test makes objects in it.
class Binding : public ::testing::Test {
protected:
    Binding() {
        Engine::Log::SetEcho(false);
        ctx = TestData::instance();
        DataContext<>::context = ctx;
        // The context outlives each test, so "COIN" may still hold the last value of an earlier
        // one; many expectations below start from 100.
        ctx->SetData("COIN", 100);
    }
    template <class T>
    T* MakeSetter(const std::string& key, bool keepLive = false) {
        Engine::GameObject* go = Engine::GameObject::Create("Setter");
        // The object stays inactive until the key and the live flag are set. Added to an active
        // object, the setter would wake with its key not yet set and look up the wrong thing.
        go->SetActive(false);
        T* s = go->AddComponent<T>();
        s->dataTypeKey = key;
        s->keepLiveOnDisabled = keepLive;
        go->SetActive(true);
        return s;
    }
    Engine::World world;
    Engine::LogCapture logs;
    TestData* ctx = nullptr;
};

TEST_F(Binding, ShowsAtOnceFollowsChangesAndMissesThemWhileDisabled) {
    auto* s = MakeSetter<ShowSetter>("COIN");
    EXPECT_EQ(s->shown, std::vector<int>({100}));
    EXPECT_EQ(s->awakes, 1);
    int raised = 0;
    // Added after the first show, so the initial 100 is not counted and one change gives exactly
    // one raise.
    s->onChanged().AddListener([&] { ++raised; });
    ctx->SetData("COIN", 150);
    EXPECT_EQ(s->shown.back(), 150);
    EXPECT_EQ(raised, 1);
    s->gameObject()->SetActive(false);
    // Neither 200 nor 250 is seen while disabled. Enabling again shows the current value once, so
    // the list ends 100, 150, 250 with no 200, and OnAwake does not run a second time.
    ctx->SetData("COIN", 200);
    ctx->SetData("COIN", 250);
    EXPECT_EQ(s->shown.size(), 2u);
    s->gameObject()->SetActive(true);
    EXPECT_EQ(s->shown, std::vector<int>({100, 150, 250}));
    EXPECT_EQ(s->awakes, 1);
}

TEST_F(Binding, KeptLiveSetterFollowsWhileDisabledAndSubscribesOnce) {
    auto* s = MakeSetter<ShowSetter>("COIN", true);
    s->gameObject()->SetActive(false);
    ctx->SetData("COIN", 120);
    EXPECT_EQ(s->shown.back(), 120);
    s->gameObject()->SetActive(true);
    // The size is read after enabling, since enabling may itself show the value. Only the calls
    // caused by the next change are compared.
    size_t before = s->shown.size();
    ctx->SetData("COIN", 130);
    EXPECT_EQ(s->shown.size(), before + 1);  // one subscription, one call
    // Destroyed while subscribed: the value must not call into it afterwards.
    Engine::DestroyImmediate(s->gameObject());
    ctx->SetData("COIN", 140);
}

TEST_F(Binding, SetterMadeBeforeTheContextShowsAtTheEndOfItsFrame) {
    // With no context the setter can't look up its key, so it starts a waiting task. The context
    // is set before the step, and that single frame is enough to show 100 and end the task.
    DataContext<>::context = nullptr;
    auto* s = MakeSetter<ShowSetter>("COIN");
    EXPECT_TRUE(s->shown.empty());
    EXPECT_TRUE(s->taskWaitDataContextReady.running());
    DataContext<>::context = ctx;
    world.Step(1 / 60.f);
    EXPECT_EQ(s->shown, std::vector<int>({100}));
    EXPECT_EQ(s->awakes, 1);
    EXPECT_FALSE(s->taskWaitDataContextReady.running());
}

TEST_F(Binding, UnregisteredKeyIsLookedUpEveryFrameWhileEnabled) {
    // A key without a provider does not stop the setter: it wakes, shows nothing for three frames,
    // and picks the value up in the first frame after "LATER" is added.
    auto* s = MakeSetter<ShowSetter>("LATER");
    world.Steps(3);
    EXPECT_TRUE(s->shown.empty());
    EXPECT_EQ(s->awakes, 1);
    ctx->AddData("LATER", std::make_shared<PropertyData<int>>(9));
    world.Step(1 / 60.f);
    EXPECT_EQ(s->shown, std::vector<int>({9}));
    ctx->data.erase("LATER");
}

TEST_F(Binding, AValueThatDoesNotConvertShowsTheDefaultWithAWarning) {
    // "12x" starts with digits, but the conversion takes the whole text or fails, so the setter
    // shows 0, the default of int, and not 12. One warning is logged, carrying the text of the
    // cast error.
    ctx->AddData("TEXT", std::make_shared<PropertyData<std::string>>(std::string("12x")));
    auto* s = MakeSetter<ShowSetter>("TEXT");
    EXPECT_EQ(s->shown, std::vector<int>({0}));
    EXPECT_EQ(logs.Count(Engine::LogLevel::Warning,
                         "[TAVIX::DataSetter<T>] OnValueChanged:: Couldn't convert new value '12x' to type 'int', "
                         "using default value: Can't cast value '12x' to type 'int'"),
              1);
    ctx->data.erase("TEXT");
}

TEST_F(Binding, CountingLabelJumpsFirstThenCountsForTheComputedDuration) {
    Engine::GameObject* go = Engine::GameObject::Create("Coins");
    go->SetActive(false);
    auto* label = go->AddComponent<Engine::UILabel>();
    auto* counter = go->AddComponent<TweenLabelCounter>();
    counter->uiLabel = label;
    // The counter starts out disabled; the change to 600 must still set it counting.
    counter->enabled(false);
    auto* bind = go->AddComponent<BindUILabel>();
    bind->dataTypeKey = "COIN";
    bind->tweenLabel = counter;
    bind->amountPerDuration = 100;
    go->SetActive(true);
    // The first value is put in the label directly. Counting up to it would leave another text
    // here, as no frame has run yet.
    EXPECT_EQ(label->text(), "100");
    EXPECT_TRUE(bind->isInited);

    ctx->SetData("COIN", 600);
    EXPECT_FLOAT_EQ(counter->duration, 2.1f);
    // The duration is 2.1 s. After 120 frames (2.0 s) the count is still between 500 and 600; 12
    // more frames make 2.2 s, past the end, and the label holds exactly 600.
    world.Steps(120, 1 / 60.f);  // 2.0 s: still counting
    EXPECT_LT(counter->currentCount(), 600);
    EXPECT_GT(counter->currentCount(), 500);
    world.Steps(12, 1 / 60.f);
    EXPECT_EQ(label->text(), "600");

    ctx->SetData("COIN", 610);
    // A step of 10 gets 0.3 s where a step of 500 got 2.1 s. Twenty frames are about 0.33 s, just
    // enough to finish.
    EXPECT_FLOAT_EQ(counter->duration, 0.3f);
    world.Steps(20, 1 / 60.f);
    EXPECT_EQ(label->text(), "610");
    EXPECT_EQ(bind->text, "610");
}

// A label bound to "COIN" through a format, wired before it wakes.
Engine::UILabel* BoundLabel(const std::string& format) {
    Engine::GameObject* go = Engine::GameObject::Create("Coins");
    go->SetActive(false);
    auto* label = go->AddComponent<Engine::UILabel>();
    auto* bind = go->AddComponent<BindUILabel>();
    bind->dataTypeKey = "COIN";
    bind->uiLabel = label;
    bind->format = format;
    go->SetActive(true);
    return label;
}

TEST_F(Binding, PlainLabelUsesItsFormat) { EXPECT_EQ(BoundLabel("x{0}")->text(), "x100"); }

TEST_F(Binding, ProgressBarClampsAndReverses) {
    struct Case {
        float value;
        bool reversed;
        // The expected value has been clamped to 0..1 and, if reversed, taken from 1: 1.3 shows 1,
        // -2 shows 0, and 0.25 reversed shows 0.75.
        float shown;
    } cases[] = {{1.3f, false, 1.0f}, {0.25f, true, 0.75f}, {-2.0f, false, 0.0f}};
    for (auto& c : cases) {
        ctx->SetData("RATIO", c.value);
        Engine::GameObject* go = Engine::GameObject::Create("Bar");
        go->SetActive(false);
        auto* bar = go->AddComponent<Engine::UIProgressBar>();
        auto* bind = go->AddComponent<BindUIProgressBar>();
        bind->dataTypeKey = "RATIO";
        bind->uiProgress = bar;
        bind->reversed = c.reversed;
        go->SetActive(true);
        EXPECT_FLOAT_EQ(bar->value(), c.shown) << c.value;
        EXPECT_FLOAT_EQ(bind->currValue, c.shown);
    }
}

TEST_F(Binding, SpriteNamesFromFormatsAndOnlyKnownSprites) {
    auto atlas = std::make_shared<Engine::Atlas>("Icons", std::make_shared<Engine::Texture>(8, 8));
    for (const char* n : {"icon_01", "icon_02"}) {
        auto sp = std::make_shared<Engine::Sprite>();
        sp->name = n;
        sp->rect = {0, 0, 4, 4};
        atlas->AddSprite(sp);
    }
    ctx->AddData("ICON", std::make_shared<PropertyData<int>>(1));
    Engine::GameObject* go = Engine::GameObject::Create("Icon");
    go->SetActive(false);
    auto* sprite = go->AddComponent<Engine::UISprite>();
    sprite->atlas(atlas);
    sprite->spriteName("icon_02");
    auto* bind = go->AddComponent<BindUISprite>();
    bind->dataTypeKey = "ICON";
    bind->uiSprite = sprite;
    // The part after the colon pads to two digits, so the value 1 becomes "icon_01". The sprite
    // starts as icon_02 so that the switch is visible.
    bind->format = "icon_{0:00}";
    go->SetActive(true);
    EXPECT_EQ(sprite->spriteName(), "icon_01");
    // GetSpriteName only builds the name and does not ask the atlas: icon_07 is returned though
    // the atlas holds just icon_01 and icon_02. Text that is no number, such as "x", gives no name
    // with this numeric format.
    EXPECT_EQ(bind->GetSpriteName(7, "icon_{0:00}").value(), "icon_07");
    EXPECT_EQ(bind->GetSpriteName("7", "").value(), "7");
    EXPECT_FALSE(bind->GetSpriteName("x", "icon_{0:00}"));
    ctx->SetData("ICON", 9);  // the atlas lacks icon_09: the widget keeps its sprite
    EXPECT_EQ(sprite->spriteName(), "icon_01");
    // The binding remembers the name it wanted, so its spriteName and the widget's can differ.
    EXPECT_EQ(bind->spriteName, "icon_09");
    ctx->data.erase("ICON");
}

}  // namespace

namespace {

// A setter that, on a change, destroys or disables another setter bound to the same value.
class SilencingSetter : public DataSetter<int> {
public:
    Engine::GameObject* victim = nullptr;
    bool destroyVictim = true;

protected:
    void OnValueChanged(int v) override {
        // The 100 shown on activation is ignored, so the setter acts only on a later change. The
        // pointer is cleared after use because a destroyed victim must not be touched again.
        if (v == 100 || !victim) return;
        if (destroyVictim) Engine::DestroyImmediate(victim);
        else victim->SetActive(false);
        victim = nullptr;
    }
};

TEST_F(Binding, ASetterRemovedEarlierInTheSameChangeIsNotCalled) {
    for (bool destroy : {true, false}) {
        // Made first, so it is subscribed first and called first. The second setter is then
        // removed while the same change is still being delivered.
        auto* first = MakeSetter<SilencingSetter>("COIN");
        auto* second = MakeSetter<ShowSetter>("COIN");
        first->victim = second->gameObject();
        first->destroyVictim = destroy;
        // A Ref turns false once its object is destroyed, so it can be tested afterwards where the
        // raw pointer could not.
        Engine::Ref<ShowSetter> secondRef(second);
        ctx->SetData("COIN", 150);
        if (!destroy) EXPECT_EQ(secondRef->shown, std::vector<int>({100})) << "disabled";
        else EXPECT_FALSE(secondRef);
        Engine::DestroyImmediate(first->gameObject());
        if (secondRef) Engine::DestroyImmediate(secondRef->gameObject());
        // Back to 100 so that the second pass starts with the same first show and its change to
        // 150 is again a real one.
        ctx->SetData("COIN", 100);
    }
}

TEST_F(Binding, KeptLiveSetterStaysOnItsProviderWhenTheKeyIsReplacedWhileDisabled) {
    auto* s = MakeSetter<ShowSetter>("COIN", true);
    auto old = ctx->GetData("COIN");
    // A kept-live setter holds its subscription while disabled, so it stays with the provider it
    // found first. The replacement's 8 is not shown, but 101 set on the old provider is.
    s->gameObject()->SetActive(false);
    auto replacement = std::make_shared<PropertyData<int>>(7);
    ctx->AddData("COIN", replacement);
    replacement->SetValue(8);
    old->SetValue(DataValue(101));
    EXPECT_EQ(s->shown, std::vector<int>({100, 101}));
    // Enabling does not look the key up again: the last value shown is still 101, not the
    // replacement's 8. Afterwards 102 arrives and the replacement's 9 does not, which makes one
    // call.
    s->gameObject()->SetActive(true);
    EXPECT_EQ(s->shown.back(), 101);
    const size_t before = s->shown.size();
    old->SetValue(DataValue(102));
    replacement->SetValue(9);
    EXPECT_EQ(s->shown.size(), before + 1);
    EXPECT_EQ(s->shown.back(), 102);
    Engine::DestroyImmediate(s->gameObject());
    ctx->AddData("COIN", old);
    ctx->SetData("COIN", 100);
}

TEST_F(Binding, LocalisedFormatFollowsTheLanguage) {
    // The language tables are static state, so they are reset before and after; otherwise "@coins"
    // would stay translated for later tests.
    Engine::Localization::Reset();
    Engine::Localization::LoadCSV("key,en,ko\n@coins,{0} coins,{0} doneun\n");
    Engine::Localization::language("en");
    auto* label = BoundLabel("@coins");
    EXPECT_EQ(label->text(), "100 coins");
    // The value has not changed here. The label is rebuilt from the last value, 100, because the
    // language did, and the next change to 120 uses the new format as well.
    Engine::Localization::language("ko");
    EXPECT_EQ(label->text(), "100 doneun");
    ctx->SetData("COIN", 120);
    EXPECT_EQ(label->text(), "120 doneun");
    Engine::Localization::Reset();
}

}  // namespace
