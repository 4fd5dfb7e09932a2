#pragma once
#include <string>

#include "engine/core/Object.h"
#include "screens/base/PanelBase.h"

namespace Engine {
class UIButton;
}

// The privacy screen of the menus ("privacy_policy"): in the consent region it shows the current
// consent and lets the player agree or withdraw; elsewhere it offers the privacy-policy link.
class PanelPrivacyPolicy : public PanelBase {
public:
    Engine::Ref<Engine::UIButton> btnClose;
    Engine::Ref<Engine::UIButton> btnAgree;
    Engine::Ref<Engine::UIButton> btnWithdraw;
    Engine::Ref<Engine::UIButton> btnPrivacyPolicy;
    Engine::Ref<Engine::UIButton> btnPrivacyPolicyMask;
    std::string l10nKeyPrivacyPolicy = "@g.privacypolicy.url";

    void OnAwake() override;
    void OnStart() override;
    void UpdateButtons();
    void OnClick_Close();
    void OnClick_Agree();
    void OnClick_Withdraw();
    void OnClick_PrivacyPolicy();

private:
    void Consent(bool consent);
};
