// Running-game text: any text either reads back whole or is refused with the saved-game error, and
// whatever reads back writes a text that reads back to the same text (older, shorter texts gain
// their missing fields as zeros on writing).
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/save/SavedGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static constexpr BoardGrid grid(7, 5, 1.0f);
    const std::string text(reinterpret_cast<const char*>(data), size);
    SavedGame game;
    try {
        game = SavedGame::Read(text, grid);
    } catch (const SavedGameError&) {
        return 0;
    }
    const std::string written = game.Write();
    if (SavedGame::Read(written, grid).Write() != written) __builtin_trap();
    return 0;
}
