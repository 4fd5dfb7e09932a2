/*
 * Runs whole scene changes frame by frame and checks what the loading screen, the back key, app
 * pauses and toasts do around them. A change replaces the navigation controller with the one of
 * the new scene, so tests fetch instance() again once the load is through. The current and
 * previous scene rows, the histories and the auto-push request are static and carry over from one
 * controller to the next. The row decides the route: "Game" is entered behind the loading screen
 * and goes back to "Title", which is entered directly and has nowhere to go back to.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/WorldImpl.h"
#include "engine/input/InputSystem.h"
#include "NavFixture.h"
#include "ui/scenes/LoadingControllerBase.h"
#include "ui/scenes/SceneInfos.h"
#include "ui/widgets/ToastMessage.h"

using Tavix::LoadingState;
using Tavix::UINavigationController;

namespace {

// Loads no scene in SetUp, so a test can still set static state before the launch, as
// EnterFirstScene needs.
class SceneChange : public UiWorld {
protected:
    // The hooks are static and capture this fixture. TearDown must clear them, or a later call
    // would reach a destroyed object.
    void SetUp() override {
        Tavix::AppHooks::initAppSetting = [this] { ++initCalls; };
        Tavix::AppHooks::clearLoginHandle = [this] { demo::Events().push_back("clearLoginHandle"); };
    }
    void TearDown() override {
        Tavix::AppHooks::initAppSetting = nullptr;
        Tavix::AppHooks::clearLoginHandle = nullptr;
    }
    // The key is handled in the frame that follows, and a load it starts takes effect at the end
    // of that same frame.
    void PressBack() {
        Engine::InputSystem::Get().Inject(Engine::KeyEvent{SDLK_ESCAPE, true, false});
        Frame();
    }
    // Loads the first scene as the engine does at launch: no table row is current.
    UINavigationController* LaunchTitle() {
        Engine::SceneManager::LoadScene("DemoTitle");
        // LoadScene is deferred to the end of the frame; before this step instance() would not yet
        // be the new scene's controller.
        Frame();
        return UINavigationController::instance();
    }
    int initCalls = 0;
};

// Finds the first match or returns npos. Since npos is the largest size_t, a missing entry
// compares as later than any found one, so its presence has to be checked on its own.
size_t IndexOf(const std::string& text) {
    auto& h = UINavigationController::GetNavigationHistory();
    for (int i = 0; i < h.Count(); ++i)
        if (h[i] == text) return static_cast<size_t>(i);
    return std::string::npos;
}

// Follows one change from start to end: the loading screen opens, the scene loads once the mask
// covers, the new scene arrives with its own screen already covering, and OnInitializedScene
// uncovers it.
TEST_F(SceneChange, ChangeBehindTheLoadingScreenWaitsForTheMaskThenArrivesCovered) {
    UINavigationController* title = LaunchTitle();
    ASSERT_NE(title, nullptr);
    const uint64_t titleId = title->instanceId();
    EXPECT_EQ(initCalls, 1);
    EXPECT_EQ(title->scene(), nullptr);
    demo::Events().clear();

    title->ChangeScene("Game");
    // The login hook runs before anything else that the change writes to the log.
    EXPECT_EQ(demo::Events().front(), "clearLoginHandle");
    EXPECT_LT(IndexOf("PNL:+CommonLoading"), IndexOf("SCN:Game"));
    EXPECT_NE(IndexOf("SCN:Game"), std::string::npos);
    EXPECT_EQ(UINavigationController::GetSceneHistoryLog(), "Game");
    ASSERT_NE(title->scene(), nullptr);
    EXPECT_EQ(title->scene()->name, "Game");  // switches as soon as the change starts
    EXPECT_EQ(title->GetLoadingPanel()->state, LoadingState::Opening);

    Frames(18);  // 0.3 s: the mask still covers
    EXPECT_EQ(Engine::SceneManager::activeScene(), "DemoTitle");
    EXPECT_EQ(demo::CountEvents("scene:OnBeforeChangeScene"), 0);
    // Together with the 18 frames above this makes 42, or 0.7 s, enough for the mask to finish and
    // the deferred load to happen.
    Frames(24);
    EXPECT_EQ(Engine::SceneManager::activeScene(), "DemoGame");
    EXPECT_EQ(demo::CountEvents("scene:OnBeforeChangeScene"), 1);

    UINavigationController* game = UINavigationController::instance();
    ASSERT_NE(game, nullptr);
    EXPECT_NE(game->instanceId(), titleId);  // the title scene's controller is gone; its address may be reused
    // The hook runs once for each scene that arrives: first the title, now the game.
    EXPECT_EQ(initCalls, 2);
    // The title was launched without a table row, so there is no row to keep as the previous one.
    EXPECT_EQ(game->prevScene(), nullptr);
    EXPECT_EQ(game->GetLoadingPanel()->state, LoadingState::Opened);  // arrives covering
    EXPECT_TRUE(game->GetLoadingPanel()->gameObject()->activeSelf());

    bool initialized = false;
    // Only starts the uncovering; the callback is checked after the mask has had time to open and
    // the loading panel has switched itself off.
    game->OnInitializedScene([&] { initialized = true; });
    EXPECT_EQ(game->GetLoadingPanel()->state, LoadingState::Closing);
    Frames(40);
    EXPECT_TRUE(initialized);
    EXPECT_EQ(game->GetLoadingPanel()->state, LoadingState::Closed);
    EXPECT_FALSE(game->GetLoadingPanel()->gameObject()->activeSelf());
    EXPECT_EQ(UINavigationController::GetNavigationHistory()[UINavigationController::GetNavigationHistoryCount() - 1],
              "PNL:-CommonLoading");
}

TEST_F(SceneChange, BackKeyFollowsTheSceneTable) {
    UINavigationController* title = LaunchTitle();
    title->ChangeScene("Game");
    Frames(45);
    UINavigationController* game = UINavigationController::instance();
    ASSERT_EQ(Engine::SceneManager::activeScene(), "DemoGame");
    // A null callback is accepted. The call is still needed, because the loading screen covers the
    // scene until it is made.
    game->OnInitializedScene(nullptr);
    Frames(40);

    // No open panel; the row may go back: to "Title", which does not use the loading screen.
    PressBack();  // the load takes effect at the end of that frame
    EXPECT_EQ(UINavigationController::currSceneInfo->name, "Title");
    EXPECT_EQ(Engine::SceneManager::activeScene(), "DemoTitle");
    EXPECT_NE(UINavigationController::instance(), game);
    EXPECT_EQ(UINavigationController::instance()->prevScene()->name, "Game");
    EXPECT_FALSE(world.quitRequested());
    // The history is static, so this reference does not depend on the controller that was just
    // replaced.
    auto& scenes = UINavigationController::GetSceneHistory();
    ASSERT_GE(scenes.Count(), 2);
    EXPECT_EQ(scenes[scenes.Count() - 1], "Title");
    EXPECT_EQ(scenes[scenes.Count() - 2], "Game");

    // "Title" cannot go back: the back key quits.
    PressBack();
    EXPECT_TRUE(world.quitRequested());
}

// Scenes loaded again and again over a long game leave nothing behind in the world.
TEST_F(SceneChange, ScenesLoadedAgainAndAgainLeaveNothingInTheWorld) {
    // The teardown list is the measure: a scene that adds an entry to the world without taking it
    // back would make it grow with every round.
    LaunchTitle()->ChangeScene("Game");
    Frames(45);
    // Measured in "Game" and compared in "Game" after five round trips, so both counts see the
    // same kind of scene.
    const size_t hooks = world.impl().teardown.size();
    for (int i = 0; i < 5; ++i) {
        UINavigationController::instance()->ChangeScene("Title");
        Frames(45);
        UINavigationController::instance()->ChangeScene("Game");
        Frames(45);
    }
    ASSERT_EQ(Engine::SceneManager::activeScene(), "DemoGame");
    EXPECT_EQ(world.impl().teardown.size(), hooks);
}

TEST_F(SceneChange, TheSceneLoadedFirstIsNoPreviousSceneOfTheNext) {
    // The launch loads the row's scene itself, so the back key and loading screen know its row.
    UINavigationController::EnterFirstScene(*Tavix::SceneInfos::instance()->Get("Title"));
    UINavigationController* title = LaunchTitle();
    // Non-null here, unlike after a plain launch, because EnterFirstScene made the row current
    // beforehand.
    ASSERT_NE(title->scene(), nullptr);
    title->ChangeScene("Game");
    Frames(45);
    UINavigationController* game = UINavigationController::instance();
    ASSERT_EQ(Engine::SceneManager::activeScene(), "DemoGame");
    // The first scene is left out as a previous scene although it has a row. This holds for one
    // change: after going back, "Game" does become the previous scene.
    EXPECT_EQ(game->prevScene(), nullptr);
    game->OnInitializedScene(nullptr);
    Frames(40);
    PressBack();
    ASSERT_NE(UINavigationController::instance()->prevScene(), nullptr);
    EXPECT_EQ(UINavigationController::instance()->prevScene()->name, "Game");
}

// Without a current row there is no rule for going back or quitting, so the key must do neither.
TEST_F(SceneChange, BackKeyBeforeAnySceneRowDoesNothing) {
    UINavigationController* nav = LaunchTitle();
    PressBack();
    // One more frame, so that a load or quit that was merely delayed would show.
    Frame();
    EXPECT_FALSE(world.quitRequested());
    EXPECT_EQ(nav->scene(), nullptr);
    EXPECT_EQ(Engine::SceneManager::activeScene(), "DemoTitle");
    EXPECT_EQ(UINavigationController::instance(), nav);
}

// The key works on the top panel even in the middle of its opening tween and with the blocker
// switched on.
TEST_F(SceneChange, BackKeyClosesTheTopPanelAlsoWhileItOpens) {
    UINavigationController* nav = LaunchTitle();
    Tavix::UIPanelController* p = nav->PushPanel(demo::kTween);
    Frames(2);
    nav->ToggleBlockerPanel(true);  // the blocker does not hold the back key back
    ASSERT_EQ(demo::CountEvents("PanelTween:OnStart"), 0);
    // The panel is destroyed by the end of the close, so its fate is read through a Ref and not
    // through p.
    Engine::Ref<Tavix::UIPanelController> ref(p);
    PressBack();
    EXPECT_EQ(demo::CountEvents("PanelTween:OnBeforeClosing"), 1);
    Frames(60);
    EXPECT_FALSE(ref);
    EXPECT_EQ(nav->panelCount(), 1);
}

// The shared clean-up comes before the row lookup has any effect: the login hook runs, toasts are
// cleared and the auto-push request is stored. Then the change stops, without a history entry or a
// load.
TEST_F(SceneChange, UnknownRowOnlyClearsSharedState) {
    UINavigationController* nav = LaunchTitle();
    nav->ShowToastMessage(demo::kToast);
    nav->ChangeScene("Nowhere", "plain", false);
    EXPECT_EQ(demo::CountEvents("clearLoginHandle"), 1);
    EXPECT_TRUE(nav->toastMessages.empty());
    EXPECT_TRUE(UINavigationController::hasAutoPushPanel);
    EXPECT_EQ(nav->scene(), nullptr);
    EXPECT_EQ(IndexOf("SCN:Nowhere"), std::string::npos);
    Frame();
    EXPECT_EQ(UINavigationController::instance(), nav);
}

TEST_F(SceneChange, AutoPushedPanelOpensOnceTheNewRootHasOpened) {
    UINavigationController* title = LaunchTitle();
    title->ChangeScene("Title", "plain", false);
    Frame();
    UINavigationController* again = UINavigationController::instance();
    ASSERT_NE(again, title);
    // Just the root so far; the request waits until the root has opened.
    EXPECT_EQ(again->panelCount(), 1);
    Frame();  // the root opens, then the panel is pushed
    EXPECT_EQ(again->panelCount(), 2);
    EXPECT_EQ(again->topPanel()->panelType, "plain");
    // The request is used up and reset, so the next scene does not push the panel again.
    EXPECT_FALSE(UINavigationController::hasAutoPushPanel);
    EXPECT_EQ(UINavigationController::autoPushPanel, "UNKNOWN");
}

// No loading screen has to close here, so the callback runs inside the call, with no frame in
// between.
TEST_F(SceneChange, InitializedSceneWithoutARowCallsBackAtOnce) {
    UINavigationController* nav = LaunchTitle();
    bool called = false;
    nav->OnInitializedScene([&] { called = true; });
    EXPECT_TRUE(called);
}

TEST_F(SceneChange, FirstResumeWithoutAPauseIsSwallowedOnce) {
    UINavigationController* nav = LaunchTitle();
    (void)nav;
    auto* scene = world.FindObjectOfType<demo::DemoScene>();
    ASSERT_NE(scene, nullptr);
    // A resume with no pause before it, which is not passed on to the scene; the flag checked
    // below turns false and marks that this one exception is spent.
    world.SetPaused(false);
    EXPECT_EQ(scene->resumes, 0);
    EXPECT_FALSE(Tavix::AppHooks::isFirstLoaded);
    world.SetPaused(true);
    EXPECT_TRUE(Tavix::AppHooks::isPaused);
    world.SetPaused(false);
    EXPECT_EQ(scene->pauses, 1);
    EXPECT_EQ(scene->resumes, 1);
    EXPECT_FALSE(Tavix::AppHooks::isPaused);
    world.SetPaused(false);  // later ones without a pause are processed
    EXPECT_EQ(scene->resumes, 2);
}

TEST_F(SceneChange, ToastsStackDownwardAndStopWhenCleared) {
    UINavigationController* nav = LaunchTitle();
    auto* first = nav->ShowToastMessage("one", demo::kToast);
    auto* second = nav->ShowToastMessage(demo::kToast);
    auto* third = nav->ShowToastMessage(demo::kToast);
    ASSERT_TRUE(first && second && third);
    // The object is renamed on creation: the template itself is called "Toast".
    EXPECT_EQ(first->gameObject()->name(), "DemoToast");
    EXPECT_EQ(first->transform()->parent(), nav->toastMessageRoot.get());
    EXPECT_FLOAT_EQ(first->transform()->localPosition().y, 100);
    EXPECT_FLOAT_EQ(second->transform()->localPosition().y, 200);
    EXPECT_FLOAT_EQ(third->transform()->localPosition().y, 300);
    EXPECT_EQ(first->lblMessage->text(), "one");

    // Copied before the call, so the callable stays alive while its toast is being removed.
    auto end = first->onEnded;
    Engine::Ref<Tavix::ToastMessage> firstRef(first);
    end();  // the first one ends: the others stay where they are
    EXPECT_EQ(nav->toastMessages.size(), 2u);
    EXPECT_FLOAT_EQ(second->transform()->localPosition().y, 200);
    Frame();
    EXPECT_FALSE(firstRef);

    nav->ClearToastMessages();
    EXPECT_TRUE(nav->toastMessages.empty());
    // Clearing also drops the callback, so a toast that ends later no longer reports to the
    // controller.
    EXPECT_FALSE(second->onEnded);
    Engine::Ref<Tavix::ToastMessage> secondRef(second);
    Frame();
    EXPECT_TRUE(secondRef);  // stays until its scene goes

    // The toast layer sits below the loading screen and the blocker.
    auto* layer = nav->toastMessageRoot->parent()->gameObject();
    EXPECT_EQ(layer->name(), "_PanelToastMessage");
    // BuildScene puts the blocker at 900 and the loading screen at 950, so 890 stays under both.
    EXPECT_EQ(layer->GetComponent<Engine::UIPanel>()->depth(), 890);
}

TEST(SceneSetup, MissingNavigatorRaises) {
    Engine::World world;
    Engine::GameObject* go = Engine::GameObject::Create("Scene");
    // Adding the component to an inactive object delays its wake until SetActive(true), so the
    // exception is raised inside the try block.
    go->SetActive(false);
    go->AddComponent<demo::DemoScene>();
    try {
        go->SetActive(true);
        FAIL() << "expected a setup error";
    } catch (const Tavix::SceneSetupError& e) {
        EXPECT_STREQ(e.what(), "No UINavigationController found.");
    }
}

}  // namespace
