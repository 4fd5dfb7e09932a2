#include "engine/sdk/games/GameServicesStore.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/DataFolderFiles.h"

namespace Engine {

std::filesystem::path GameServicesStore::DefaultFile() { return DataFolder::Path() / "game-services.json"; }

GameServicesStore::Data GameServicesStore::Load(const std::filesystem::path& file) {
    Data data;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return data;
    try {
        auto bytes = DataFolderFiles::Read(file);
        auto j = nlohmann::json::parse(bytes.begin(), bytes.end());
        data.playerId = j.at("player").at("id").get<std::string>();
        data.playerName = j.at("player").at("name").get<std::string>();
        const nlohmann::json boards = j.value("leaderboards", nlohmann::json::object());
        const nlohmann::json achievements = j.value("achievements", nlohmann::json::object());
        for (auto& [board, rows] : boards.items())
            for (auto& [player, best] : rows.items()) data.boards[board][player] = best.get<int64_t>();
        for (auto& [id, a] : achievements.items())
            data.achievements[id] = GameAchievement{id, a.at("percent").get<double>(), a.at("completed").get<bool>()};
    } catch (const std::exception& e) {
        Log::Error("[GameServices] unreadable store " + file.string() + ", kept aside: " + e.what());
        std::filesystem::rename(file, std::filesystem::path(file.string() + ".bad"), ec);
        return Data{};
    }
    return data;
}

bool GameServicesStore::Save(const std::filesystem::path& file, const Data& data) {
    nlohmann::json j;
    j["player"] = {{"id", data.playerId}, {"name", data.playerName}};
    j["leaderboards"] = nlohmann::json::object();
    for (const auto& [board, rows] : data.boards)
        for (const auto& [player, best] : rows) j["leaderboards"][board][player] = best;
    j["achievements"] = nlohmann::json::object();
    for (const auto& [id, a] : data.achievements)
        j["achievements"][id] = {{"percent", a.percentCompleted}, {"completed", a.completed}};
    std::string text = j.dump(1);
    try {
        DataFolderFiles::Write(file, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string("[GameServices] could not save: ") + e.what());
        return false;
    }
}

}  // namespace Engine
