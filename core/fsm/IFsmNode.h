#pragma once
#include <any>
#include <string>

namespace Tavix::FSM {

// A named state of a state machine.
class IFsmNode {
public:
    virtual ~IFsmNode() = default;
    virtual std::string Name() const = 0;
    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnExit() = 0;
    virtual void OnHandleMessage(const std::any& message) = 0;
    // Text form used in log lines.
    virtual std::string ToString() const { return Name(); }
};

}  // namespace Tavix::FSM
