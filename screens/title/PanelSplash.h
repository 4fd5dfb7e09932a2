#pragma once
#include "engine/anim/Animation.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "runtime/signals/Multicast.h"
#include "screens/base/PanelBase.h"

// The splash scene's panel: plays its animation, counts time in steps of 0.1 s and moves on to
// the title once waitDuration is reached, or earlier on a tap anywhere after waitDurationMin.
class PanelSplash : public PanelBase {
public:
    static constexpr const char* kWaitRoutine = "DoWaitDuration";

    Engine::Ref<Engine::Animation> anim;
    float waitDuration = 2.0f;
    float waitDurationMin = 2.0f;
    float elapsed = 0.0f;

    void OnStart() override;
    void OnClick_Screen();
    // The title scene for this player: "Title" once the player has come far and has no running
    // game to resume, else the scene table's title scene.
    void MoveToTitle();

    void OnDestroy() override;

private:
    Engine::Routine DoWaitDuration();
    void StopListening();

    Tavix::Multicast<>::Handler clickHandler_;
};
