#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "screens/base/PanelBase.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

// Stands in front of the game while a full-screen ad is requested and shown: marks that an ad is
// open, pauses all sound, and hands the outcome back as its close result (a boolean) before it
// closes. The back key does nothing while it is open.
class VPanelAdWait : public PanelBase {
public:
    Engine::Ref<Engine::GameObject> widLoading;
    Engine::Ref<Engine::GameObject> widFailed;
    int32_t timeout = 5;
    // How long the notice of a load that timed out stays up before the panel closes.
    static constexpr float kFailedNoticeSeconds = 2.0f;
    std::string location;

    void GoBack() override {}
    void OnAwake() override;
    void OnClose() override;
    void OnDestroy() override;

protected:
    // The ad service's answer; ignored once the panel has answered (cancel) or is closing.
    void OnCompleteAd(bool success);
    // Writes the result and closes with the closing animation, once; after holdSeconds of real
    // time when given.
    void Answer(bool success, float holdSeconds = 0);
    virtual void OnAdEnded(bool /*success*/) {}
    virtual bool IsRequestTimeout() const = 0;
    bool answered() const { return answered_; }

private:
    // Clears the ad flag and resumes sound, once, however the panel goes.
    void Release();
    Engine::Tween hold_;
    bool answered_ = false;
    bool released_ = false;
};
