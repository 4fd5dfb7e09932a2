/*
 * Builds the options panel and supplies the two blocks of controls it has in common with the pause
 * panel. AddSettings lays its rows downwards from a given y and returns the y from which the
 * caller goes on; AddSocial takes its own start and returns nothing. Both write the widgets they
 * create into the fields of the VPanelOption they are given, so a field stays unset when its block
 * or row is left out.
 */
#include "content/templates/MenuKit.h"
#include "content/templates/MenuTemplates.h"
#include "engine/core/Transform.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISlider.h"
#include "engine/widgets/UIToggle.h"
#include "screens/options/PanelOption.h"
#include "ui/binding/BindUIToggle.h"

using namespace Engine;

namespace {

// A switch that shows a stored setting and follows it while open, whichever menu changed it.
Ref<UIToggle> SettingToggle(Transform* w, const char* name, const char* text, float y, const char* dataKey) {
    // The binding and the caller refer to the same toggle, so a change made through the stored key
    // shows on the switch the panel holds.
    UIToggle* toggle = MenuKit::Toggle(w, name, text, {0, y, 0}, 4);
    auto* bind = toggle->gameObject()->AddComponent<Tavix::BindUIToggle>();
    bind->dataTypeKey = dataKey;
    bind->uiToggle = Ref<UIToggle>(toggle);
    return Ref<UIToggle>(toggle);
}

}  // namespace

// Rows hang at fixed distances below y. The language button is centred at y - 525 and is 110 high,
// so it ends at y - 580, and the returned y - 595 lies 15 units under it. A start of 560 returns
// -35. A row added here moves everything the callers place after it.
float MenuTemplates::AddSettings(VPanelOption* p, Transform* w, float y) {
    p->btnSFX = SettingToggle(w, "SFX", "@option.sound", y, VPanelOption::kSfxKey);
    p->btnBGM = SettingToggle(w, "BGM", "@option.music", y - 110, VPanelOption::kBgmKey);
    p->btnVIBRATE = SettingToggle(w, "Vibrate", "@option.vibration", y - 220, VPanelOption::kVibrateKey);
    MenuKit::Label(w, "SensitivityLabel", "@option.sensitivity", 42, {0, y - 325, 0}, 4, MenuKit::kInk, 640);
    p->barSwipeSensibility = Ref<UIProgressBar>(MenuKit::Slider(w, "Sensitivity", 560, {0, y - 405, 0}, 4));
    p->btnLanguage = Ref<UIButton>(
        MenuKit::Button(w, "BtnLanguage", "Menu_button_blue", "@option.language_now", 560, 110, {0, y - 525, 0}, 4));
    return y - 525 - 70;
}

// Sign-in and sign-out share one position, so a panel should show one of them at a time. Their row
// takes 120 units; without it the lower pair moves up to y itself and both sign fields stay unset.
void MenuTemplates::AddSocial(VPanelOption* p, Transform* w, float y, bool withSignIn) {
    if (withSignIn) {
        p->btnSocialLogIn =
            Ref<UIButton>(MenuKit::Button(w, "BtnLogIn", "Menu_button_blue", "@option.signin", 560, 100, {0, y, 0}, 4));
        p->btnSocialLogOut =
            Ref<UIButton>(MenuKit::Button(w, "BtnLogOut", "Menu_button_red", "@option.signout", 560, 100, {0, y, 0}, 4));
        y -= 120;
    }
    // Two buttons 320 wide at x -170 and 170 cover -330 to -10 and 10 to 330, which leaves a gap
    // of 20.
    p->btnLeaderboard = Ref<UIButton>(
        MenuKit::Button(w, "BtnLeaderboard", "Menu_button_blue", "@signin.leaderboard", 320, 100, {-170, y, 0}, 4));
    p->btnAchievement = Ref<UIButton>(
        MenuKit::Button(w, "BtnAchievement", "Menu_button_blue", "@option.achievements", 320, 100, {170, y, 0}, 4));
}

GameObject* MenuTemplates::BuildOption() {
    GameObject* root;
    Transform* w;
    auto* p = MenuKit::Panel<PanelOption>("PanelOption", root, w, 820, 1440);
    MenuKit::Header(w, "@option.title", 1440);
    p->btnClose = Ref<UIButton>(MenuKit::CloseButton(w, {370, 690, 0}, 6));
    float y = AddSettings(p, w, 560);
    p->btnPrivacyPolicy = Ref<UIButton>(
        MenuKit::Button(w, "BtnPrivacy", "Menu_button", "@option.privacy", 560, 100, {0, y - 50, 0}, 4));
    p->btnContact =
        Ref<UIButton>(MenuKit::Button(w, "BtnContact", "Menu_button", "@option.contact", 320, 100, {-170, y - 170, 0}, 4));
    p->btnMoreGames = Ref<UIButton>(
        MenuKit::Button(w, "BtnMoreGames", "Menu_button", "@option.moregames", 320, 100, {170, y - 170, 0}, 4));
    p->btnRate = Ref<UIButton>(MenuKit::Button(w, "BtnRate", "Menu_button", "@option.rate", 320, 100, {-170, y - 290, 0}, 4));
    p->btnCredits =
        Ref<UIButton>(MenuKit::Button(w, "BtnCredits", "Menu_button", "@option.credits", 320, 100, {170, y - 290, 0}, 4));
    // With y at -35 the sign-in row lands at -445 and the leaderboard row at -565. The console
    // below sits at -675 and its 80 high buttons end at -715, just inside the window's lower edge
    // at -720, so another row needs a taller window.
    AddSocial(p, w, y - 410, true);

    // Developer controls: shown only while the debug controls are on.
    GameObject* console = GameObject::Create("TEST_Console", w);
    console->transform()->localPosition({0, y - 640, 0});
    p->TEST_widConsole = Ref<GameObject>(console);
    Transform* c = console->transform();
    p->TEST_btnResetData = Ref<UIButton>(MenuKit::Button(c, "Reset", "Menu_button_red", "@debug.reset", 180, 80, {-285, 0, 0}, 4));
    p->TEST_btnAddCoin = Ref<UIButton>(MenuKit::Button(c, "Coins", "Menu_button_red", "@debug.coins", 180, 80, {-95, 0, 0}, 4));
    p->TEST_btnUnlockUnits =
        Ref<UIButton>(MenuKit::Button(c, "Unlock", "Menu_button_red", "@debug.unlock", 180, 80, {95, 0, 0}, 4));
    p->TEST_btnAdTestSuite =
        Ref<UIButton>(MenuKit::Button(c, "AdTest", "Menu_button_red", "@debug.adtest", 180, 80, {285, 0, 0}, 4));
    console->SetActive(false);
    return root;
}
