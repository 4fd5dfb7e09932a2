#pragma once

// The board scene "Game/BoardScene" (world camera, theme root, board with its cells, drag guide
// and touch cells, goal guest, chef's counter, game-over overlay, all wired to GameEnvironment)
// and one restaurant theme per chef, "Theme/Theme_BG_00" to "Theme/Theme_BG_14".
struct BoardTemplates final {
    BoardTemplates() = delete;
    static constexpr const char* kBoardScene = "Game/BoardScene";
    static constexpr int kThemeCount = 15;
    // World layout: the camera shows 6 units across; cell (x, y) of the 5 x 7 board lies at
    // kCanvasOrigin + (x, 6 - y).
    static constexpr float kViewWidth = 6.0f;
    static constexpr float kCanvasX = -2.0f;
    static constexpr float kCanvasY = -3.4f;
    static void Register();
};
