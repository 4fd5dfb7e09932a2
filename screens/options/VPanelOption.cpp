/*
 * Drives the option menu: switches, language, links, social sign-in and the sensitivity slider.
 * OnAwake fills the widgets from stored state and OnStart binds the regular handlers afterwards,
 * so filling them in writes nothing back. From then on the switches and the slider write to
 * GameData, while other buttons open panels or call services. Answers from the social service can
 * arrive after the menu has gone, so those callbacks hold handles that they test before use.
 */
#include "screens/options/VPanelOption.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/storage/PrefStore.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UIProgressBar.h"
#include "engine/widgets/UIToggle.h"
#include "game/data/GameData.h"
#include "game/settings/Constants.h"
#include "game/settings/GameSettings.h"
#include "runtime/device/DeviceUtil.h"
#include "runtime/device/VibrationControl.h"
#include "runtime/storage/EncryptedPlayerPrefs.h"
#include "screens/options/MenuBind.h"
#include "screens/options/MenuLink.h"
#include "screens/social/SocialHelper.h"
#include "services/ads/AdControl.h"
#include "services/social/SocialControl.h"
#include "ui/localisation/LanguageSettings.h"
#include "ui/navigation/UINavigationController.h"

using Engine::Ref;

namespace {

// Reads a setting through the data provider registered under the key. A missing provider or a
// value that is not a bool gives the fallback, so a switch still gets a starting state.
bool BoundBool(const char* key, bool fallback) {
    auto provider = GameData::instance()->GetData(key);
    if (!provider) return fallback;
    Tavix::DataValue v = provider->Value();
    const bool* b = v.get_if<bool>();
    return b ? *b : fallback;
}

// Sets a toggle's starting state and value before any handler is bound, so nothing is flipped.
void Preset(const Ref<Engine::UIToggle>& toggle, bool on) {
    if (auto* t = toggle.get()) {
        t->startsActive = on;
        t->Set(on, false);
    }
}

}  // namespace

void VPanelOption::OnAwake() {
    GameData* data = GameData::instance();
    Preset(btnSFX, BoundBool(kSfxKey, data->useSFX()));
    Preset(btnBGM, BoundBool(kBgmKey, data->useBGM()));
    Preset(btnVIBRATE, BoundBool(kVibrateKey, data->useVibrate()));

    auto* settings = Tavix::LanguageSettings::instance();
    languages = settings->GetLanguageCodes();
    auto it = std::find(languages.begin(), languages.end(), settings->GetLanguageCode());
    // A current code that is not in the list gives -1, which makes the first tap on the language
    // button pick entry 0.
    currentLanguageIndex = it == languages.end() ? -1 : static_cast<int>(it - languages.begin());

    UpdateSocialButtons();
    // The stored sensitivity shows from the first frame the menu is drawn (it opens zooming in
    // before it starts); OnStart sets it again as it binds the change handler.
    SetSwipeSensibility();

    bool debug = GameSettings::instance()->useDebugControls();
    if (auto* console = TEST_widConsole.get()) console->SetActive(debug);
    // The test buttons get their handlers only with debug controls on; otherwise the console is
    // hidden and they stay unbound.
    if (debug) {
        MenuBind::Click(TEST_btnResetData, this, "TEST_OnClick_ResetData", &VPanelOption::TEST_OnClick_ResetData);
        MenuBind::Click(TEST_btnAddCoin, this, "TEST_OnClick_AddCoin", &VPanelOption::TEST_OnClick_AddCoin);
        MenuBind::Click(TEST_btnUnlockUnits, this, "TEST_OnClick_UnlockUnits", &VPanelOption::TEST_OnClick_UnlockUnits);
        MenuBind::Click(TEST_btnAdTestSuite, this, "TEST_OnClick_AdTestSuite", &VPanelOption::TEST_OnClick_AdTestSuite);
    }
}

void VPanelOption::OnStart() {
    using P = VPanelOption;
    // The member pointers name this class, but a virtual method still runs the subclass's
    // override, so a derived menu that redefines OnClick_Close needs no binding of its own.
    MenuBind::Click(btnClose, this, "OnClick_Close", &P::OnClick_Close);
    MenuBind::Change(btnSFX, this, "OnClick_SFX", &P::OnClick_SFX);
    MenuBind::Change(btnBGM, this, "OnClick_BGM", &P::OnClick_BGM);
    MenuBind::Change(btnVIBRATE, this, "OnClick_VIBRATE", &P::OnClick_VIBRATE);
    MenuBind::Click(btnLanguage, this, "OnClick_Language", &P::OnClick_Language);
    MenuBind::Click(btnRate, this, "OnClick_Rate", &P::OnClick_Rate);
    MenuBind::Click(btnCredits, this, "OnClick_Credits", &P::OnClick_Credits);
    MenuBind::Click(btnContact, this, "OnClick_Contact", &P::OnClick_Contact);
    MenuBind::Click(btnMoreGames, this, "OnClick_MoreGames", &P::OnClick_MoreGames);
    MenuBind::Click(btnPrivacyPolicy, this, "OnClick_PrivacyPolicy", &P::OnClick_PrivacyPolicy);
    MenuBind::Click(btnSocialLogOut, this, "OnClick_SocialLogOut", &P::OnClick_SocialLogOut);
    MenuBind::Click(btnSocialLogIn, this, "OnClick_SocialLogIn", &P::OnClick_SocialLogIn);
    MenuBind::Click(btnLeaderboard, this, "OnClick_Leaderboard", &P::OnClick_Leaderboard);
    MenuBind::Click(btnAchievement, this, "OnClick_Achievement", &P::OnClick_Achievement);
    if (barSwipeSensibility) {
        // Set before the change handler is bound, so showing the stored value does not run
        // StoreSensibility. A stored value outside the configured range is drawn at the slider's
        // end but not rewritten until the slider changes.
        SetSwipeSensibility();
        MenuBind::Change(barSwipeSensibility, this, "OnChange_SwipeSensibility", &P::OnChange_SwipeSensibility);
    }
}

