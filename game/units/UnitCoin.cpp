/*
 * Redraws a coin's label with the text UnitArt builds from its level.
 */
#include "game/units/UnitCoin.h"

#include "engine/render/TextRenderer.h"
#include "game/units/UnitArt.h"

void UnitCoin::UpdateLevel() { UnitArt::ShowLabel(lblLevel.get(), UnitArt::CoinLabel(level)); }
