#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/fsm/FiniteStateMachine.h"

namespace Tavix::FSM {

// A fixed sequence of states, stepped forward and back in the order they were added.
class Procedure {
public:
    void AddNode(const std::shared_ptr<IFsmNode>& node);
    void Run();
    void Switch(const std::string& nodeName) { fsm.Transition(nodeName); }
    void SwitchNext();
    void SwitchLast();
    void Update() { fsm.Update(); }
    std::string currNodeName() const { return fsm.currNodeName(); }
    std::string prevNodeName() const { return fsm.prevNodeName(); }

private:
    int CurrentIndex() const;
    std::vector<std::string> nodeNames;
    FiniteStateMachine fsm;
};

}  // namespace Tavix::FSM
