#include "screens/play/PanelGame.h"

#include "game/environment/GameEnvironment.h"
#include "game/units/UnitBase.h"
#include "game/units/UnitDragGuide.h"

PanelGame::PanelGame() = default;

// Routines still parked on the frame loop end at their next wait instead of touching the board.
PanelGame::~PanelGame() { turnToken.Cancel(); }

void PanelGame::OnDestroy() {
    turnToken.Cancel();
    PanelBase::OnDestroy();
}
