#pragma once
#include <string>

#include "engine/core/Object.h"
#include "screens/base/PanelBase.h"

namespace Engine {
class UIButton;
}

// The first-game question about personalised ads in the consent region ("agreement"). The back
// key does nothing: the player answers.
class PanelAgreement : public PanelBase {
public:
    Engine::Ref<Engine::UIButton> btnYes;
    Engine::Ref<Engine::UIButton> btnNo;
    Engine::Ref<Engine::UIButton> btnPrivacyPolicyMask;
    std::string l10nKeyPrivacyPolicy = "@g.privacypolicy.url";

    void GoBack() override {}
    void OnStart() override;
    void OnClick_Yes();
    void OnClick_No();
    void OnClick_PrivacyPolicy();

private:
    void Answer(bool consent);
};
