/*
 * Runs named states: nodes are registered, Run enters the first one, and Transition then moves
 * between them, asking the optional FsmGraph whether the move is allowed. Procedure puts an
 * ordered list of names on top of the machine and steps forward or back through it. Unknown names
 * and refused moves are logged and leave the current state as it was, except in Run, which clears
 * it when the entry node is not found.
 */
#include "core/fsm/FiniteStateMachine.h"

#include <algorithm>

#include "core/errors/ArgumentExceptions.h"
#include "core/fsm/Procedure.h"
#include "engine/core/Log.h"

namespace Tavix::FSM {

using Engine::Log;

void FiniteStateMachine::AddNode(const std::shared_ptr<IFsmNode>& node) {
    if (!node) throw ArgumentNullException("node");
    // Compares pointers, not names: two different nodes with one name are both stored, and GetNode
    // returns the one added first.
    if (std::find(nodes.begin(), nodes.end(), node) != nodes.end()) {
        Log::Warning("Node " + node->Name() + " already existed");
        return;
    }
    nodes.push_back(node);
}

std::shared_ptr<IFsmNode> FiniteStateMachine::GetNode(const std::string& nodeName) const {
    for (auto& n : nodes)
        if (n->Name() == nodeName) return n;
    return nullptr;
}

void FiniteStateMachine::Run(const std::string& entryNode) {
    auto node = GetNode(entryNode);
    currNode = node;
    // Both point to the entry node, so a revert straight after Run asks for a transition from that
    // node to itself. A node that was current before Run gets no OnExit.
    prevNode = node;
    if (node) node->OnEnter();
    else Log::Error("Not found entry node : " + entryNode);
}

void FiniteStateMachine::Transition(const std::string& nodeName) {
    if (nodeName.empty()) throw ArgumentNullException("nodeName");
    auto target = GetNode(nodeName);
    if (!target) {
        Log::Error("Can not found node " + nodeName);
        return;
    }
    // Before Run there is no state to check the graph against or to leave: just enter.
    if (currNode && graph && !graph->CanTransition(currNode->Name(), target->Name())) {
        Log::Error("Can not transition " + currNode->ToString() + " to " + target->ToString());
        return;
    }
    // The order matters to the callbacks: during OnExit the old node is still current, and during
    // OnEnter the new one already is. Nothing follows OnEnter, so a node may start another
    // transition from there.
    prevNode = currNode;
    if (currNode) currNode->OnExit();
    currNode = target;
    currNode->OnEnter();
}

void FiniteStateMachine::RevertToPreviousNode() {
    if (!prevNode) {
        Log::Warning("Can not revert: no previous node");
        return;
    }
    // Goes through the same graph check as other moves. On success the state just left becomes the
    // previous one, so after A to B, repeated reverts alternate between A and B.
    Transition(prevNode->Name());
}

void FiniteStateMachine::Update() {
    if (currNode) currNode->OnUpdate();
}

void FiniteStateMachine::HandleMessage(const std::any& message) {
    if (currNode) currNode->OnHandleMessage(message);
}

void FsmGraph::AddTransition(const std::string& nodeName, const std::optional<std::vector<std::string>>& list) {
    // A missing list is an error, but an empty one is valid: that node can then move to globalNode
    // alone.
    if (!list) throw ArgumentNullException("transitionNodes");
    if (graph.count(nodeName)) {
        Log::Warning("Graph node " + nodeName + " already existed.");
        return;
    }
    graph.emplace(nodeName, *list);
}

bool FsmGraph::CanTransition(const std::string& from, const std::string& to) const {
    auto it = graph.find(from);
    if (it == graph.end()) {
        Log::Warning("Not found graph node " + from);
        return false;
    }
    // Tested after the lookup, so even globalNode can be reached only from a node that has an
    // entry in the graph.
    if (to == globalNode) return true;
    return std::find(it->second.begin(), it->second.end(), to) != it->second.end();
}

void Procedure::AddNode(const std::shared_ptr<IFsmNode>& node) {
    // Throws on null before the node is used below. A repeated name is not listed twice, which
    // keeps CurrentIndex unambiguous.
    fsm.AddNode(node);
    if (std::find(nodeNames.begin(), nodeNames.end(), node->Name()) == nodeNames.end())
        nodeNames.push_back(node->Name());
}

void Procedure::Run() {
    if (nodeNames.empty()) {
        Log::Warning("Procedure system dont has any node.");
        return;
    }
    fsm.Run(nodeNames.front());
}

// Gives -1 when the current name is not in the list, as before Run, when the name is empty.
int Procedure::CurrentIndex() const {
    auto it = std::find(nodeNames.begin(), nodeNames.end(), fsm.currNodeName());
    return it == nodeNames.end() ? -1 : static_cast<int>(it - nodeNames.begin());
}

void Procedure::SwitchNext() {
    int i = CurrentIndex();
    // An index of -1 leads to node 0, so calling this before Run switches to the first node. The
    // size is cast to int before subtracting, so an empty list gives -1 < -1, which is false, and
    // logs the warning.
    if (i < static_cast<int>(nodeNames.size()) - 1) Switch(nodeNames[static_cast<size_t>(i + 1)]);
    else Log::Warning("Current node " + fsm.currNodeName() + " is end node.");
}

void Procedure::SwitchLast() {
    int i = CurrentIndex();
    // Covers both the first node and no listed node (-1).
    if (i <= 0) Log::Warning("Current node " + fsm.currNodeName() + " is begin node.");
    else Switch(nodeNames[static_cast<size_t>(i - 1)]);
}

}  // namespace Tavix::FSM
