#pragma once
// What the screen fixtures share: a headless world with one navigator over a plain root panel,
// stepped a frame at a time; a fresh folder for a test's files; and a run in a child process that
// is killed right after its work, as a crash or a kill from the system would end the game.
#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UICamera.h"
#include "engine/widgets/UIInputEvent.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIRoot.h"
#include "screens/base/PanelBase.h"
#include "ui/navigation/UINavigationController.h"
#include "ui/scenes/SceneBase.h"

// Put between a fixture and its test base (whose Run it hides). The fixture makes `world` in its
// set-up, registers its templates and then calls BuildUi.
template <class TestBase = ::testing::Test>
class HeadlessNavigator : public TestBase {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // An inactive UI root with the navigator and its root panel (and, when asked, the input
    // blocker the navigator shows while panels move), woken and stepped one frame.
    void BuildUi(bool withBlocker) {
        Engine::GameObject* uiRoot = Engine::GameObject::Create("UIRoot");
        uiRoot->SetActive(false);
        uiRoot->AddComponent<Engine::UIRoot>();
        nav = uiRoot->AddComponent<Tavix::UINavigationController>();
        Engine::GameObject* root = Engine::GameObject::Create("Root", uiRoot->transform());
        root->AddComponent<Engine::UIPanel>();
        root->AddComponent<PanelBase>();
        if (withBlocker) {
            Engine::GameObject* blocker = Engine::GameObject::Create("Blocker", uiRoot->transform());
            nav->blockerPanel = Engine::Ref<Engine::UIPanel>(blocker->AddComponent<Engine::UIPanel>());
            blocker->SetActive(false);
        }
        uiRoot->SetActive(true);
        Frame();
    }

    void Frame() { world->Step(kFrame); }
    void Run(float seconds) { world->Steps(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }

    // Pushes a panel without letting it open.
    template <class T>
    T* Push(const std::string& key) {
        auto* p = dynamic_cast<T*>(nav->PushPanel(key));
        EXPECT_NE(p, nullptr) << key;
        return p;
    }
    static void Click(Engine::UIButton* b) {
        ASSERT_NE(b, nullptr) << "no button";
        b->OnClick();
    }
    // A finger tap on the middle of a widget's object through a UI camera: hit test, press,
    // release and click as in the game, so whatever covers the widget or refuses input counts.
    void TapThroughCamera(Engine::Component* target) {
        ASSERT_NE(target, nullptr) << "nothing to tap";
        if (!uiCamera) {
            Engine::UICamera::ResetInput();
            uiCamera = Engine::GameObject::Create("UICamera")->AddComponent<Engine::UICamera>();
            uiCamera->screenSize({1080, 1920});
        }
        Engine::Vector2 px = uiCamera->WorldToScreen(target->transform()->position());
        using Engine::UIInputEvent;
        Engine::UICamera::ProcessEvent(UIInputEvent::Down(UIInputEvent::Source::Touch, 0, px));
        Engine::UICamera::ProcessEvent(UIInputEvent::Up(UIInputEvent::Source::Touch, 0, px));
    }
    // The scene object that owns the back key, over the navigator.
    void AddSceneObject() {
        Engine::GameObject* go = Engine::GameObject::Create("Scene");
        go->SetActive(false);
        go->AddComponent<Tavix::SceneBase>()->navigationController = nav;
        go->SetActive(true);
        Frame();
    }
    // The back key, as the platform reports it, and the frames in which it is handled.
    void PressBack() {
        Engine::InputSystem::Get().Inject(Engine::KeyEvent{SDLK_ESCAPE, true, false});
        Frame();
        Frame();
    }
    Tavix::UIPanelController* Top() const { return nav->panels.empty() ? nullptr : nav->panels.back().get(); }
    std::string TopType() const { return Top() ? Top()->panelType : std::string(); }

    std::unique_ptr<Engine::World> world;
    Tavix::UINavigationController* nav = nullptr;
    Engine::UICamera* uiCamera = nullptr;
};

// <temp>/<prefix>_<pid>_<test name>, emptied: a folder no other test or run shares.
inline std::filesystem::path FreshTestFolder(const std::string& prefix) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                (prefix + "_" + std::to_string(::getpid()) + "_" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Runs `work` in a child process that is killed right after it, and waits for it; the child
// writes nothing after its work and runs no clean-up.
inline void RunInKilledChild(const std::function<void()>& work) {
    pid_t pid = ::fork();
    if (pid == 0) {
        work();
        ::raise(SIGKILL);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}
