#pragma once
#include "engine/core/Object.h"
#include "screens/base/PanelBase.h"

namespace Engine {
class UIButton;
}

// The notice shown when the app returns during a game ("resume"). It closes on its button, or,
// in a template without one, on the first tap anywhere; the back key closes it too.
class PanelResume : public PanelBase {
public:
    Engine::Ref<Engine::UIButton> btnClose;

    void OnStart() override;
    void GoBack() override;
    void OnClick_Close();
    void OnClick_Screen();
};
