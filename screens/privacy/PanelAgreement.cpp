/*
 * Asks for ad consent: both answer buttons lead to Answer, which reports the choice, stores it,
 * fetches ads and closes the panel, while the policy button only opens the link and leaves the
 * question open.
 */
#include "screens/privacy/PanelAgreement.h"

#include "engine/widgets/UIButton.h"
#include "game/analytics/AnalyticHelper.h"
#include "screens/options/MenuBind.h"
#include "screens/options/MenuLink.h"
#include "services/ads/AdControl.h"

using Agreement = AnalyticHelper::AgreementActions;

void PanelAgreement::OnStart() {
    MenuBind::Click(btnYes, this, "OnClick_Yes", &PanelAgreement::OnClick_Yes);
    MenuBind::Click(btnNo, this, "OnClick_No", &PanelAgreement::OnClick_No);
    MenuBind::Click(btnPrivacyPolicyMask, this, "OnClick_PrivacyPolicy", &PanelAgreement::OnClick_PrivacyPolicy);
}

void PanelAgreement::Answer(bool consent) {
    // A tap that arrives while the panel is being disposed must not report or store another
    // answer.
    if (willDispose()) return;
    AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::AGREEMENT_ACTION,
                                       consent ? Agreement::first_agree : Agreement::first_withdraw);
    auto* ads = Tavix::AdControl::instance();
    ads->SetGDPRConsent(consent);
    // Consent is set first, so that the fetch starts with the player's answer already in place.
    ads->FetchAll();
    Close();
}

void PanelAgreement::OnClick_Yes() { Answer(true); }

void PanelAgreement::OnClick_No() { Answer(false); }

void PanelAgreement::OnClick_PrivacyPolicy() {
    AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::AGREEMENT_ACTION, Agreement::option_privacypolicy);
    MenuLink::Open(l10nKeyPrivacyPolicy);
}
