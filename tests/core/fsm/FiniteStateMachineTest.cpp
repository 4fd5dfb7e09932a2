/*
 * Checks in which order the state machine and the Procedure enter, update and leave their nodes,
 * and how they answer wrong use. The nodes write their calls into one trace owned by the fixture,
 * so a test compares the whole sequence at once. Unknown names and refused moves show up as log
 * lines, which the fixture's capture counts, while an empty name or an absent target list throws.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/errors/ArgumentExceptions.h"
#include "core/fsm/FiniteStateMachine.h"
#include "core/fsm/Procedure.h"
#include "engine/core/Log.h"

using namespace Tavix::FSM;

namespace {

// Marks each call with a sign before the name: + for enter, ~ for update, - for exit. The trace is
// not owned and must outlive the node.
struct Node : IFsmNode {
    std::string name;
    std::vector<std::string>* trace;
    Node(std::string n, std::vector<std::string>* t) : name(std::move(n)), trace(t) {}
    std::string Name() const override { return name; }
    void OnEnter() override { trace->push_back("+" + name); }
    void OnUpdate() override { trace->push_back("~" + name); }
    void OnExit() override { trace->push_back("-" + name); }
    void OnHandleMessage(const std::any&) override {}
};

// Each test gets a new fixture, so trace and log start empty. Within one test they are shared by
// every machine it builds.
struct FsmTest : ::testing::Test {
    std::vector<std::string> trace;
    Engine::LogCapture log;
    std::shared_ptr<Node> Make(const std::string& n) { return std::make_shared<Node>(n, &trace); }
    void SetUp() override { Engine::Log::SetEcho(false); }
    void TearDown() override { Engine::Log::SetEcho(true); }
};

}  // namespace

TEST_F(FsmTest, ProcedureStepsThroughItsStatesAndWarnsAtTheEnds) {
    Procedure p;
    p.AddNode(Make("A"));
    p.AddNode(Make("B"));
    p.AddNode(Make("C"));
    p.Run();
    // SwitchLast steps back to the node before. At A there is none, so it only warns and the trace
    // stays as it was.
    p.SwitchLast();
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Current node A is begin node."), 1);
    p.SwitchNext();
    p.SwitchNext();
    // The third step has nowhere to go from C: it warns without leaving the node, so the trace has
    // no "-C".
    p.SwitchNext();
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Current node C is end node."), 1);
    EXPECT_EQ(trace, (std::vector<std::string>{"+A", "-A", "+B", "-B", "+C"}));
    EXPECT_EQ(p.currNodeName(), "C");
    EXPECT_EQ(p.prevNodeName(), "B");
}

TEST_F(FsmTest, GraphLimitsTransitionsAndAllowsTheGlobalState) {
    FiniteStateMachine fsm;
    for (auto n : {"A", "B", "C", "G"}) fsm.AddNode(Make(n));
    fsm.graph = std::make_shared<FsmGraph>("G");
    fsm.graph->AddTransition("A", std::vector<std::string>{"B"});
    fsm.graph->AddTransition("B", std::vector<std::string>{"A"});
    fsm.Run("A");
    // C is a known node, but the graph lists only B as a target of A, so the move is refused and A
    // stays current.
    fsm.Transition("C");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Can not transition A to C"), 1);
    EXPECT_EQ(fsm.currNodeName(), "A");
    fsm.Transition("B");
    // G is the name given to the graph as its global state, so it can be reached from B without a
    // listed transition.
    fsm.Transition("G");
    EXPECT_EQ(fsm.currNodeName(), "G");
    // An absent target list is an error of the caller and throws.
    EXPECT_THROW(fsm.graph->AddTransition("Z", std::nullopt), Tavix::ArgumentNullException);
}

TEST_F(FsmTest, MissingNodesRevertAndTransitionBeforeRun) {
    FiniteStateMachine fsm;
    auto a = Make("A");
    fsm.AddNode(a);
    fsm.AddNode(a);
    EXPECT_EQ(log.Count("Node A already existed"), 1);
    fsm.AddNode(Make("B"));
    // Before Run there is nothing to leave: the target is entered without an exit.
    fsm.Transition("B");
    EXPECT_EQ(trace, (std::vector<std::string>{"+B"}));
    trace.clear();
    // Run enters its node without leaving the current one: B was entered above, yet no "-B"
    // appears in the trace.
    fsm.Run("A");
    fsm.RevertToPreviousNode();  // right after Run the previous state is the entry itself
    EXPECT_EQ(trace, (std::vector<std::string>{"+A", "-A", "+A"}));
    fsm.Transition("B");
    fsm.RevertToPreviousNode();
    EXPECT_EQ(fsm.currNodeName(), "A");
    // An unknown name is logged and the current node stays, which is why the Update below still
    // reaches A. An empty name throws instead.
    fsm.Transition("Nope");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Can not found node Nope"), 1);
    fsm.Update();
    EXPECT_EQ(trace.back(), "~A");
    EXPECT_THROW(fsm.Transition(""), Tavix::ArgumentNullException);
    FiniteStateMachine empty;
    empty.Run("X");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Not found entry node : X"), 1);
    EXPECT_EQ(empty.currNodeName(), "");
}
