/*
 * Checks how events travel from a dispatch to the callbacks subscribed under the same tag and
 * event type. Callbacks write short strings into `calls`, while the log capture shows the warnings
 * for events that nobody received. The later tests tie subscriptions to a game object's life and
 * check that they end with it. The store behind the bus is itself a game object in the fixture's
 * world, so the world must exist before the first subscription.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "runtime/events/EventBus.h"
#include "runtime/events/EventBusExtension.h"

namespace {

using namespace Tavix::EventBusSystem;
using Tavix::Delegate;

struct BaseEvent {
    int v = 0;
};
// Adds nothing to its base; it exists to have a different static type, and so a different key.
struct DerivedEvent : BaseEvent {};
// The explicit numbers matter: warnings print a tag by its value, and 5 is also used as a plain
// integer tag.
enum class Sfx { Click = 2, Coin = 5 };

// Target of the member-function delegates. It only borrows the log, which the fixture owns and
// which must outlive it.
struct Listener {
    std::vector<std::string>* log;
    void OnInt(const int& v) { log->push_back("int" + std::to_string(v)); }
    void OnIntParam(const int& v, const std::any& p) {
        log->push_back("param" + std::to_string(v) + ":" + std::any_cast<std::string>(p));
    }
    void OnBase(const BaseEvent& e) { log->push_back("base" + std::to_string(e.v)); }
};

// The delegates keep the address of `l`, and `l` keeps the address of `calls`, so these members
// must stay in place for the whole test.
struct EventBusFixture : ::testing::Test {
    EventBusFixture() { Engine::Log::SetEcho(false); }
    Engine::World world;
    Engine::LogCapture log;
    std::vector<std::string> calls;
    Listener l{&calls};
    Delegate<void(const int&)> onInt{&l, &Listener::OnInt};
    Delegate<void(const int&, const std::any&)> onIntParam{&l, &Listener::OnIntParam};

    int Warnings() { return log.Count(Engine::LogLevel::Warning, "EventBus.Dispatch failed to send"); }
};

TEST_F(EventBusFixture, SameCallbackTwiceRunsOnce) {
    EventBus::Subscribe<int>(onInt);
    // This delegate is built separately but has the same object and method, so it counts as the
    // same subscription.
    EventBus::Subscribe<int>(Delegate<void(const int&)>(&l, &Listener::OnInt));
    EventBus::Dispatch(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"int4"}));
}

TEST_F(EventBusFixture, OtherTagReachesNobodyAndWarns) {
    EventBus::Subscribe<int>(onInt);
    EventBus::Dispatch<int>("other", 5, std::any{});
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning,
                        "[TAVIX::EventBusInternal] OnValueChanged:: EventBus.Dispatch failed to send: "
                        "(tag:other, action:5, param:)"),
              1);
    // Subscribing without a tag means the tag "default", so naming that tag explicitly reaches the
    // same observer.
    EventBus::Dispatch<int>("default", 6, std::any{});
    EXPECT_EQ(calls, (std::vector<std::string>{"int6"}));
}

TEST_F(EventBusFixture, TheStaticTypeIsTheKey) {
    EventBus::Subscribe<BaseEvent>(Delegate<void(const BaseEvent&)>(&l, &Listener::OnBase));
    DerivedEvent d;
    d.v = 1;
    EventBus::Dispatch(d);  // dispatched as DerivedEvent: not received
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Warnings(), 1);
    // Naming the base type selects the key the observer used, though the object is still a
    // DerivedEvent.
    EventBus::Dispatch<BaseEvent>(d);
    EXPECT_EQ(calls, (std::vector<std::string>{"base1"}));
}

TEST_F(EventBusFixture, ParameterReachesOnlyObserversWithAParameter) {
    EventBus::Subscribe<int>(onIntParam);
    EventBus::Dispatch(1);  // no parameter: the only observer takes one
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Warnings(), 1);
    EventBus::Subscribe<int>(onInt);
    EventBus::Dispatch(2, std::any(std::string("p")));
    // The order in which observers run is not part of what is tested, so the results are sorted
    // before comparing.
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ(calls, (std::vector<std::string>{"int2", "param2:p"}));
    calls.clear();
    EventBus::Dispatch(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"int3"}));
    // Still the one warning from the first dispatch: an event counts as sent once at least one
    // observer fits it, even if another one is skipped.
    EXPECT_EQ(Warnings(), 1);
}

TEST_F(EventBusFixture, WarningNamesEnumValuesAndParameters) {
    EventBus::Dispatch<int>(Sfx::Coin, 12, std::any(std::string("x")));
    EXPECT_TRUE(log.Has("(tag:5, action:12, param:x)"));
    EventBus::Dispatch<int>(Sfx::Click, 1, std::any(2.5));
    EXPECT_TRUE(log.Has("(tag:2, action:1, param:2.5)"));
}

TEST_F(EventBusFixture, EnumTagsCompareByTypeAndValue) {
    EventBus::Subscribe<int>(Sfx::Coin, onInt);
    EventBus::Dispatch<int>(5, 1, std::any{});  // the number 5 is not Sfx::Coin
    EXPECT_TRUE(calls.empty());
    EventBus::Dispatch<int>(Sfx::Coin, 1, std::any{});
    EXPECT_EQ(calls, (std::vector<std::string>{"int1"}));
}

TEST_F(EventBusFixture, UnsubscribingDuringDispatchDoesNotChangeThatDispatch) {
    // Whichever callback runs first, `onInt` must still receive this event; the removal shows only
    // from the next dispatch on.
    Delegate<void(const int&)> first([&](const int&) { EventBus::Unsubscribe<int>(onInt); });
    EventBus::Subscribe<int>(first);
    EventBus::Subscribe<int>(onInt);
    EventBus::Dispatch(9);
    EXPECT_EQ(calls, (std::vector<std::string>{"int9"}));
    calls.clear();
    EventBus::Dispatch(9);
    EXPECT_TRUE(calls.empty());
    // The inner map stays behind, empty of that callback.
    auto& observers = EventBusInternal::instance()->eventObservers;
    auto it = observers.find(DictionaryKey{EventTag("default"), typeid(int)});
    ASSERT_NE(it, observers.end());
    // The one entry left is `first`, which removes `onInt` but never itself.
    EXPECT_EQ(it->second.size(), 1u);
}

TEST_F(EventBusFixture, ClearNeverCreatesTheStore) {
    EventBus::Clear();
    // Clearing an unused bus must leave it without a store; only the subscription below makes one.
    EXPECT_FALSE(EventBusInternal::IsExistInstance());
    EventBus::Subscribe<int>(onInt);
    ASSERT_TRUE(EventBusInternal::IsExistInstance());
    EXPECT_EQ(EventBusInternal::instance()->gameObject()->name(), "_EventBusInternal");
    EventBus::Clear();
    EventBus::Dispatch(1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventBusFixture, BindUntilDisableFollowsTheObjectsEnabledState) {
    auto* go = Engine::GameObject::Create("bound");
    EventBusExtension::BindUntilDisable<int>(go, onInt);
    EventBus::Dispatch(1);
    go->SetActive(false);
    EventBus::Dispatch(2);
    // Enabling the object subscribes the callback again without a new bind, so 3 arrives while 2,
    // sent in between, is lost.
    go->SetActive(true);
    EventBus::Dispatch(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"int1", "int3"}));
}

TEST_F(EventBusFixture, BindUntilDestroyEndsWithTheObject) {
    auto* go = Engine::GameObject::Create("bound");
    EventBusExtension::BindUntilDestroy<int>(go, "sfx", onInt);
    // The two binds differ in form, without and with a parameter, so both stay in force on the
    // same object and tag.
    EventBusExtension::BindUntilDestroy<int>(go, "sfx", onIntParam);
    EventBus::Dispatch<int>("sfx", 1, std::any(std::string("q")));
    Engine::Destroy(go);
    // The step lets the requested destruction take place, and the subscriptions go with it.
    world.Step(1 / 60.f);
    EventBus::Dispatch<int>("sfx", 2, std::any(std::string("q")));
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ(calls, (std::vector<std::string>{"int1", "param1:q"}));
}

TEST_F(EventBusFixture, UnbindingAfterTheStoreIsGoneCreatesNoStore) {
    auto* go = Engine::GameObject::Create("bound");
    EventBusExtension::BindUntilDestroy<int>(go, onInt);
    Engine::Destroy(EventBusInternal::instance()->gameObject());
    world.Step(1 / 60.f);
    ASSERT_FALSE(EventBusInternal::IsExistInstance());
    // Destroying the bound object ends its subscription. Doing that through a call that makes the
    // store on demand would bring an empty one back, which the last check rules out.
    Engine::Destroy(go);
    world.Step(1 / 60.f);
    EXPECT_FALSE(EventBusInternal::IsExistInstance());
}

TEST_F(EventBusFixture, SecondBindOfTheSameFormReplacesTheFirst) {
    auto* go = Engine::GameObject::Create("bound");
    Delegate<void(const int&)> other([&](const int& v) { calls.push_back("other" + std::to_string(v)); });
    EventBusExtension::BindUntilDestroy<int>(go, onInt);
    EventBusExtension::BindUntilDestroy<int>(go, other);
    EventBus::Dispatch(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"other1"}));
    // The second bind reuses the one component instead of adding another, so destroying the object
    // has only `other` to unsubscribe.
    EXPECT_EQ(go->GetComponents<EventBusDestroySubscriber>().size(), 1u);
    Engine::Destroy(go);
    world.Step(1 / 60.f);
    calls.clear();
    EventBus::Dispatch(2);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
