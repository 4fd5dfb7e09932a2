#pragma once
#include <string>
#include <vector>

namespace Tavix::Achievement {

// An action and the categories it may be counted under.
struct ActionKey {
    std::vector<std::string> categories;
    std::string action;
};

}  // namespace Tavix::Achievement
