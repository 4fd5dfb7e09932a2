/*
 * Lets the player change the ad consent at any time from a panel that stays open. Consent stores
 * the new choice, fetches ads again and calls UpdateButtons, which swaps the agree and withdraw
 * buttons to match the stored state.
 */
#include "screens/privacy/PanelPrivacyPolicy.h"

#include "engine/widgets/UIButton.h"
#include "game/analytics/AnalyticHelper.h"
#include "runtime/device/DeviceUtil.h"
#include "screens/options/MenuBind.h"
#include "screens/options/MenuLink.h"
#include "services/ads/AdControl.h"

using Agreement = AnalyticHelper::AgreementActions;

void PanelPrivacyPolicy::OnAwake() { UpdateButtons(); }

// Shows one of three buttons: agree in the region without consent, withdraw in the region with it,
// and the policy button outside the region, whatever the consent. The state is read afresh on each
// call, so it must run again after a change.
void PanelPrivacyPolicy::UpdateButtons() {
    bool region = Tavix::DeviceUtil::IsGDPRCountry();
    bool consent = Tavix::AdControl::instance()->GetGDPRConsent();
    MenuBind::SetShown(btnAgree, region && !consent);
    MenuBind::SetShown(btnWithdraw, region && consent);
    MenuBind::SetShown(btnPrivacyPolicy, !region);
}

void PanelPrivacyPolicy::OnStart() {
    using P = PanelPrivacyPolicy;
    MenuBind::Click(btnClose, this, "OnClick_Close", &P::OnClick_Close);
    MenuBind::Click(btnAgree, this, "OnClick_Agree", &P::OnClick_Agree);
    MenuBind::Click(btnWithdraw, this, "OnClick_Withdraw", &P::OnClick_Withdraw);
    MenuBind::Click(btnPrivacyPolicy, this, "OnClick_PrivacyPolicy", &P::OnClick_PrivacyPolicy);
    MenuBind::Click(btnPrivacyPolicyMask, this, "OnClick_PrivacyPolicy", &P::OnClick_PrivacyPolicy);
}

void PanelPrivacyPolicy::OnClick_Close() { Close(); }

void PanelPrivacyPolicy::Consent(bool consent) {
    AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::AGREEMENT_ACTION,
                                       consent ? Agreement::option_agree : Agreement::option_withdraw);
    auto* ads = Tavix::AdControl::instance();
    ads->SetGDPRConsent(consent);
    // Follows the consent change, so that the new fetch comes after the new choice is stored.
    ads->FetchAll();
    UpdateButtons();
}

void PanelPrivacyPolicy::OnClick_Agree() { Consent(true); }

void PanelPrivacyPolicy::OnClick_Withdraw() { Consent(false); }

void PanelPrivacyPolicy::OnClick_PrivacyPolicy() {
    AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::AGREEMENT_ACTION, Agreement::option_privacypolicy);
    MenuLink::Open(l10nKeyPrivacyPolicy);
}
