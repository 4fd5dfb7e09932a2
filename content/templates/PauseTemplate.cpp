/*
 * Builds the pause panel from the settings and social blocks of the options panel, then adds its
 * own resume, restart and options buttons below them.
 */
#include "content/templates/MenuKit.h"
#include "content/templates/MenuTemplates.h"
#include "engine/core/Transform.h"
#include "engine/widgets/UIButton.h"
#include "screens/options/PanelPause.h"

using namespace Engine;

GameObject* MenuTemplates::BuildPause() {
    GameObject* root;
    Transform* w;
    auto* p = MenuKit::Panel<PanelPause>("PanelPause", root, w, 820, 1200);
    MenuKit::Header(w, "@pause.title", 1200);
    p->btnClose = Ref<UIButton>(MenuKit::CloseButton(w, {370, 570, 0}, 6));
    // Starting at 450 the settings return -145. The social pair then sits at -195, resume at -345
    // and the last row at -495, ending at -545 inside the window's lower edge at -600.
    float y = AddSettings(p, w, 450);
    AddSocial(p, w, y - 50, false);
    p->btnResume =
        Ref<UIButton>(MenuKit::Button(w, "BtnResume", "Menu_button", "@pause.resume", 620, 140, {0, y - 200, 0}, 4));
    p->btnRestart = Ref<UIButton>(
        MenuKit::Button(w, "BtnRestart", "Menu_button_red", "@pause.restart", 320, 100, {-170, y - 350, 0}, 4));
    p->btnOption =
        Ref<UIButton>(MenuKit::Button(w, "BtnOption", "Menu_button_blue", "@option.title", 320, 100, {170, y - 350, 0}, 4));
    return root;
}
