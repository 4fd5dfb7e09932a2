/*
 * Converts the platform's saved state to and from JSON and moves it between memory and disk. Parse
 * and Text are the two directions of the conversion and throw on bad input. Load and Save add the
 * file access around them and turn exceptions into a log line with empty data or false, so their
 * callers need no handlers.
 */
#include "engine/sdk/games/GameServicesStore.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/DataFolderFiles.h"

namespace Engine {

std::filesystem::path GameServicesStore::DefaultFile() { return DataFolder::Path() / "game-services.json"; }

namespace {

// A stored best score: a whole number the score type holds. A value past it (1e300) or with a
// fraction is damage, not something to convert.
int64_t ReadScore(const nlohmann::json& v) {
    // The library's integer test is true for unsigned numbers too, so they are excluded here and
    // checked against the signed limit on the next line. Without that, 9223372036854775808 would
    // wrap to a negative score.
    if (v.is_number_integer() && !v.is_number_unsigned()) return v.get<int64_t>();
    if (v.is_number_unsigned() && v.get<uint64_t>() <= static_cast<uint64_t>(INT64_MAX)) return v.get<int64_t>();
    // A whole number written as a float is accepted: 1200.0 reads as 1200, while 12.5 falls
    // through to the throw.
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // 2^63 is the first double past the type; -2^63 itself fits.
        if (std::isfinite(d) && d == std::trunc(d) && d >= -9223372036854775808.0 && d < 9223372036854775808.0)
            return static_cast<int64_t>(d);
    }
    throw std::out_of_range("a leaderboard value is not a score: " + v.dump());
}

}  // namespace

GameServicesStore::Data GameServicesStore::Parse(std::span<const std::uint8_t> bytes) {
    Data data;
    auto j = nlohmann::json::parse(bytes.begin(), bytes.end());
    // at() throws when the key is missing, so a file without a player is rejected, whereas the two
    // sections below may be absent and then read as empty.
    data.playerId = j.at("player").at("id").get<std::string>();
    data.playerName = j.at("player").at("name").get<std::string>();
    // Held in named variables because items() refers to the object it walks, and a temporary would
    // be gone before the loop ran.
    const nlohmann::json boards = j.value("leaderboards", nlohmann::json::object());
    const nlohmann::json achievements = j.value("achievements", nlohmann::json::object());
    for (auto& [board, rows] : boards.items())
        for (auto& [player, best] : rows.items()) data.boards[board][player] = ReadScore(best);
    for (auto& [id, a] : achievements.items())
        data.achievements[id] = GameAchievement{id, a.at("percent").get<double>(), a.at("completed").get<bool>()};
    return data;
}

GameServicesStore::Data GameServicesStore::Load(const std::filesystem::path& file) {
    std::error_code ec;
    // With the error code, a failed check does not throw and counts as a missing file.
    if (!std::filesystem::exists(file, ec)) return Data{};
    try {
        return Parse(DataFolderFiles::Read(file));
    } catch (const std::exception& e) {
        Log::Error("[GameServices] unreadable store " + file.string() + ", kept aside: " + e.what());
        // Takes the error code so that a failed rename cannot throw out of this handler; empty
        // data is returned either way.
        std::filesystem::rename(file, std::filesystem::path(file.string() + ".bad"), ec);
        return Data{};
    }
}

std::string GameServicesStore::Text(const Data& data) {
    nlohmann::json j;
    j["player"] = {{"id", data.playerId}, {"name", data.playerName}};
    // Set explicitly so that a store without boards writes an empty object instead of lacking the
    // key.
    j["leaderboards"] = nlohmann::json::object();
    for (const auto& [board, rows] : data.boards)
        for (const auto& [player, best] : rows) j["leaderboards"][board][player] = best;
    j["achievements"] = nlohmann::json::object();
    for (const auto& [id, a] : data.achievements)
        j["achievements"][id] = {{"percent", a.percentCompleted}, {"completed", a.completed}};
    return j.dump(1);
}

bool GameServicesStore::Save(const std::filesystem::path& file, const Data& data) {
    try {
        // The text is complete before the file is touched, so a name that cannot be encoded ends
        // in the handler with the old file unchanged.
        std::string text = Text(data);
        DataFolderFiles::Write(file, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string("[GameServices] could not save: ") + e.what());
        return false;
    }
}

}  // namespace Engine
