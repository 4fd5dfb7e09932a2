/*
 * Fans one call out to the six template groups, so that a single Register makes all their resource
 * paths known; a new group needs its own call here.
 */
#include "content/templates/GameTemplates.h"

#include "content/templates/BoardTemplates.h"
#include "content/templates/EffectTemplates.h"
#include "content/templates/MenuTemplates.h"
#include "content/templates/MetaTemplates.h"
#include "content/templates/PanelTemplates.h"
#include "content/templates/PieceTemplates.h"

void GameTemplates::Register() {
    PieceTemplates::Register();
    EffectTemplates::Register();
    BoardTemplates::Register();
    MenuTemplates::Register();
    PanelTemplates::Register();
    MetaTemplates::Register();  // after the reward panels its offers point at
}
