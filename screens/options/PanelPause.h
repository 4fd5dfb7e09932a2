#pragma once
#include "screens/options/VPanelOption.h"

// The pause menu ("pause") over a running game: the option settings plus resume, option and
// restart. It always closes with the result false, and play resumes once it has closed.
class PanelPause : public VPanelOption {
public:
    Engine::Ref<Engine::UIButton> btnOption;
    Engine::Ref<Engine::UIButton> btnResume;
    Engine::Ref<Engine::UIButton> btnRestart;
    bool canRestart = false;

    void OnStart() override;
    void OnBeforeClosing() override;
    void OnAfterClosing() override;

    void OnClick_Close() override;
    void OnClick_Resume();
    void OnClick_Option();
    void OnClick_Restart();
    void OnClose_PanelConfirmRestart(bool restart);
};
