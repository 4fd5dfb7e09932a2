/*
 * Lays out the consent panel. MenuKit::Panel returns the component and fills root and w, the
 * header, message, policy link and answer buttons are placed under w, and the three clickable
 * parts are stored in the component's fields.
 */
#include "content/templates/MenuKit.h"
#include "content/templates/MenuTemplates.h"
#include "engine/core/Transform.h"
#include "engine/widgets/UIButton.h"
#include "screens/privacy/PanelAgreement.h"

using namespace Engine;

GameObject* MenuTemplates::BuildAgreement() {
    GameObject* root;
    Transform* w;
    // Has to run first: root and w hold no value until this call sets them.
    auto* p = MenuKit::Panel<PanelAgreement>("PanelAgreement", root, w, 820, 820, 0.75f);
    MenuKit::Header(w, "@consent.title", 820);
    MenuKit::Label(w, "Message", "@consent.message", 46, {0, 170, 0}, 4, MenuKit::kInk, 680);
    p->btnPrivacyPolicyMask = Ref<UIButton>(MenuKit::PolicyLink(w, 20));
    p->btnNo = Ref<UIButton>(MenuKit::Button(w, "BtnNo", "Menu_button_blue", "@consent.decline", 300, 120, {-160, -200, 0}, 4));
    p->btnYes = Ref<UIButton>(MenuKit::Button(w, "BtnYes", "Menu_button", "@consent.accept", 300, 120, {160, -200, 0}, 4));
    return root;
}
