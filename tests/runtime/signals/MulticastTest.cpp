/*
 * Tests what a multicast list does when its handlers change it during a dispatch, and that
 * dispatching does not allocate. Handlers remove others, add new ones, clear the list or destroy
 * it from inside a call, and the recorded calls show who was still reached. For the allocation
 * test the global new and delete are replaced by versions that count on request.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "runtime/signals/Multicast.h"
#include "runtime/signals/Relay.h"

// Counts allocations made on this thread while a test asks for it. The replacement new and delete
// are a malloc/free pair, which the compiler cannot see through once both are in this file.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
thread_local bool countingAllocations = false;
thread_local int allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    if (countingAllocations) ++allocations;
    // malloc may return null for size 0, which would be taken for a failure here, so at least one
    // byte is asked for.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using Tavix::Multicast;

// Runs the work with counting switched on and returns the count. The function object is built by
// the caller before counting starts, so it is not included. The counter restarts at 0, so calls
// must not be nested.
int AllocationsOf(const std::function<void()>& work) {
    allocations = 0;
    countingAllocations = true;
    work();
    countingAllocations = false;
    return allocations;
}

struct Sink {
    int total = 0;
    void Add(int v) { total += v; }
};

TEST(Multicast, AHandlerRemovedEarlierInTheDispatchIsNotCalled) {
    Multicast<int> m;
    std::vector<int> calls;
    Multicast<int>::Handler second(&calls, [&](int v) { calls.push_back(20 + v); });
    Multicast<int>::Handler third(&m, [&](int v) { calls.push_back(30 + v); });
    m.AddListener(Multicast<int>::Handler(&calls, [&, second](int v) {
        calls.push_back(10 + v);
        m.RemoveListener(second);
        m.AddListener([&](int w) { calls.push_back(40 + w); });  // runs from the next dispatch
    }));
    m.AddListener(second);
    m.AddListener(third);
    m.Dispatch(1);
    EXPECT_EQ(calls, (std::vector<int>{11, 31}));
    // Three handlers, less the one removed, plus the one added: 3 - 1 + 1 = 3.
    EXPECT_EQ(m.size(), 3u);
    calls.clear();
    m.RemoveListener(third);
    m.Dispatch(2);
    // The first handler adds another 40 handler in this dispatch too, but that one has to wait
    // again, so 42 appears once.
    EXPECT_EQ(calls, (std::vector<int>{12, 42}));
}

TEST(Multicast, ClearingOrDestroyingTheListStopsTheDispatch) {
    std::vector<int> calls;
    {
        Multicast<> m;
        m.AddListener([&] { calls.push_back(1); });
        m.AddListener(Multicast<>::Handler(&calls, [&] {
            calls.push_back(2);
            m.Clear();
        }));
        m.AddListener(Multicast<>::Handler(&m, [&] { calls.push_back(3); }));
        m.Dispatch();
        EXPECT_TRUE(m.empty());
        m.Dispatch();
    }
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));

    calls.clear();
    auto owned = std::make_unique<Multicast<>>();
    owned->AddListener(Multicast<>::Handler(&calls, [&] {
        calls.push_back(1);
        // This destroys the list that is making the call, so Dispatch must not touch the list
        // after the handler returns.
        owned.reset();
    }));
    owned->AddListener([&] { calls.push_back(2); });
    owned->Dispatch();
    EXPECT_EQ(calls, (std::vector<int>{1}));
}

TEST(Multicast, NestedDispatchesSeeRemovalsOfEachOther) {
    Multicast<int> m;
    std::vector<int> calls;
    Multicast<int>::Handler last(&calls, [&](int v) { calls.push_back(100 + v); });
    m.AddListener(Multicast<int>::Handler(&m, [&](int v) {
        calls.push_back(v);
        // Dispatching 0 makes this handler dispatch 1, and that inner call removes the last
        // handler. Neither level may reach it any more; otherwise 101 or 100 would be recorded.
        if (v == 0) m.Dispatch(1);
        else m.RemoveListener(last);
    }));
    m.AddListener(last);
    m.Dispatch(0);
    EXPECT_EQ(calls, (std::vector<int>{0, 1}));
    EXPECT_EQ(m.size(), 1u);
    Multicast<int> copy = m;
    EXPECT_EQ(copy.size(), 1u);
}

TEST(DispatchAllocations, MulticastAndRelayDispatchWithoutAllocating) {
    Sink sinks[8];
    Multicast<int> m;
    Tavix::Relays::Relay<int> relay;
    for (auto& s : sinks) {
        m.AddListener(Multicast<int>::Handler(&s, &Sink::Add));
        m.AddListener(Multicast<int>::Handler(&s, [p = &s](int v) { p->total += v; }));
        relay.AddListener(Tavix::Relays::Listener<int>(&s, &Sink::Add));
        long pad[4] = {1, 2, 3, 4};  // too big to sit inline: shared, not copied, per call
        relay.AddListener(Tavix::Relays::Listener<int>(&s, [p = &s, pad](int v) { p->total += v + int(pad[0]); }));
    }
    // Adding the listeners above may allocate; only the dispatches are counted.
    EXPECT_EQ(AllocationsOf([&] {
                  for (int i = 0; i < 100; ++i) {
                      m.Dispatch(i);
                      relay.Dispatch(i);
                  }
              }),
              0);
    // Shows that the handlers did run, so a count of 0 is not owed to an idle loop.
    EXPECT_GT(sinks[7].total, 0);
}

}  // namespace
