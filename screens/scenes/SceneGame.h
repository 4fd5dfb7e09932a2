#pragma once
#include "ui/scenes/SceneBase.h"

class PanelGame;

// The scene object of the play scene: the back key opens the pause menu over a running game, and
// a return from the background offers the resume notice.
class SceneGame : public Tavix::SceneBase {
public:
    void GoBack() override;
    void OnAwake() override;
    void ProcApplicationPause() override;
    void ProcApplicationResume() override;

private:
    // The play screen when it is the navigator's top panel and a game has started.
    PanelGame* ActivePlayScreen() const;
};
