#pragma once
#include <string>

// The game's scenes and its start-up wiring: the framework hooks the game installs, every
// template, the engine scene "Game" (board, play screen, input blocker, loading screen and the
// play scene object) and the first scene of the executable.
struct GameScenes final {
    GameScenes() = delete;
    static constexpr const char* kGame = "Game";

    // Installs the hooks and registers the templates and scene builders; call once before the
    // first scene loads.
    static void Register();
    // Loads the scene-table row `name` as the first scene, as if the navigator had changed to it
    // (so its loading screen opens when the row asks for one).
    static void LoadFirst(const std::string& name);
};
