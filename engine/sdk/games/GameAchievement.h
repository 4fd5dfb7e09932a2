#pragma once
#include <string>

namespace Engine {

// An achievement's progress on the platform, 0 to 100 percent.
struct GameAchievement {
    std::string id;
    double percentCompleted = 0;
    bool completed = false;
};

}  // namespace Engine
