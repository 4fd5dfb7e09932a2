#pragma once
#include "ui/scenes/SceneBase.h"

// The scene object of the splash and title scenes: sound settings applied when it wakes, and a
// return from the background resumes sound unless a full-screen ad is open.
class SceneMenu : public Tavix::SceneBase {
public:
    void OnAwake() override;
    void ProcApplicationResume() override;
};