void VPanelOption::Report(AnalyticHelper::OptionActions action) const {
    AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::OPTION_ACTION, action);
}

void VPanelOption::OnClick_Close() { Close(); }

// A tap stores what the switch now shows; should the two ever disagree, the switch wins rather
// than the store flipping to the value the switch had before the tap.
void VPanelOption::OnClick_SFX() {
    GameData* data = GameData::instance();
    // Comparing first makes a repeated notification harmless: if switch and store already agree,
    // nothing is toggled.
    if (Shown(btnSFX, data->useSFX()) != data->useSFX()) data->ToggleSFX();
}

void VPanelOption::OnClick_BGM() {
    GameData* data = GameData::instance();
    if (Shown(btnBGM, data->useBGM()) != data->useBGM()) data->ToggleBGM();
}

void VPanelOption::OnClick_VIBRATE() {
    GameData* data = GameData::instance();
    bool was = data->useVibrate();
    if (Shown(btnVIBRATE, was) == was) return;
    data->ToggleVIBRATE();
    // Read again after the toggle, so the sample vibration comes when the setting has been turned
    // on and not when it has been turned off.
    if (data->useVibrate()) Tavix::VibrationControl::Vibrate(Tavix::VibrationStyle::SUCCESS);
}

bool VPanelOption::Shown(const Ref<Engine::UIToggle>& toggle, bool stored) {
    // Called from the toggle's change list, so a missing toggle means a direct call: flip.
    auto* t = toggle.get();
    return t ? t->value() : !stored;
}

void VPanelOption::OnClick_Language() {
    Report(AnalyticHelper::OptionActions::language);
    // A pack without languages has nothing to cycle through.
    if (languages.empty()) return;
    // Steps to the next language and wraps at the end. With three languages, index 1 goes to 2, 2
    // goes back to 0, and the -1 of an unknown current language goes to 0.
    currentLanguageIndex = currentLanguageIndex + 1 >= static_cast<int>(languages.size()) ? 0 : currentLanguageIndex + 1;
    Tavix::LanguageSettings::instance()->SetLanguageCode(languages[static_cast<size_t>(currentLanguageIndex)]);
}

void VPanelOption::OnClick_Rate() {
    Report(AnalyticHelper::OptionActions::rate);
    Tavix::DeviceUtil::OpenMarket();
}

void VPanelOption::OnClick_Credits() {
    Report(AnalyticHelper::OptionActions::credit);
    Close(true);
}

void VPanelOption::OnClick_Contact() {
    Report(AnalyticHelper::OptionActions::contact);
    // The result is not used: a text that is refused leaves the menu as it was, with only a
    // warning in the log.
    MenuLink::Open(l10nKeyContact);
}

void VPanelOption::OnClick_MoreGames() {
    Report(AnalyticHelper::OptionActions::moregames);
    MenuLink::Open(l10nKeyMoreGames);
}

void VPanelOption::OnClick_PrivacyPolicy() {
    Report(AnalyticHelper::OptionActions::policy);
    // Unlike contact and more games, this opens a panel inside the game and does not go through
    // MenuLink.
    if (auto* nav = navigationController.get()) nav->PushPanel("privacy_policy");
}

// Shows exactly one of the two buttons when both exist. It asks the service for its present state,
// so the login and logout callbacks can ignore the result they are given.
void VPanelOption::UpdateSocialButtons() {
    bool signedIn = Tavix::SocialControl::instance()->canUse();
    MenuBind::SetShown(btnSocialLogOut, signedIn);
    MenuBind::SetShown(btnSocialLogIn, !signedIn);
}

void VPanelOption::OnClick_SocialLogOut() {
    Report(AnalyticHelper::OptionActions::logout);
    Ref<VPanelOption> self(this);
    Tavix::SocialControl::instance()->Logout([self](bool) {
        if (auto* p = self.get()) p->UpdateSocialButtons();
    });
}

