/*
 * Holds a name and its description, both empty until set.
 */
#pragma once
#include <string>

namespace Tavix::Achievement {

struct NameKey {
    std::string name;
    std::string desc;
};

}  // namespace Tavix::Achievement
