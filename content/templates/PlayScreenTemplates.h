#pragma once

// The play screen's templates: "UI/PanelGame" (the play screen with its HUD: score, best score,
// coins, user level bar, pause and shop buttons, item buttons area and the developer report
// button), "UI/PanelGameLoading" (the loading screen) and "UI/CommonBlocker" (the input blocker).
// The board scene ("Game/BoardScene") is a world object of its own; the scene builder hands it to
// the play screen.
struct PlayScreenTemplates final {
    PlayScreenTemplates() = delete;
    static constexpr const char* kPanelGame = "UI/PanelGame";
    static constexpr const char* kLoading = "UI/PanelGameLoading";
    static constexpr const char* kBlocker = "UI/CommonBlocker";
    // The layer of every UI object.
    static constexpr int kUiLayer = 5;
    // The layer of the board scene's objects: only the board's camera draws them (the UI camera
    // draws every other layer, as the children of UI templates keep the default one).
    static constexpr int kBoardLayer = 8;
    static void Register();
};
