#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

// The platform's own screens: every leaderboard with its ranked players, or every achievement
// with its progress, over the game until closed. One at a time.
class GameServicesScreen : public Component {
public:
    static GameServicesScreen* OpenLeaderboards();
    static GameServicesScreen* OpenAchievements();
    static GameServicesScreen* current();

    const std::string& title() const { return title_; }
    const std::vector<std::string>& lines() const { return lines_; }
    const std::string& player() const { return player_; }
    void Close();

private:
    static GameServicesScreen* Open(const std::string& title, std::vector<std::string> lines);
    void Build();

    std::string title_;
    std::vector<std::string> lines_;
    std::string player_;
};

}  // namespace Engine
