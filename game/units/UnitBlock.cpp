/*
 * Redraws a crate from its current level: first the picture and shadow, then the label text
 * GameData gives.
 */
#include "game/units/UnitBlock.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/data/GameData.h"
#include "game/units/UnitArt.h"

void UnitBlock::UpdateLevel() {
    UnitArt::ShowCrate(sprFace.get(), sprShadow.get(), level);
    UnitArt::ShowLabel(lblLevel.get(), GameData::ConvertLevelToLabel(level));
}
