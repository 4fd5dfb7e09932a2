/*
 * Checks the pause and option menus against the state they control: the game settings, the audio
 * categories, haptics, the language, the saved game and the links that may be opened. Most tests
 * open a panel through the fixture, tap its controls, then read the result from the data store,
 * the preference store or the panel stack. Button reports are drained from the analytics lines, so
 * a test empties them first when only later taps should count. Panels are popped and a frame is
 * run between rounds, so that each round starts with a newly opened menu.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SettingsReader.h"
#include "engine/storage/PrefStore.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UIProgressBar.h"
#include "engine/widgets/UIToggle.h"
#include "game/settings/Constants.h"
#include "game/settings/GameSettings.h"
#include "screens/options/MenuLink.h"
#include "screens/options/PanelConfirmRestart.h"
#include "screens/options/PanelOption.h"
#include "screens/options/PanelPause.h"
#include "screens/options/PanelResume.h"
#include "services/social/SocialControl.h"
#include "ui/localisation/UILocalize2.h"
#include "ui/sound/SoundUtil.h"

namespace {

using Engine::Ref;

class OptionMenu : public MenuWorld {
protected:
    // The settings and the social control are singletons that outlive the fixture, so changes to
    // them would leak into the next test. They are put back before the base class takes the world
    // down.
    void TearDown() override {
        SetDebugControls(false);
        auto* social = Tavix::SocialControl::instance();
        social->isInitialized = false;
        social->isLoggedIn = false;
        MenuWorld::TearDown();
    }
    // Goes through the settings reader, with a small JSON object holding just this one field,
    // instead of setting a member directly.
    static void SetDebugControls(bool on) {
        auto v = Engine::SettingsReader::Parse(std::string("{\"_useDebugControls\": ") + (on ? "true" : "false") + "}");
        GameSettings::instance()->Apply(*v);
    }
    // The label of the panel that shows the pack text of key.
    static Engine::UILabel* LabelOf(Tavix::UIPanelController* panel, const std::string& key) {
        // Searches by localisation key and not by the visible text, because the text changes with
        // the language. Gives null when no label carries the key, so callers check the result
        // first.
        for (auto* l : panel->gameObject()->GetComponentsInChildren<Engine::UILabel>(true))
            if (auto* loc = l->gameObject()->GetComponent<Tavix::UILocalize2>(); loc && loc->key == key) return l;
        return nullptr;
    }
};

// One row per switch. The toggle is a pointer to a member of the shared base panel, so the same
// row works on both the pause menu and the option menu.
struct SwitchCase {
    const char* name;
    Ref<Engine::UIToggle> VPanelOption::*toggle;
    bool (GameData::*get)() const;
    // The name under which the data store publishes changes; storeKey below is the name the value
    // is saved under in the preference store.
    const char* bindKey;
    const char* storeKey;
};

const SwitchCase kSwitches[] = {
    {"sound", &VPanelOption::btnSFX, &GameData::useSFX, "SETTING_USE_SFX", GameData::KEY_USE_SFX},
    {"music", &VPanelOption::btnBGM, &GameData::useBGM, "SETTING_USE_BGM", GameData::KEY_USE_BGM},
    {"vibration", &VPanelOption::btnVIBRATE, &GameData::useVibrate, "SETTING_USE_VIBRATE", GameData::KEY_USE_VIBRATE},
};

TEST_F(OptionMenu, EachSwitchShowsTheSettingFlipsItOncePerTapAndHoldsAfterARestart) {
    GameData* data = GameData::instance();
    for (const auto& c : kSwitches) {
        SCOPED_TRACE(c.name);
        // Expectations are relative to the value found here, so the test holds whether a setting
        // starts on or off.
        bool before = (data->*c.get)();
        auto* pause = Open<PanelPause>("pause");
        Engine::UIToggle* t = (pause->*c.toggle).get();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->value(), before);
        // Setting the toggle to its first position must not count as a tap, or opening the menu
        // would flip the setting.
        EXPECT_EQ((data->*c.get)(), before) << "opening the menu changed the setting";

        std::vector<bool> published;
        auto provider = data->GetData(c.bindKey);
        Tavix::ValueChangedDelegate listen(&published, [&published](const Tavix::DataValue& now, const Tavix::DataValue&) {
            published.push_back(*now.get_if<bool>());
        });
        provider->AddOnValueChanged(listen);
        t->OnClick();
        // The listener holds a reference to published, which ends with this round, so it has to be
        // removed before then.
        provider->RemoveOnValueChanged(listen);
        EXPECT_EQ((data->*c.get)(), !before);
        // Comparing the whole list also catches a second notification: one tap must publish
        // exactly one value.
        EXPECT_EQ(published, std::vector<bool>{!before});
        // The next start reads the new value from the store.
        EXPECT_EQ((GameData::LoadDetached().get()->*c.get)(), !before);
        EXPECT_TRUE(Engine::PrefStore::Current().HasKey(c.storeKey));
        nav->PopPanel();
        Frame();
    }
}

TEST_F(OptionMenu, PauseSwitchesFollowAChangeMadeInTheOptionMenuOverThem) {
    GameData* data = GameData::instance();
    auto* pause = Open<PanelPause>("pause");
    for (const auto& c : kSwitches) {
        SCOPED_TRACE(c.name);
        bool before = (data->*c.get)();
        // The pause menu stays open beneath this panel for the whole loop, so its switches have to
        // pick up a change made elsewhere.
        auto* option = Open<PanelOption>("option");
        (option->*c.toggle)->OnClick();
        ASSERT_EQ((data->*c.get)(), !before);
        nav->PopPanel();
        Run(0.5f);
        Engine::UIToggle* t = (pause->*c.toggle).get();
        EXPECT_EQ(t->value(), !before) << "the pause switch kept the state it woke with";
        // A tap stores the opposite of what the switch shows.
        t->OnClick();
        // If the pause switch had gone stale, this tap would store the value that is already there
        // and the setting would not return to its first state.
        EXPECT_EQ(t->value(), before);
        EXPECT_EQ((data->*c.get)(), before);
    }
}

TEST_F(OptionMenu, SoundAndMusicOffSilenceTheirCategoriesAndVibrationOnVibratesOnce) {
    GameData* data = GameData::instance();
    auto* option = Open<PanelOption>("option");
    auto& audio = Engine::AudioSystem::Get();
    // The volumes the player's mixer settings give; the data store takes them as the "on" level.
    if (!audio.HasCategory("SFX")) audio.AddCategory("SFX", 0.8f);
    if (!audio.HasCategory("BGM")) audio.AddCategory("BGM", 0.6f);
    // Volumes are set even when the categories already existed, so the starting levels are 0.8 and
    // 0.6 whatever ran before.
    audio.CategoryVolume("SFX", 0.8f);
    audio.CategoryVolume("BGM", 0.6f);
    data->sfxVolume = data->bgmVolume = -1.0f;
    // A tap always flips a switch, so it is tapped only when it shows the wrong state. That brings
    // it to a known position from either start.
    auto ensure = [&](Ref<Engine::UIToggle>& t, bool on) {
        if (t->value() != on) t->OnClick();
    };
    ensure(option->btnSFX, true);
    ensure(option->btnBGM, true);
    // Read once both switches are on. These are the levels that must come back exactly after the
    // switches go off and on again.
    float sfx = audio.CategoryVolume("SFX"), bgm = audio.CategoryVolume("BGM");
    // Guards the checks below: with a level of 0 to begin with, silencing would prove nothing.
    ASSERT_GT(sfx, 0.0f);
    option->btnSFX->OnClick();
    option->btnBGM->OnClick();
    EXPECT_FALSE(Tavix::SoundUtil::useSFX);
    EXPECT_FALSE(Tavix::SoundUtil::useBGM);
    EXPECT_EQ(audio.CategoryVolume("SFX"), 0.0f);
    EXPECT_EQ(audio.CategoryVolume("BGM"), 0.0f);
    option->btnSFX->OnClick();
    option->btnBGM->OnClick();
    EXPECT_EQ(audio.CategoryVolume("SFX"), sfx);
    EXPECT_EQ(audio.CategoryVolume("BGM"), bgm);

    ensure(option->btnVIBRATE, false);
    // Bringing the switch to off may itself have recorded calls, so they are dropped and only the
    // taps below are counted.
    haptics->calls.clear();
    option->btnVIBRATE->OnClick();
    EXPECT_TRUE(data->useVibrate());
    ASSERT_EQ(haptics->calls.size(), 1u);
    EXPECT_EQ(haptics->calls[0].pattern, Engine::HapticPattern::Success);
    option->btnVIBRATE->OnClick();
    // The count is still 1, so only switching on gives feedback.
    EXPECT_EQ(haptics->calls.size(), 1u) << "switching vibration off vibrated";
}

TEST_F(OptionMenu, LanguageButtonCyclesThePackAndRelabelsTheOpenPanel) {
    auto* settings = Tavix::LanguageSettings::instance();
    // The order matters, since the cases below rely on these positions.
    ASSERT_EQ(settings->GetLanguageCodes(), (std::vector<std::string>{"en", "de", "es"}));
    struct Case {
        const char* current;
        int index;
        const char* next;
    };
    // A tap moves one place on and wraps round: from en at 0 to de, from es at 2 back to en. A
    // code that is not in the pack has index -1, so the next place is 0, which is again en.
    for (Case c : {Case{"en", 0, "de"}, Case{"es", 2, "en"}, Case{"xx", -1, "en"}}) {
        SCOPED_TRACE(c.current);
        // Set before the menu opens, because the index is checked straight after opening, before
        // any tap.
        settings->SetLanguageCode(c.current);
        auto* pause = Open<PanelPause>("pause");
        EXPECT_EQ(pause->currentLanguageIndex, c.index);
        Click(pause->btnLanguage);
        EXPECT_EQ(settings->GetLanguageCode(), c.next);
        EXPECT_EQ(Engine::PrefStore::Current().GetString(Tavix::LanguageSettings::PF_KEY_LANGUAGE), c.next);
        nav->PopPanel();
        Frame();
    }

    settings->SetLanguageCode("en");
    auto* pause = Open<PanelPause>("pause");
    // Throws away the reports of the taps made in the loop, so that the list compared below holds
    // just the three that follow.
    Buttons();
    Engine::UILabel* title = LabelOf(pause, "@pause.title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "Paused");
    Click(pause->btnLanguage);
    // The same label object is read again without reopening the panel, so the change of language
    // has to reach labels already on screen.
    EXPECT_EQ(title->text(), "Pause");
    Click(pause->btnLanguage);
    // Two more taps go through es and back to en, completing the cycle of three.
    Click(pause->btnLanguage);
    EXPECT_EQ(title->text(), "Paused");
    EXPECT_EQ(Buttons(), (std::vector<std::string>(3, "OPTION_ACTION language")));

    // A pack without languages leaves the choice alone.
    pause->languages.clear();
    pause->currentLanguageIndex = -1;
    Click(pause->btnLanguage);
    EXPECT_EQ(settings->GetLanguageCode(), "en");
}

// The menu zooms in from the frame it is pushed: the slider stands at the stored sensitivity
// from then on, not at its default until the menu has started.
TEST_F(OptionMenu, SliderShowsTheStoredSensitivityFromTheFirstFrame) {
    GameData* data = GameData::instance();
    // Kept so that the sensitivity can be put back at the end of the test.
    const float stored = data->GetSwipeSensibility();
    data->SetSwipeSensibility(GameSettings::instance()->swipeSensibilityMin());
    // Pushed directly and not through Open, which would run half a second first and hide a slider
    // that is wrong in its first frame.
    auto* pause = dynamic_cast<PanelPause*>(nav->PushPanel("pause"));
    ASSERT_NE(pause, nullptr);
    ASSERT_TRUE(pause->barSwipeSensibility);
    // The stored value is the minimum, which is the left end of the slider, 0.
    EXPECT_NEAR(pause->barSwipeSensibility->value(), 0.0f, 1e-3f);
    Frame();
    EXPECT_NEAR(pause->barSwipeSensibility->value(), 0.0f, 1e-3f);
    nav->PopPanel();
    Frame();
    data->SetSwipeSensibility(stored);
}

// The slider has two straight sections that meet at the middle. If the limits were 1, 2 and 6, a
// position of 0.25 would give 1.5 and 0.75 would give 4, whereas a single line from 1 to 6 would
// give 2.25 and 4.75. One slider drives both the swipe and the drop sensitivity.
TEST_F(OptionMenu, SliderMapsEachHalfLinearlyAroundTheMidValues) {
    const GameSettings& g = *GameSettings::instance();
    GameData* data = GameData::instance();
    struct Case {
        float slider;
        float swipe, drop;
    };
    const Case cases[] = {
        {0.0f, g.swipeSensibilityMin(), g.dropSensibilityMin()},
        {0.5f, g.swipeSensibilityMid(), g.dropSensibilityMid()},
        {1.0f, g.swipeSensibilityMax(), g.dropSensibilityMax()},
        {0.25f, (g.swipeSensibilityMin() + g.swipeSensibilityMid()) / 2, (g.dropSensibilityMin() + g.dropSensibilityMid()) / 2},
        {0.75f, (g.swipeSensibilityMid() + g.swipeSensibilityMax()) / 2, (g.dropSensibilityMid() + g.dropSensibilityMax()) / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slider);
        auto* pause = Open<PanelPause>("pause");
        // Moving the slider is enough to store both values; no confirming tap is needed.
        pause->barSwipeSensibility->value(c.slider);
        EXPECT_NEAR(data->GetSwipeSensibility(), c.swipe, 1e-4f);
        EXPECT_NEAR(data->GetDropSensibility(), c.drop, 1e-4f);
        nav->PopPanel();
        Frame();
        // Reopened, the slider stands where it was left, and positioning stored nothing new.
        auto* again = Open<PanelPause>("pause");
        EXPECT_NEAR(again->barSwipeSensibility->value(), c.slider, 1e-3f);
        // Placing the slider on opening must not write back, or rounding could shift the stored
        // value a little each time the menu is opened.
        EXPECT_NEAR(data->GetDropSensibility(), c.drop, 1e-4f);
        nav->PopPanel();
        Frame();
    }
}

TEST_F(OptionMenu, RestartAsksFirstAndYesErasesTheRunningGameAndLoadsTheTitle) {
    GameData* data = GameData::instance();
    // The test relies only on this saved game not being empty, so that erasing it can be seen.
    data->SetGameData("style?|1|5|0|1|10|0;1:2:0|||1:1|0|0");
    // The fixture clears the flag, so it is raised here to stand for a game that is paused behind
    // the menu.
    G::isPaused = true;
    auto* pause = Open<PanelPause>("pause");
    Ref<PanelPause> pauseRef(pause);

    Click(pause->btnRestart);
    Run(0.5f);
    ASSERT_EQ(nav->topPanelType, "confirm_restart");
    Back();  // the back key answers no
    Run(0.5f);
    EXPECT_EQ(nav->topPanel(), pause);
    // Answering no must change nothing: the saved game is still there and the game is still
    // paused.
    EXPECT_FALSE(data->GetGameData().empty());
    EXPECT_TRUE(G::isPaused);

    Click(pause->btnRestart);
    Run(0.5f);
    auto* confirm = dynamic_cast<PanelConfirmRestart*>(nav->topPanel());
    ASSERT_NE(confirm, nullptr);
    Click(confirm->btnYes);
    Run(1.0f);
    EXPECT_TRUE(data->GetGameData().empty());
    // A detached load reads the store afresh, which shows that the game was erased there as well
    // and not just in memory.
    EXPECT_TRUE(GameData::LoadDetached()->GetGameData().empty());
    EXPECT_FALSE(G::isPaused);
    EXPECT_EQ(Engine::SceneManager::activeScene(), kTitleScene);
    EXPECT_NE(Engine::GameObject::Find("TitleMarker"), nullptr);
    // One report for each tap on the restart button. Neither the back key nor the yes button adds
    // its own.
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"OPTION_ACTION restart", "OPTION_ACTION restart"}));
}

// Receives the pause menu's close result the way the play screen does, by method name.
class CloseReceiver : public Engine::Component {
public:
    // Optional, so that a close which never calls back can be told from one that answers false.
    std::optional<bool> result;
    void OnClose_PanelPause(bool r) { result = r; }
};

TEST_F(OptionMenu, PauseMenuAlwaysClosesWithFalseAndClearsThePause) {
    // One way of leaving the menu. The report is null where no particular button report is
    // checked, as for the back key.
    struct Way {
        const char* name;
        void (*leave)(PanelPause*, Tavix::UINavigationController*);
        const char* report;
    };
    const Way ways[] = {
        {"resume", [](PanelPause* p, Tavix::UINavigationController*) { p->btnResume->OnClick(); }, "OPTION_ACTION resume"},
        {"close", [](PanelPause* p, Tavix::UINavigationController*) { p->btnClose->OnClick(); }, "OPTION_ACTION resume"},
        {"credits", [](PanelPause* p, Tavix::UINavigationController*) { p->OnClick_Credits(); }, "OPTION_ACTION credit"},
        {"back key", [](PanelPause* p, Tavix::UINavigationController*) { p->GoBack(); }, nullptr},
    };
    auto* receiver = Engine::GameObject::Create("Receiver")->AddComponent<CloseReceiver>();
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        // Cleared in each round, otherwise the false of the previous round would pass for an
        // answer.
        receiver->result.reset();
        G::isPaused = true;
        auto* pause = Open<PanelPause>("pause");
        pause->canRestart = true;  // even a stray flag never reaches the play screen
        pause->AddOnClose(receiver, "OnClose_PanelPause", &CloseReceiver::OnClose_PanelPause, true);
        // Drops what was reported up to now, so that the check sees only the report made by
        // leaving.
        Buttons();
        w.leave(pause, nav);
        Run(0.5f);
        EXPECT_EQ(receiver->result, std::optional<bool>(false));
        EXPECT_FALSE(G::isPaused);
        EXPECT_EQ(nav->panelCount(), 1);
        if (w.report) {
            EXPECT_EQ(Buttons(), std::vector<std::string>{w.report});
        }
    }
}

TEST_F(OptionMenu, ResumeNoticeClosesOnATapAnywhereOrTheBackKeyAndOptionOpensOverThePause) {
    auto* resume = Open<PanelResume>("resume");
    Click(resume->btnClose);  // the template's close button covers the whole screen
    Run(0.5f);
    EXPECT_EQ(nav->panelCount(), 1);
    // A tap on the notice itself is a tap anywhere too.
    resume = Open<PanelResume>("resume");
    TapThroughCamera(resume);
    Run(0.5f);
    EXPECT_EQ(nav->panelCount(), 1);
    Open<PanelResume>("resume");
    Back();
    Run(0.5f);
    EXPECT_EQ(nav->panelCount(), 1);

    G::isPaused = true;
    auto* pause = Open<PanelPause>("pause");
    Click(pause->btnOption);
    Run(0.5f);
    auto* option = dynamic_cast<PanelOption*>(nav->topPanel());
    ASSERT_NE(option, nullptr);
    // The tap on the option button was reported too; it is drained here so that closing can be
    // shown to add nothing.
    Buttons();
    Click(option->btnClose);  // closes without a report and leaves the game paused
    Run(0.5f);
    EXPECT_EQ(nav->topPanel(), pause);
    EXPECT_TRUE(G::isPaused);
    EXPECT_TRUE(Buttons().empty());
}

TEST_F(OptionMenu, CreditsCloseAtOnceWithoutTheClosingAnimation) {
    auto* option = Open<PanelOption>("option");
    Ref<PanelOption> ref(option);
    Click(option->btnCredits);
    // No time runs between the tap and this check, so the panel must leave the stack within the
    // tap itself. The object goes a frame later, when the reference turns null.
    EXPECT_EQ(nav->panelCount(), 1);
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(opened.empty());
}

TEST_F(OptionMenu, SignInButtonsFollowTheSignedInState) {
    auto* social = Tavix::SocialControl::instance();
    for (bool signedIn : {true, false}) {
        SCOPED_TRACE(signedIn);
        // The state is set before the panel opens, and exactly one of the two buttons may be
        // active: log out when signed in, log in otherwise.
        social->isInitialized = signedIn;
        social->isLoggedIn = signedIn;
        auto* option = Open<PanelOption>("option");
        EXPECT_EQ(option->btnSocialLogOut->gameObject()->activeSelf(), signedIn);
        EXPECT_EQ(option->btnSocialLogIn->gameObject()->activeSelf(), !signedIn);
        nav->PopPanel();
        Frame();
    }
}

TEST_F(OptionMenu, DeveloperControlsExistOnlyWithDebugControls) {
    GameData* data = GameData::instance();
    SetDebugControls(false);
    auto* option = Open<PanelOption>("option");
    EXPECT_FALSE(option->TEST_widConsole->activeSelf());
    int coins = data->GetCoin();
    // Calls the handler directly although the console is hidden, so hiding it is not enough: the
    // control must also do nothing when it is triggered.
    option->TEST_btnAddCoin->OnClick();
    EXPECT_EQ(data->GetCoin(), coins) << "a hidden developer button still worked";
    nav->PopPanel();
    Frame();

    SetDebugControls(true);
    // The first panel was popped and a new one is opened, so the console is judged with the
    // changed setting in force.
    option = Open<PanelOption>("option");
    EXPECT_TRUE(option->TEST_widConsole->activeSelf());
    option->TEST_btnAddCoin->OnClick();
    EXPECT_EQ(data->GetCoin(), coins + 9999);
    option->TEST_btnUnlockUnits->OnClick();
    for (int id : Constants::CHEF_IDS) EXPECT_TRUE(data->IsUnlockedChef(id)) << id;
    // Lower bounds and not exact values, since the items already owned may be part of the total.
    EXPECT_GE(data->GetItemBomb(), 999);
    EXPECT_GE(data->GetItemLevelUp(), 999);
    EXPECT_TRUE(Buttons().empty()) << "developer controls are not reported";

    // A key that the game does not use itself shows that the reset empties the whole store and not
    // just the known game keys.
    Engine::PrefStore::Current().SetInt("probe", 1);
    option->TEST_btnResetData->OnClick();
    EXPECT_FALSE(Engine::PrefStore::Current().HasKey("probe"));
    EXPECT_FALSE(Engine::PrefStore::Current().HasKey(GameData::KEY_COIN));
    // The per-install id is made again at once, so values saved after a reset keep their checks.
    EXPECT_TRUE(Engine::PrefStore::Current().HasKey("_TX_"));
}

TEST_F(OptionMenu, LinksOpenOnlyHttpsAddressesFromThePack) {
    auto* option = Open<PanelOption>("option");
    Click(option->btnContact);
    Click(option->btnMoreGames);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/contact", "https://example.com/games"}));
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"OPTION_ACTION contact", "OPTION_ACTION moregames"}));

    // Puts an address in place of the pack key. Whatever the lookup makes of it, nothing that is
    // not https may reach the launcher, so the count stays at 2.
    option->l10nKeyContact = "file:///etc/passwd";
    Click(option->btnContact);
    EXPECT_EQ(opened.size(), 2u);

    struct Case {
        const char* url;
        bool allowed;
    };
    // The scheme is compared without regard to case, so HTTPS in capitals passes. Other schemes
    // are refused, and so are an https address with no host and one that contains a space or a
    // line break.
    for (Case c : {Case{"https://example.com/a?b=c", true}, Case{"HTTPS://EXAMPLE.COM", true}, Case{"http://example.com", false},
                   Case{"mailto:someone@example.com", false}, Case{"javascript:alert(1)", false}, Case{"https://", false},
                   Case{"https://example.com/a b", false}, Case{"https://example.com/\n", false}, Case{"", false}})
        EXPECT_EQ(MenuLink::IsAllowed(c.url), c.allowed) << c.url;
}

}  // namespace
