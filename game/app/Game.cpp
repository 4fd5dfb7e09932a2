#include "game/app/Game.h"

#include "game/data/GameData.h"

void Game::SetMode(GameMode mode_, int skipStageId_) {
    mode = mode_;
    skipStageId = skipStageId_;
    GameData::instance()->ClearGameData();
}
