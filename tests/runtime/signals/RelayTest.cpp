/*
 * Tests a relay that keeps two lists of listeners. A dispatch calls the persistent ones from the
 * last added to the first, then the one-time ones in the same direction, dropping those as it
 * goes. Listeners write names to a shared list, so a test can compare the exact order, also when a
 * listener changes the relay during the walk. The other tests cover bindings, the link, the growth
 * of the arrays, and the equality of delegates on which removal and duplicate checks depend.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/signals/Relay.h"

using Tavix::Delegate;
using Tavix::Relays::IRelayLink;
using Tavix::Relays::Listener;
using Tavix::Relays::Relay;
using Tavix::Relays::RelayOutOfRangeException;

namespace {

// Records calls by name; its member functions give listeners with identity.
struct Recorder {
    std::vector<std::string>* log;
    std::string name;
    void Call() { log->push_back(name); }
    void CallInt(int v) { log->push_back(name + std::to_string(v)); }
};

struct RelayFixture : ::testing::Test {
    std::vector<std::string> calls;
    Recorder a{&calls, "A"}, b{&calls, "B"}, c{&calls, "C"}, x{&calls, "X"}, y{&calls, "Y"};
    Relay<> relay;
    // Builds a listener from an object and a member function, which makes two separately built
    // ones equal. A test can therefore add L(a) and later remove or look for it with a new L(a).
    Listener<> L(Recorder& r) { return Listener<>(&r, &Recorder::Call); }
};

TEST_F(RelayFixture, PersistentLastAddedFirstThenOneTimeLikewise) {
    relay.AddListener(L(a));
    relay.AddListener(L(b));
    relay.AddListener(L(c));
    relay.AddOnce(L(x));
    relay.AddOnce(L(y));
    relay.Dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "B", "A", "Y", "X"}));
    EXPECT_EQ(relay.oneTimeListenersCount(), 0u);
    calls.clear();
    relay.Dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "B", "A"}));
}

TEST_F(RelayFixture, OneTimeAddedByPersistentRunsNowAddedByOneTimeWaits) {
    relay.AddListener([&] { relay.AddOnce(L(x)); });
    relay.AddOnce([&] { relay.AddOnce(L(y)); });
    // The persistent pass comes first and queues X behind the one-time lambda. The one-time pass
    // starts after that, so X still runs, ahead of the lambda. Y is queued during that pass itself
    // and is left for the next dispatch.
    relay.Dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"X"}));
    EXPECT_EQ(relay.oneTimeListenersCount(), 1u);  // Y waits for the next dispatch
    calls.clear();
    relay.Dispatch();
    // The persistent listener queued X again; Y from last time runs too (X was added last).
    EXPECT_EQ(calls, (std::vector<std::string>{"X", "Y"}));
}

TEST_F(RelayFixture, DuplicatesRefusedUnlessAllowedAndRemoveTakesFirstAdded) {
    EXPECT_TRUE(relay.AddListener(L(a)));
    EXPECT_FALSE(relay.AddListener(L(a)));
    relay.Dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));

    calls.clear();
    EXPECT_TRUE(relay.AddListener(L(b)));
    EXPECT_TRUE(relay.AddListener(L(a), true));  // list: A, B, A
    relay.Dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "A"}));
    calls.clear();
    EXPECT_TRUE(relay.RemoveListener(L(a)));  // the first-added A goes: B, A
    relay.Dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(relay.Contains(L(a)));
    EXPECT_TRUE(relay.RemoveListener(L(a)));
    EXPECT_FALSE(relay.RemoveListener(L(a)));
    EXPECT_FALSE(relay.Contains(L(a)));
}

TEST_F(RelayFixture, PersistentAndOneTimeListsAreIndependent) {
    relay.AddListener(L(a));
    // Duplicates are judged within each list, so A may be in both and is then called twice in one
    // dispatch. A second one-time A is refused.
    EXPECT_TRUE(relay.AddOnce(L(a)));
    EXPECT_FALSE(relay.AddOnce(L(a)));
    EXPECT_FALSE(relay.Contains(L(x)));
    relay.AddOnce(L(x));
    EXPECT_FALSE(relay.Contains(L(x)));  // one-time listeners are not searched
    EXPECT_TRUE(relay.RemoveOnce(L(x)));
    EXPECT_FALSE(relay.RemoveOnce(L(x)));
    relay.Dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "A"}));
    calls.clear();
    relay.Dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
}

TEST_F(RelayFixture, ListenerRemovingItselfKeepsEarlierOnesInThisDispatch) {
    // Captures a string so the callable lives on the heap: removing it mid-call must not free it.
    std::string tag(64, 's');
    // Declared before it is assigned because the lambda captures it by reference to remove itself.
    // The relay finds the listener since its own entry is a copy of this one.
    Listener<> self;
    self = Listener<>([&, tag] {
        calls.push_back(tag.substr(0, 1));
        relay.RemoveListener(self);
        calls.push_back(tag.substr(1, 1));
    });
    relay.AddListener(L(a));
    relay.AddListener(self);
    relay.AddListener(L(c));
    relay.Dispatch();
    // The list is A, self, C and is walked from the end. Removing self at index 1 moves C down
    // into its place, but the walk goes on to index 0, so A is still called and C is not called
    // twice.
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "s", "s", "A"}));
    calls.clear();
    relay.Dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "A"}));
}

TEST_F(RelayFixture, ListenerClearingTheRelayMayStillUseItsState) {
    // Only the relay holds this heap-stored callable; clearing must not free it under the call.
    std::string big(64, 'q');
    relay.AddListener([this, big] {
        relay.RemoveAll(true, true);
        calls.push_back(big);
    });
    relay.Dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{std::string(64, 'q')}));
}

TEST_F(RelayFixture, ListenerThatGrowsTheArrayMidDispatchIsSafe) {
    int added = 0;
    relay.AddListener([&] {
        // With doubling, 21 listeners take the capacity from 1 to 32, so the array grows several
        // times while one of its listeners is still running.
        for (int i = 0; i < 20; ++i) relay.AddListener([&added] { ++added; }, true);
    });
    relay.Dispatch();
    EXPECT_EQ(added, 0);  // added behind the walk
    EXPECT_EQ(relay.listenerCount(), 21u);
}

TEST_F(RelayFixture, ShrinkGuardRaisesTheSameErrorObjectAndSkipsTheRest) {
    relay.AddListener(L(a));
    relay.AddListener(L(b));
    relay.AddListener([&] {  // position 2 of 3
        calls.push_back("K");
        // The walk stands at index 2 and would go on to index 1, but after both removals only one
        // listener is left. The relay raises an error instead of using an index past the end of
        // its list.
        relay.RemoveListener(L(a));
        relay.RemoveListener(L(b));
    });
    relay.AddOnce(L(x));
    const void* first = nullptr;
    try {
        relay.Dispatch();
        FAIL() << "expected the out-of-range error";
    } catch (const RelayOutOfRangeException& e) {
        EXPECT_STREQ(e.what(),
                     "Fewer listeners than expected. See guidelines in Relay on using RemoveListener and "
                     "RemoveAll within Relay listeners.");
        // Only the address is kept, to compare it with that of the later error; nothing is read
        // through it.
        first = &e;
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"K"}));
    EXPECT_EQ(relay.oneTimeListenersCount(), 1u);  // the one-time pass was skipped
    relay.RemoveAll(true, false);
    relay.AddListener(L(a));
    relay.AddListener(L(b));
    // Clearing the list from index 2 trips the same guard. The equal address below shows that one
    // shared error object is thrown, not a new one each time.
    relay.AddListener([&] { relay.RemoveAll(true, false); });
    try {
        relay.Dispatch();
        FAIL() << "expected the out-of-range error";
    } catch (const RelayOutOfRangeException& e) {
        EXPECT_EQ(&e, first);
    }
}

TEST_F(RelayFixture, RemoveAllFromFirstListenerEndsQuietly) {
    // Added first, so called last: at index 0 no further index is due and the emptied list is no
    // error. X is removed before the one-time pass gets to it. Clearing from a later position
    // would throw, as the guard test shows.
    relay.AddListener([&] {
        calls.push_back("Z");
        relay.RemoveAll(true, true);
    });
    relay.AddListener(L(b));
    relay.AddOnce(L(x));
    EXPECT_NO_THROW(relay.Dispatch());
    EXPECT_EQ(calls, (std::vector<std::string>{"B", "Z"}));
    EXPECT_EQ(relay.listenerCount(), 0u);
    EXPECT_EQ(relay.oneTimeListenersCount(), 0u);
}

TEST_F(RelayFixture, OneTimeListenerEmptyingTheListMidPassIsSafe) {
    relay.AddOnce(L(x));
    relay.AddOnce(L(y));
    // Added last, so called first; X and Y are gone before their turn. In the one-time pass a list
    // that shrinks simply ends the walk and raises no error.
    relay.AddOnce([&] { relay.RemoveAll(false, true); });
    relay.Dispatch();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(relay.oneTimeListenersCount(), 0u);
}

TEST_F(RelayFixture, CapacitiesGrowByDoublingAndNeverShrink) {
    EXPECT_EQ(relay.capacity(), 1u);
    EXPECT_EQ(relay.onceCapacity(), 0u);
    // Capacity after each addition. The array starts with one slot and doubles when it is full, so
    // the third listener makes it 4 and the fifth 8. The one-time array starts with none and gets
    // its first slot on first use.
    const uint32_t expected[] = {1, 2, 4, 4, 8};
    Recorder rs[5] = {a, b, c, x, y};
    for (int i = 0; i < 5; ++i) {
        relay.AddListener(L(rs[i]));
        EXPECT_EQ(relay.capacity(), expected[i]) << "after listener " << i + 1;
    }
    relay.AddOnce(L(a));
    EXPECT_EQ(relay.onceCapacity(), 1u);
    relay.AddOnce(L(b));
    EXPECT_EQ(relay.onceCapacity(), 2u);
    relay.RemoveAll();
    EXPECT_EQ(relay.listenerCount(), 0u);
    // RemoveAll drops the listeners but keeps the slots, so filling the relay again up to this
    // size needs no growth.
    EXPECT_EQ(relay.capacity(), 8u);
    EXPECT_EQ(relay.onceCapacity(), 2u);
}

TEST_F(RelayFixture, EmptyListenerIsDroppedByDispatch) {
    relay.AddListener(L(a));
    // An empty listener is accepted and counted until a dispatch meets it. It is then removed
    // without a call, and the walk goes on to A.
    relay.AddListener(Listener<>());
    EXPECT_EQ(relay.listenerCount(), 2u);
    relay.Dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
    EXPECT_EQ(relay.listenerCount(), 1u);
}

TEST_F(RelayFixture, FailingListenerStopsTheDispatch) {
    relay.AddListener(L(a));
    // Added last, so called first. Its exception leaves Dispatch at once, so neither A nor the
    // one-time X is called.
    relay.AddListener([] { throw std::runtime_error("boom"); });
    relay.AddOnce(L(x));
    EXPECT_THROW(relay.Dispatch(), std::runtime_error);
    EXPECT_TRUE(calls.empty());
}

TEST_F(RelayFixture, BindingEnablesAndDisables) {
    relay.AddListener(L(b));
    // The binding remembers the listener: disabling removes it from the relay, and enabling adds
    // it again. Enable returns whether anything changed, so repeating the same value gives false.
    auto binding = relay.BindListener(L(a));
    ASSERT_TRUE(binding);
    EXPECT_TRUE(binding->enabled());
    EXPECT_EQ(binding->listenerCount(), 2u);
    EXPECT_TRUE(binding->Enable(false));
    EXPECT_FALSE(binding->Enable(false));
    EXPECT_FALSE(relay.Contains(L(a)));
    relay.AddListener(L(c));
    EXPECT_TRUE(binding->Enable(true));
    EXPECT_FALSE(binding->Enable(true));
    relay.Dispatch();  // A came back at the end of the list, so it runs first
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "C", "B"}));
    EXPECT_FALSE(relay.BindListener(L(a)));  // a refused duplicate gives no binding
}

TEST(RelayBindingLife, BindingOutlivingItsRelayTurnsInert) {
    std::vector<std::string> calls;
    Recorder a{&calls, "A"};
    std::shared_ptr<Tavix::Relays::IRelayBinding> binding;
    {
        Relay<> relay;
        binding = relay.link().BindListener(Listener<>(&a, &Recorder::Call));
        ASSERT_TRUE(binding);
        EXPECT_EQ(relay.listenerCount(), 1u);
    }
    // The relay is destroyed by now. The binding must notice this and not reach into it: Enable
    // reports no change and the count is 0.
    EXPECT_FALSE(binding->Enable(false));
    EXPECT_EQ(binding->listenerCount(), 0u);
}

TEST_F(RelayFixture, LinkFrontsTheRelayAndIsMadeOnce) {
    IRelayLink<>& link = relay.link();
    EXPECT_EQ(&link, &relay.link());
    EXPECT_TRUE(link.AddListener(L(a)));
    EXPECT_TRUE(link.AddOnce(L(x)));
    EXPECT_EQ(relay.listenerCount(), 1u);
    EXPECT_EQ(link.oneTimeListenersCount(), 1u);
    relay.Dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "X"}));
    EXPECT_TRUE(link.RemoveListener(L(a)));
    EXPECT_EQ(relay.listenerCount(), 0u);
    IRelayLink<>& asLink = relay;  // the relay itself can be handed out as a link
    EXPECT_TRUE(asLink.AddListener(L(b)));
    // B was added through the relay's own interface and is found through the link, so both work on
    // the same lists.
    EXPECT_TRUE(link.Contains(L(b)));
}

TEST(RelayArity, ArgumentsReachEveryListener) {
    std::vector<std::string> calls;
    Recorder a{&calls, "A"};
    Relay<int> one;
    one.AddListener(Listener<int>(&a, &Recorder::CallInt));
    one.Dispatch(7);
    Relay<int, std::string, double, const std::string&> four;
    // Mixes parameters taken by value and by reference. The expected "1x2y" holds them in order,
    // with 2.0 converted to 2.
    four.AddListener([&](int i, std::string s, double d, const std::string& r) {
        calls.push_back(std::to_string(i) + s + std::to_string(static_cast<int>(d)) + r);
    });
    four.Dispatch(1, "x", 2.0, "y");
    EXPECT_EQ(calls, (std::vector<std::string>{"A7", "1x2y"}));
}

void FreeA() {}
void FreeB() {}

TEST(DelegateIdentity, SameFunctionOnSameObjectIsEqual) {
    std::vector<std::string> log;
    Recorder r1{&log, "1"}, r2{&log, "2"};
    using D = Delegate<void()>;
    EXPECT_EQ(D(&r1, &Recorder::Call), D(&r1, &Recorder::Call));
    EXPECT_NE(D(&r1, &Recorder::Call), D(&r2, &Recorder::Call));
    EXPECT_EQ(D(&FreeA), D(&FreeA));
    EXPECT_NE(D(&FreeA), D(&FreeB));
    // Each call yields the same lambda type, so only the object passed along can tell the
    // delegates apart.
    auto make = [&](Recorder* r) { return D(r, [r] { r->Call(); }); };  // one lambda type
    EXPECT_EQ(make(&r1), make(&r1));
    EXPECT_NE(make(&r1), make(&r2));
    // Given no object, a lambda delegate equals its own copies only. The same text written again
    // below makes a different lambda type and compares unequal, so a listener like this can be
    // removed only through a kept copy.
    D once([&log] { log.push_back("x"); });
    D copy = once;
    EXPECT_EQ(once, copy);
    EXPECT_NE(once, D([&log] { log.push_back("x"); }));
    EXPECT_EQ(D(), D(nullptr));
    EXPECT_NE(D(), D(&FreeA));
}

}  // namespace
