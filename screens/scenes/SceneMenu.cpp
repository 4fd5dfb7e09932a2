/*
 * Applies sound settings on waking and skips the base resume while G::isOpenedAds is set.
 */
#include "screens/scenes/SceneMenu.h"

#include "game/app/G.h"
#include "game/data/GameData.h"

void SceneMenu::OnAwake() { GameData::instance()->UpdateSound(); }

void SceneMenu::ProcApplicationResume() {
    if (!G::isOpenedAds) SceneBase::ProcApplicationResume();
}
