#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/analytics/AnalyticHelper.h"
#include "screens/base/PanelBase.h"

namespace Engine {
class GameObject;
class UIButton;
class UIProgressBar;
class UIToggle;
}  // namespace Engine

// What the option menu and the pause menu share: the sound, music and vibration toggles, the
// language cycle, the sensitivity slider, store, contact and privacy links, game-services sign-in
// and the developer controls. Every widget but btnClose may be absent from a template.
class VPanelOption : public PanelBase {
public:
    Engine::Ref<Engine::GameObject> TEST_widConsole;
    Engine::Ref<Engine::UIButton> TEST_btnResetData;
    Engine::Ref<Engine::UIButton> TEST_btnAddCoin;
    int TEST_addCoinAmount = 9999;
    Engine::Ref<Engine::UIButton> TEST_btnUnlockUnits;
    Engine::Ref<Engine::UIButton> TEST_btnAdTestSuite;
    Engine::Ref<Engine::UIButton> btnClose;
    Engine::Ref<Engine::UIToggle> btnSFX;
    Engine::Ref<Engine::UIToggle> btnBGM;
    Engine::Ref<Engine::UIToggle> btnVIBRATE;
    Engine::Ref<Engine::UIButton> btnLanguage;
    Engine::Ref<Engine::UIButton> btnRate;
    Engine::Ref<Engine::UIButton> btnCredits;
    Engine::Ref<Engine::UIButton> btnContact;
    std::string l10nKeyContact = "@g.contact.url";
    Engine::Ref<Engine::UIButton> btnMoreGames;
    std::string l10nKeyMoreGames = "@g.moregames.url";
    Engine::Ref<Engine::UIButton> btnPrivacyPolicy;
    Engine::Ref<Engine::UIButton> btnSocialLogOut;
    Engine::Ref<Engine::UIButton> btnSocialLogIn;
    Engine::Ref<Engine::UIButton> btnLeaderboard;
    Engine::Ref<Engine::UIButton> btnAchievement;
    Engine::Ref<Engine::UIProgressBar> barSwipeSensibility;
    std::vector<std::string> languages;
    int currentLanguageIndex = -1;

    void OnAwake() override;
    void OnStart() override;

    virtual void OnClick_Close();
    void OnClick_SFX();
    void OnClick_BGM();
    void OnClick_VIBRATE();
    void OnClick_Language();
    void OnClick_Rate();
    void OnClick_Credits();
    void OnClick_Contact();
    void OnClick_MoreGames();
    void OnClick_PrivacyPolicy();
    void OnClick_SocialLogOut();
    void OnClick_SocialLogIn();
    void OnClick_Leaderboard();
    void OnClick_Achievement();
    void OnChange_SwipeSensibility();
    void TEST_OnClick_ResetData();
    void TEST_OnClick_AddCoin();
    void TEST_OnClick_UnlockUnits();
    void TEST_OnClick_AdTestSuite();

    // Slider position of a stored swipe sensitivity: the mid value sits at 0.5, each half linear.
    static float SliderOfSwipe(float swipe);
    // Stores both sensitivities for a slider position.
    static void StoreSensibility(float v);

protected:
    // The shared buttons report under one event with the same names in both menus.
    void Report(AnalyticHelper::OptionActions action) const;
    void SetSwipeSensibility();
    void UpdateSocialButtons();

public:
    // The bound values the switches show (the template binds each switch to its key, so a
    // setting changed by another menu shows at once).
    static constexpr const char* kSfxKey = "SETTING_USE_SFX";
    static constexpr const char* kBgmKey = "SETTING_USE_BGM";
    static constexpr const char* kVibrateKey = "SETTING_USE_VIBRATE";

private:
    // What a switch shows after a tap; a direct call without the switch means a flip.
    static bool Shown(const Engine::Ref<Engine::UIToggle>& toggle, bool stored);
};
