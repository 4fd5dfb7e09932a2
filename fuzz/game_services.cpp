// The stand-in game-services file of the data folder: any bytes either read as a store or are
// refused with an exception (the file is then kept aside), and a store that reads back is
// written to text that reads back to the same values.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/sdk/games/GameServicesStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Engine::GameServicesStore;
    GameServicesStore::Data store;
    try {
        store = GameServicesStore::Parse(std::span<const std::uint8_t>(data, size));
    } catch (const std::exception&) {
        return 0;
    }
    std::string text;
    try {
        text = GameServicesStore::Text(store);
    } catch (const nlohmann::json::exception&) {
        return 0;  // names that are not UTF-8 are not written back
    }
    auto back = GameServicesStore::Parse(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    if (back.boards != store.boards || back.playerId != store.playerId || back.playerName != store.playerName ||
        back.achievements.size() != store.achievements.size())
        __builtin_trap();
    return 0;
}
