/*
 * Prepares the game scene on awake and routes the back key and the app's pause and resume. The
 * play screen is told about back and resume only while it is the top panel, which ActivePlayScreen
 * decides for both. Sound is paused and resumed here, apart from the panels.
 */
#include "screens/scenes/SceneGame.h"

#include "game/app/G.h"
#include "game/app/Game.h"
#include "game/data/GameData.h"
#include "screens/play/PanelGame.h"
#include "services/ads/AdControl.h"
#include "ui/navigation/PanelPrefabs.h"
#include "ui/navigation/UINavigationController.h"
#include "ui/sound/SoundUtil.h"

void SceneGame::OnAwake() {
    GameData* data = GameData::instance();
    data->UpdateSound();
    data->ResetInGameData();
    Tavix::AdControl::instance()->FetchAll();
}

PanelGame* SceneGame::ActivePlayScreen() const {
    auto* nav = navigationController.get();
    // Null before the game has started or with an empty panel stack; GetPanel is asked only after
    // these checks.
    if (!nav || !Game::isStarted || nav->panelCount() == 0) return nullptr;
    auto* root = dynamic_cast<PanelGame*>(nav->GetPanel(Tavix::PanelPrefabs::STATIC));
    // A panel lying over the play screen also gives null, so the game beneath it is left
    // undisturbed.
    return root && nav->topPanel() == root ? root : nullptr;
}

void SceneGame::GoBack() {
    auto* nav = navigationController.get();
    if (!nav) return;
    // An opened panel takes the back key first; with none open, back pauses the game through the
    // same call as an app pause.
    if (nav->hasOpenedPanel()) {
        SceneBase::GoBack();
        return;
    }
    if (PanelGame* game = ActivePlayScreen()) game->OnAppPause();
}

void SceneGame::ProcApplicationPause() { Tavix::SoundUtil::Pause(); }

void SceneGame::ProcApplicationResume() {
    // While the flag for an open ad is set, the sound stays paused and the play screen is not told
    // of the resume.
    if (G::isOpenedAds) return;
    Tavix::SoundUtil::Resume();
    if (PanelGame* game = ActivePlayScreen()) game->OnAppResume();
}
