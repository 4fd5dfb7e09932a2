#include "game/app/Game.h"

#include "engine/storage/PrefBatch.h"
#include "game/data/GameData.h"

void Game::SetMode(GameMode mode_, int skipStageId_) {
    // Inside a skip's payment this joins its transaction: the price is never kept without the
    // skip it bought.
    Engine::PrefBatch batch;
    mode = mode_;
    skipStageId = skipStageId_;
    GameData* data = GameData::instance();
    data->ClearGameData();
    data->SetPendingSkip(skipStageId_);
}
