#pragma once
#include "game/app/GameMode.h"

// State of one run on the play screen.
struct Game final {
    Game() = delete;

    static inline bool isStarted = false;
    static inline GameMode mode = GameMode::Default;
    static inline int skipStageId = -1;
    static inline bool waitSceneLoaging = false;

    // Chooses how the next game starts and erases the saved running game; a skip choice is also
    // stored until the game it starts is first saved.
    static void SetMode(GameMode mode_, int skipStageId_);
};
