#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Tavix::FSM {

// Allowed transitions by state name; every listed state may also move to the global state.
class FsmGraph {
public:
    explicit FsmGraph(std::string globalNode) : globalNode(std::move(globalNode)) {}
    // A missing list (nullopt) is an error of use.
    void AddTransition(const std::string& nodeName, const std::optional<std::vector<std::string>>& transitionNodes);
    bool CanTransition(const std::string& from, const std::string& to) const;

private:
    std::map<std::string, std::vector<std::string>> graph;
    std::string globalNode;
};

}  // namespace Tavix::FSM
