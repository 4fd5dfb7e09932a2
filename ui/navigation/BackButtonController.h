#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/navigation/IBackButtonTarget.h"

namespace Tavix {

// Once per frame: when the back key went down in this frame and the target can go back, the
// target goes back.
class BackButtonController : public Engine::Component {
public:
    IBackButtonTarget* backButtonTarget = nullptr;

    // The target; when it is a scene component it is held weakly and ignored once destroyed.
    void Init(IBackButtonTarget* target);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Engine::Ref<Engine::Object> targetObject_;
    bool targetIsObject_ = false;
    bool pressed_ = false;
    int listenerId_ = 0;
};

}  // namespace Tavix
