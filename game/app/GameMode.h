#pragma once

// How the next game on the play screen starts.
enum class GameMode : int {
    Default = 0,
    Tutorial = 1,
    StageTutorial = 2,
    Stage = 3,
};
