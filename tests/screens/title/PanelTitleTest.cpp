/*
 * Walks the title screen through visits, button presses and scene changes against a local web
 * server that serves the promotion catalogue and clips. Tests enter the title, pump frames until a
 * condition holds, and then read the widget, the saved data, the active scene or the server's
 * request counts. The promotion counter, the catalogue in memory and the clip files carry over
 * from one visit to the next, so the order of visits within a test matters. Other tests cover
 * Play, the interactive mark, buttons without panels and the first sign-in.
 */
#include <optional>
#include <string>
#include <vector>

#include "engine/video/VideoPlayer.h"
#include "screens/scenes/SceneTitle.h"
#include "screens/title/TitleFixture.h"
#include "screens/title/WidgetCrossPromotion.h"
#include "services/social/SocialControl.h"

namespace {

using Tavix::UINavigationController;

// Clicks a button as a tap does.
void Click(Engine::UIButton* button) {
    // A failed assertion here returns from this helper alone; the calling test is marked as failed
    // but carries on.
    ASSERT_TRUE(button);
    // Runs the button's handlers directly, with no pointer event or hit test in between.
    Engine::EventDelegate::Execute(button->onClick);
}

WidgetCrossPromotion* Widget(PanelTitle* title) { return title ? title->crosspromotion.get() : nullptr; }

bool Playing(WidgetCrossPromotion* w) {
    auto* player = w ? w->video.get() : nullptr;
    // Asking for two frames shows that playback advances and does not stop at the first picture.
    return player && w->gameObject()->activeSelf() && player->isPlaying() && player->framesShown() >= 2;
}

TEST_F(TitleTest, PromotionShowsFromTheSecondVisitAndACachedClipNeedsNoRequest) {
    catalogue = Entry("clip.mp4");
    PanelTitle* title = EnterTitle();
    ASSERT_TRUE(Widget(title));
    // Waits until the catalogue has arrived, so that the hidden widget below is a decision and not
    // just an answer still on its way.
    ASSERT_TRUE(Pump([&] { return Widget(title)->isFetchedData; }));
    Settle();
    // The first visit ever: the counter starts at 0 and nothing shows.
    EXPECT_EQ(PromotionCount(), 0);
    EXPECT_FALSE(Widget(title)->visible);
    EXPECT_FALSE(Widget(title)->gameObject()->activeSelf());
    // The clip itself is not requested on a visit that will not show it.
    EXPECT_EQ(server.Count("/v/clip.mp4"), 0);

    title = VisitTitleAgain(title);
    ASSERT_TRUE(Pump([&] { return Playing(Widget(title)); }));
    EXPECT_EQ(PromotionCount(), 0);  // a shown clip resets it
    EXPECT_EQ(Widget(title)->video->texture()->width(), 64);
    EXPECT_EQ(server.Count("/v/clip.mp4"), 1);
    EXPECT_TRUE(std::filesystem::exists(Tavix::PromotionClip::CacheFilepath(server.Url("/v/clip.mp4"))));

    // The third visit: the counter is 1 again; the clip plays from its file, the catalogue from memory.
    title = VisitTitleAgain(title);
    ASSERT_TRUE(Pump([&] { return Playing(Widget(title)); }));
    EXPECT_EQ(server.Count("/v/clip.mp4"), 1);
    // Still one request after three visits, so the later ones did not ask for the catalogue again.
    EXPECT_EQ(server.Count("/common-m12.json"), 1);
}

TEST_F(TitleTest, TheWidgetIsDestroyedBeforeTheNextSceneLoads) {
    catalogue = Entry("clip.mp4");
    GameData::instance()->IncrCrossPromotionCount("common");  // not the first visit
    PanelTitle* title = EnterTitle();
    ASSERT_TRUE(Pump([&] { return Playing(Widget(title)); }));
    // These references test false once their object is destroyed, which a raw pointer could not
    // tell the hook.
    Engine::Ref<PanelTitle> panel(title);
    Engine::Ref<WidgetCrossPromotion> widget(Widget(title));
    // Keeps the result of the first unloading only. It stays empty if the hook never runs, and the
    // comparison with true then fails as well.
    std::optional<bool> goneFirst;
    int hook = Engine::SceneManager::AddSceneUnloading([&](const std::string&) {
        // The widget must be gone while its panel still lives, so it was destroyed on purpose and
        // not along with the whole scene.
        if (!goneFirst) goneFirst = !widget && panel && !panel->crosspromotion;
    });
    title->navigationController->ChangeScene("Game", false);
    ASSERT_TRUE(Pump([&] { return ActiveScene() == "Game"; }));
    // The hook captures locals of this test by reference, so it must be removed before they go out
    // of scope.
    Engine::SceneManager::RemoveHook(hook);
    EXPECT_EQ(goneFirst, true);
}

TEST_F(TitleTest, WithTheServerGoneOrNoHostTheTitleShowsNoPromotionAndStillPlays) {
    // The address is taken while the server still runs; after the stop it points at a port where
    // nothing answers.
    std::string closed = server.Url("/common-m{0}.json");
    server.Stop();
    // The first skip goal is the one after the last cleared goal, so the player has not reached it
    // and Play starts a new game instead of opening the stage select.
    ApplySettings(R"({"_skippedGoals": [)" + std::to_string(GameData::instance()->GetLastClearedGoal() + 1) + "]}");
    for (const std::string& uri : {closed, std::string()}) {
        UseCatalogueAt(uri);
        Tavix::PromotionControl::Reset();
        GameData::instance()->IncrCrossPromotionCount("common");
        GameData::instance()->SetGameData("0;1;2");
        PanelTitle* title = EnterTitle();
        // The wait must end by itself even without an answer; isFetchedData then tells a failed
        // fetch from a finished one.
        ASSERT_TRUE(Pump([&] { return !Widget(title)->isWatingData; })) << uri;
        Settle();
        EXPECT_FALSE(Widget(title)->gameObject()->activeSelf()) << uri;
        EXPECT_FALSE(Widget(title)->isFetchedData) << uri;
        EXPECT_GT(PromotionCount(), 0) << uri;  // not reset: the next visit tries again

        Click(title->btnPlay.get());
        EXPECT_EQ(Game::mode, GameMode::Default);
        EXPECT_TRUE(GameData::instance()->GetGameData().empty()) << uri;
        ASSERT_TRUE(Pump([&] { return ActiveScene() == "Game"; })) << uri;
    }
}

TEST_F(TitleTest, PlayStartsANewGameBeforeTheFirstSkipGoalAndOpensStageSelectFromIt) {
    const int c = GameData::instance()->GetLastClearedGoal();
    ApplySettings(R"({"_skippedGoals": [)" + Join({c + 1, c + 2, c + 3}) + "]}");
    // With skip goals c+1 to c+3, clearing c is still before the first, c+1 just reaches it, and
    // c+4 lies past the last and must still open the stage select.
    for (int cleared : {c, c + 1, c + 4}) {
        GameData::instance()->SetLastClearedGoal(cleared);
        GameData::instance()->SetGameData("0;1;2");
        PanelTitle* title = EnterTitle();
        ASSERT_TRUE(title);
        Click(title->btnPlay.get());
        Settle();
        bool select = cleared > c;
        EXPECT_EQ(title->navigationController->GetPanel("select_stage") != nullptr, select) << cleared;
        // A new game erases the running one; the stage select leaves it to the stage chosen.
        EXPECT_EQ(GameData::instance()->GetGameData().empty(), !select) << cleared;
        // For a new game this waits until the Game scene is active. For the stage select it holds
        // as long as the scene is not Game, so the title may simply stay.
        ASSERT_TRUE(Pump([&] { return (ActiveScene() == "Game") != select; })) << cleared;
    }
}

TEST_F(TitleTest, TheInteractiveMarkComesOncePerVisitAfterTheLoadingScreenHasClosed) {
    int calls = 0;
    bool loadingShown = false;
    PanelTitle::onInteractive = [&] {
        ++calls;
        auto* nav = Tavix::UINavigationController::instance();
        auto* loading = nav ? nav->GetLoadingPanel() : nullptr;
        // Once true it stays true, so a loading screen seen during either visit fails the check at
        // the end.
        loadingShown = loadingShown || (loading && loading->gameObject()->activeInHierarchy());
    };
    struct Reset {
        // The callback is static and captures locals by reference. The destructor clears it even
        // when an assertion leaves the test early.
        ~Reset() { PanelTitle::onInteractive = nullptr; }
    } reset;
    // The loading screen of the change closes after a delay of its own; the mark waits for it.
    PanelTitle* title = EnterTitle();
    ASSERT_TRUE(title);
    ASSERT_TRUE(Pump([&] { return calls > 0; }));
    title = VisitTitleAgain(title);
    ASSERT_TRUE(title);
    ASSERT_TRUE(Pump([&] { return calls > 1; }));
    // Gives a surplus call time to arrive, so that the count of 2 means exactly one per visit.
    Settle();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(loadingShown);
}

TEST_F(TitleTest, ButtonsWhosePanelsAreMissingDoNothing) {
    PanelTitle* title = EnterTitle();
    ASSERT_TRUE(title);
    auto* nav = title->navigationController.get();
    int before = nav->panelCount();
    struct Case {
        Engine::UIButton* button;
        const char* key;
    };
    for (const Case& c : std::vector<Case>{{title->btnOption.get(), "option"},
                                           {title->btnChef.get(), "shop"},
                                           {title->btnBook.get(), "book"}})
        if (!Tavix::PanelPrefabs::instance()->Get(c.key)) Click(c.button);
    Settle();
    EXPECT_EQ(nav->panelCount(), before);
    EXPECT_EQ(ActiveScene(), "Title");
}

TEST_F(TitleTest, TheFirstStartSignsInBehindAWaitPanelThatTheBackKeyCannotClose) {
    PanelTitle* title = EnterTitle();
    ASSERT_TRUE(title);
    auto* nav = title->navigationController.get();
    // The limit of half a second catches the wait panel before the platform's answer, which takes
    // about a second, removes it.
    ASSERT_TRUE(Pump([&] { return nav->GetPanel("social_login") != nullptr; }, 0.5));
    world.FindObjectOfType<SceneTitle>()->GoBack();
    Settle();
    EXPECT_TRUE(nav->GetPanel("social_login"));
    // The platform answers after a second: the wait panel goes, the title stays.
    world.Steps(80, kFrame);
    Settle();
    EXPECT_FALSE(nav->GetPanel("social_login"));
    EXPECT_EQ(nav->topPanel(), title);
    EXPECT_TRUE(Tavix::SocialControl::instance()->isLoggedIn);
    // The change to the title ran behind the loading screen, which the title closed.
    ASSERT_TRUE(nav->hasLoadingPanel());
    // The loading panel is kept and only deactivated, so the test checks its active state and not
    // whether it exists.
    EXPECT_FALSE(nav->GetLoadingPanel()->gameObject()->activeSelf());
}

}  // namespace
