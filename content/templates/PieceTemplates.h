#pragma once

// The board pieces' templates: "Game/Block", "Game/Coin", "Game/Chest", "Game/Bomb",
// "Game/LevelUp" and "Game/LevelUpTop".
struct PieceTemplates final {
    PieceTemplates() = delete;
    static void Register();
};
