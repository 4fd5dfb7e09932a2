/*
 * Builds the privacy panel: a title, a message, a policy link and three large buttons. Agree,
 * withdraw and policy share one place and size, so they are alternatives: with more than one
 * shown, they would cover one another.
 */
#include "content/templates/MenuKit.h"
#include "content/templates/MenuTemplates.h"
#include "engine/core/Transform.h"
#include "engine/widgets/UIButton.h"
#include "screens/privacy/PanelPrivacyPolicy.h"

using namespace Engine;

GameObject* MenuTemplates::BuildPrivacyPolicy() {
    GameObject* root;
    Transform* w;
    // Panel fills in root and w by reference; both are uninitialised until this call, so it has to
    // come first.
    auto* p = MenuKit::Panel<PanelPrivacyPolicy>("PanelPrivacyPolicy", root, w, 820, 820);
    MenuKit::Header(w, "@privacy.title", 820);
    p->btnClose = Ref<UIButton>(MenuKit::CloseButton(w, {370, 380, 0}, 6));
    MenuKit::Label(w, "Message", "@privacy.message", 44, {0, 170, 0}, 4, MenuKit::kInk, 680);
    // The policy text is a link; the message above is a second way to open it.
    p->btnPrivacyPolicyMask = Ref<UIButton>(MenuKit::PolicyLink(w, 30));
    p->btnAgree = Ref<UIButton>(MenuKit::Button(w, "BtnAgree", "Menu_button", "@privacy.agree", 560, 120, {0, -180, 0}, 4));
    p->btnWithdraw =
        Ref<UIButton>(MenuKit::Button(w, "BtnWithdraw", "Menu_button_red", "@privacy.withdraw", 560, 120, {0, -180, 0}, 4));
    p->btnPrivacyPolicy =
        Ref<UIButton>(MenuKit::Button(w, "BtnPolicy", "Menu_button_blue", "@option.privacy", 560, 120, {0, -180, 0}, 4));
    return root;
}
