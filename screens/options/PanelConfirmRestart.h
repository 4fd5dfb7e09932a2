#pragma once
#include "engine/core/Object.h"
#include "screens/base/PanelBase.h"

namespace Engine {
class UIButton;
}

// The yes/no question before a restart ("confirm_restart"): closes with true after yes, false
// after close or the back key.
class PanelConfirmRestart : public PanelBase {
public:
    Engine::Ref<Engine::UIButton> btnClose;
    Engine::Ref<Engine::UIButton> btnYes;
    bool canRestart = false;

    void OnAwake() override {}
    void OnStart() override;
    void OnBeforeClosing() override;
    void OnClick_Close();
    void OnClick_Yes();
};
