/*
 * Lays out the yes/no question shown before a restart, in the same way as the other menu panels:
 * the kit creates root and w, and the component receives the two buttons.
 */
#include "content/templates/MenuKit.h"
#include "content/templates/MenuTemplates.h"
#include "engine/core/Transform.h"
#include "engine/widgets/UIButton.h"
#include "screens/options/PanelConfirmRestart.h"

using namespace Engine;

GameObject* MenuTemplates::BuildConfirmRestart() {
    GameObject* root;
    Transform* w;
    auto* p = MenuKit::Panel<PanelConfirmRestart>("PanelConfirmRestart", root, w, 760, 560, 0.4f);
    MenuKit::Header(w, "@pause.restart", 560);
    MenuKit::Label(w, "Message", "@pause.restart_confirm", 46, {0, 60, 0}, 4, MenuKit::kInk, 640);
    // The "no" button is stored as btnClose, so declining and closing the panel are the same
    // action.
    p->btnClose = Ref<UIButton>(MenuKit::Button(w, "BtnNo", "Menu_button_blue", "@ui.no", 280, 110, {-160, -160, 0}, 4));
    p->btnYes = Ref<UIButton>(MenuKit::Button(w, "BtnYes", "Menu_button_red", "@ui.yes", 280, 110, {160, -160, 0}, 4));
    return root;
}
