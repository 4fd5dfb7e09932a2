/*
 * Checks typed signals kept in a hub: lookup by full class name, one instance per type, dispatch
 * order, and listeners attached by name. Tests that count calls or log lines build a local
 * SignalHub, so listeners in the shared hub cannot affect them. Results are read right after
 * Dispatch, so listeners must run before it returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "runtime/signals/Signal.h"

namespace Tavix::TestSignals {

struct Ping : ASignal<> {};
struct Score : ASignal<int> {};
struct Twice : ASignal<> {};

}  // namespace Tavix::TestSignals

namespace {

using namespace Tavix;
using TestSignals::Ping;
using TestSignals::Score;
using TestSignals::Twice;

TEST(Signal, HashIsTheFullClassName) {
    EXPECT_EQ(Signal::Get<Ping>()->Hash(), "Tavix::TestSignals::Ping");
    EXPECT_EQ(Signal::hub().GetSignalByHash("Tavix::TestSignals::Ping"), Signal::Get<Ping>());
    // The namespace is part of the key, so the short name finds nothing.
    EXPECT_EQ(Signal::hub().GetSignalByHash("Ping"), nullptr);
}

TEST(Signal, BindTwiceLogsOnceAndKeepsTheInstance) {
    Engine::LogCapture log;
    SignalHub hub;
    ISignal* first = hub.Bind<Twice>();
    ISignal* second = hub.Bind<Twice>();
    EXPECT_EQ(first, second);
    EXPECT_EQ(hub.Get<Twice>(), first);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Signal already registered for type Tavix::TestSignals::Twice"), 1);
    // Counts errors of whatever text, so the second Bind may log nothing besides the message
    // above.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
}

TEST(Signal, DispatchInOrderAndRemoveTakesLastAdded) {
    SignalHub hub;
    std::vector<int> seen;
    Delegate<void(int)> a([&](int v) { seen.push_back(v); });
    Delegate<void(int)> b([&](int v) { seen.push_back(-v); });
    Score* s = hub.Get<Score>();
    s->AddListener(a);
    s->AddListener(b);
    s->AddListener(a);
    s->Dispatch(3);
    EXPECT_EQ(seen, (std::vector<int>{3, -3, 3}));
    seen.clear();
    s->RemoveListener(a);  // the last-added a: a, b remain
    s->Dispatch(1);
    EXPECT_EQ(seen, (std::vector<int>{1, -1}));
}

TEST(Signal, HashListenersOnlyReachSignalsWithoutArguments) {
    SignalHub hub;
    int pings = 0;
    Delegate<void()> h([&] { ++pings; });
    // AddListenerToHash receives only a string, so the typed Get calls come first to put both
    // signals in this hub.
    hub.Get<Ping>();
    hub.Get<Score>();
    hub.AddListenerToHash("Tavix::TestSignals::Ping", h);
    hub.AddListenerToHash("Tavix::TestSignals::Score", h);  // one argument: ignored
    hub.AddListenerToHash("Nope", h);
    hub.Get<Ping>()->Dispatch();
    EXPECT_EQ(pings, 1);
    hub.RemoveListenerFromHash("Tavix::TestSignals::Ping", h);
    hub.Get<Ping>()->Dispatch();
    EXPECT_EQ(pings, 1);
}

}  // namespace