void VPanelOption::OnClick_SocialLogIn() {
    Report(AnalyticHelper::OptionActions::login);
    // The waiting panel is tied to the navigator and not to this menu, so it is still popped if
    // the menu has been destroyed before the answer comes. The backdrop is copied for the same
    // reason.
    Ref<Tavix::UINavigationController> nav(navigationController.get());
    auto backdrop = config.backdropType;
    auto* social = Tavix::SocialControl::instance();
    social->RegistLoginHandle([nav, backdrop] {
        if (auto* n = nav.get()) n->PushPanel("social_login", backdrop);
    },
                              [nav](bool success) {
                                  if (auto* n = nav.get()) n->PopPanel();
                                  if (success) AnalyticHelper::ReportLogin();
                              });
    Ref<VPanelOption> self(this);
    // The menus wait for the platform's answer: no time-out here.
    social->Login(
        [self](bool) {
            if (auto* p = self.get()) p->UpdateSocialButtons();
        },
        true);
}

void VPanelOption::OnClick_Leaderboard() {
    Report(AnalyticHelper::OptionActions::rank);
    SocialHelper::OpenLeaderboard(navigationController.get());
}

void VPanelOption::OnClick_Achievement() {
    Report(AnalyticHelper::OptionActions::achievement);
    SocialHelper::OpenAchievement(navigationController.get());
}

float VPanelOption::SliderOfSwipe(float s) {
    const GameSettings& g = *GameSettings::instance();
    float min = g.swipeSensibilityMin(), mid = g.swipeSensibilityMid(), max = g.swipeSensibilityMax();
    float v = 0.5f;
    // A degenerate half (equal ends) stays at the middle rather than dividing by zero.
    if (s < mid && mid != min) v = (s - min) / (mid - min) * 0.5f;
    else if (s > mid && max != mid) v = (s - mid) / (max - mid) * 0.5f + 0.5f;
    // Values below min or above max would otherwise leave the slider's range.
    return std::clamp(v, 0.0f, 1.0f);
}

void VPanelOption::SetSwipeSensibility() {
    if (auto* bar = barSwipeSensibility.get()) bar->value(SliderOfSwipe(GameData::instance()->GetSwipeSensibility(0.0f)));
}

// The inverse of SliderOfSwipe, so the two formulas must change together. One slider position sets
// both the swipe and the drop sensitivity, each within its own range. With swipe min 1, mid 2 and
// max 4, position 0.25 gives 0.25 * 1 * 2 + 1 = 1.5, and 0.75 gives 0.25 * 2 * 2 + 2 = 3.
void VPanelOption::StoreSensibility(float v) {
    const GameSettings& g = *GameSettings::instance();
    GameData* data = GameData::instance();
    // These starting values are what gets stored when the slider stands exactly at 0.5, which
    // neither branch handles.
    float swipe = g.swipeSensibilityMid(), drop = g.dropSensibilityMid();
    if (v < 0.5f) {
        swipe = v * (g.swipeSensibilityMid() - g.swipeSensibilityMin()) * 2 + g.swipeSensibilityMin();
        drop = v * (g.dropSensibilityMid() - g.dropSensibilityMin()) * 2 + g.dropSensibilityMin();
    } else if (v > 0.5f) {
        swipe = (v - 0.5f) * (g.swipeSensibilityMax() - g.swipeSensibilityMid()) * 2 + g.swipeSensibilityMid();
        drop = (v - 0.5f) * (g.dropSensibilityMax() - g.dropSensibilityMid()) * 2 + g.dropSensibilityMid();
    }
    data->SetSwipeSensibility(swipe);
    data->SetDropSensibility(drop);
}

void VPanelOption::OnChange_SwipeSensibility() {
    // Stores on every change notification, so there is no separate save step when the menu closes.
    if (auto* bar = barSwipeSensibility.get()) StoreSensibility(bar->value());
}

void VPanelOption::TEST_OnClick_ResetData() {
    // Deletes every saved preference (values and check values alike) and makes a new per-install
    // id at once; a second raw delete-all would throw that id away again.
    Tavix::EncryptedPlayerPrefs::DeleteAll();
}

void VPanelOption::TEST_OnClick_AddCoin() {
    GameData::instance()->IncrItem(ProductItemType::coin, TEST_addCoinAmount, false);
}

void VPanelOption::TEST_OnClick_UnlockUnits() {
    GameData* data = GameData::instance();
    // Chefs already unlocked are skipped, so a repeated tap does not add them again, whereas the
    // two items below are increased by 999 on each tap.
    for (int id : Constants::CHEF_IDS)
        if (!data->IsUnlockedChef(id)) data->AddChef(id);
    data->IncrItem(ProductItemType::bomb, 999, false);
    data->IncrItem(ProductItemType::levelUp, 999, false);
}

void VPanelOption::TEST_OnClick_AdTestSuite() { Tavix::AdControl::instance()->OpenTestSuite(); }
