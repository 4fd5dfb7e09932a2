#pragma once
#include <functional>
#include <memory>

#include "ui/scenes/LoadingControllerBase.h"

namespace Tavix {
class Task;
}

// The game's loading screen, reused by the navigator on every scene change. Opening takes a short
// real-time delay; closing waits out what is left of closingDelay once the start-up time is paid.
class PanelGameLoading : public Tavix::LoadingControllerBase {
public:
    float openningDelay = 0.1f;
    float closingDelay = 1.0f;
    float procTime = 0.0f;
    std::function<void()> callback;
    std::shared_ptr<Tavix::Task> delayCall;

    // Called each time a loading screen has closed: the scene under it takes input from then on.
    static inline std::function<void()> onClosed;

    void Init(Tavix::LoadingState newState, std::function<void()> callback_) override;
    void SetProcessTime(float procTime_);
    void KillDelayCall();
    void OnDestroy() override;

private:
    void Finish();
    void FinishAfter(float seconds);
};
