#pragma once
#include "engine/core/Object.h"
#include "screens/base/PanelBase.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UITexture.h"
#include "engine/anim/Animation.h"
#include "ui/animation/AnimationEndListener.h"

// "stage_start": shows the stage's goal crate, plays its intro once the scene's loading screen
// has gone, and closes at the intro's end. The back key does nothing.
class PanelStageStart : public PanelBase {
public:
    Engine::Ref<Engine::UITexture> texUnit;
    Engine::Ref<Engine::UILabel> lblLevel;
    Engine::Ref<Tavix::AnimationEndListener> anim;
    bool isReady = false;

    void Init(int goal);
    void GoBack() override {}
    void OnStart() override;
    void Update() override;

private:
    void TryStartIntro();
    bool started_ = false;
};
