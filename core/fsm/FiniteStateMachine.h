/*
 * Declares a state machine that shares ownership of its nodes and finds them by name. Nodes must
 * be added before Run or Transition can reach them. Update and HandleMessage go to the current
 * node alone and do nothing while there is none.
 */
#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/fsm/FsmGraph.h"
#include "core/fsm/IFsmNode.h"

namespace Tavix::FSM {

// A named-state machine holding the current and the previous state.
class FiniteStateMachine {
public:
    void AddNode(const std::shared_ptr<IFsmNode>& node);
    std::shared_ptr<IFsmNode> GetNode(const std::string& nodeName) const;
    bool IsContains(const std::string& nodeName) const { return GetNode(nodeName) != nullptr; }
    void Run(const std::string& entryNode);
    void Transition(const std::string& nodeName);
    void RevertToPreviousNode();
    void Update();
    void HandleMessage(const std::any& message);
    std::string currNodeName() const { return currNode ? currNode->Name() : std::string(); }
    std::string prevNodeName() const { return prevNode ? prevNode->Name() : std::string(); }

    // Optional: while null, transitions between all added nodes are allowed.
    std::shared_ptr<FsmGraph> graph;

private:
    std::vector<std::shared_ptr<IFsmNode>> nodes;
    std::shared_ptr<IFsmNode> currNode, prevNode;
};

}  // namespace Tavix::FSM
