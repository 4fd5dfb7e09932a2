#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <string>

#include "engine/sdk/games/GameAchievement.h"

namespace Engine {

// What the stand-in game-services platform keeps between runs, as one JSON file in the data
// folder: the local player, the best score of each player on each leaderboard, and achievement
// progress. Writes replace the file whole, so a crash leaves the previous version.
class GameServicesStore {
public:
    struct Data {
        std::string playerId;
        std::string playerName;
        std::map<std::string, std::map<std::string, int64_t>> boards;  // board -> player -> best
        std::map<std::string, GameAchievement> achievements;
    };

    static std::filesystem::path DefaultFile();
    // A missing file reads as empty; an unreadable one is logged, moved aside (".bad") so that it
    // is not overwritten, and reads as empty.
    static Data Load(const std::filesystem::path& file);
    // The file's bytes read; throws on any damage (not JSON, a field missing or of the wrong
    // kind, a score outside the score type).
    static Data Parse(std::span<const std::uint8_t> bytes);
    // The file's text for the data (throws for a name that is not UTF-8).
    static std::string Text(const Data& data);
    // False (logged) when the file could not be written; the old file is then kept.
    static bool Save(const std::filesystem::path& file, const Data& data);
};

}  // namespace Engine
