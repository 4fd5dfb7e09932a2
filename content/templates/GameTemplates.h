#pragma once

// Registers every template of the game (pieces, effects, board scene, themes, menus) by resource path.
struct GameTemplates final {
    GameTemplates() = delete;
    static void Register();
};
