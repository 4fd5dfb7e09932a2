/*
 * Gives the social tests a fresh environment and short helpers for driving it. SetUp replaces the
 * preference store and the data folder before the scene is entered and the control is fetched, and
 * TearDown takes them away again. Tests start an operation with Record or RecordHandlers, move
 * time on with Run, and read the results from answers and events.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/sdk/games/GameServices.h"
#include "engine/sdk/games/GameServicesSettings.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PrefStore.h"
#include "runtime/storage/EncryptedPlayerPrefs.h"
#include "services/social/SocialControl.h"
#include "services/social/SocialRanks.h"
#include "ui/navigation/UINavigationController.h"
#include "ui/navigation/UIPanelController.h"
#include "ui/scenes/AppHooks.h"

class SocialRootPanel : public Tavix::UIPanelController {};

// A world on the stepped clock with a navigator in the scene "Title", an empty preference store,
// and a game-services platform in a fresh data folder that answers a sign-in after one second.
class SocialTest : public ::testing::Test {
protected:
    // Run divides by this step, so every wait in the tests becomes a whole number of frames.
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        Engine::Log::SetEcho(false);
        Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
        // The process id and the test name keep test processes that run side by side out of each
        // other's folder.
        folder = std::filesystem::temp_directory_path() /
                 ("social-test-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        Engine::DataFolder::SetPath(folder);
        // The rank queue and cache are static and would otherwise carry over from the test before.
        Tavix::SocialRanks::Clear();
        settings = Engine::GameServicesSettings::Current();
        settings->signInDelay = 1.0f;
        settings->answerDelay = 0.1f;
        EnterScene("Title");
        social = Tavix::SocialControl::instance();
    }
    void TearDown() override {
        Tavix::UINavigationController::currSceneInfo.reset();
        Engine::DataFolder::SetPath({});
        std::filesystem::remove_all(folder);
        Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
    }

    void EnterScene(const std::string& name) {
        Tavix::SceneInfo info;
        info.name = name;
        Tavix::UINavigationController::currSceneInfo = info;
        // With a navigator already present, a later call changes just the scene info.
        if (Tavix::UINavigationController::instance()) return;
        auto* go = Engine::GameObject::Create("UIRoot");
        // The object stays inactive until the panel and the navigator are both in place, so
        // activation finds the whole tree.
        go->SetActive(false);
        Engine::GameObject::Create("Root", go->transform())->AddComponent<SocialRootPanel>();
        go->AddComponent<Tavix::UINavigationController>();
        go->SetActive(true);
    }
    // Adding 0.5 rounds to the nearest frame, so 0.2 seconds gives 12 steps even if the division
    // lands slightly below 12.
    void Run(float seconds) { world.Steps(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
    Tavix::SocialControl::Callback Record() {
        return [this](bool ok) { answers.push_back(ok); };
    }
    void RecordHandlers() {
        social->RegistLoginHandle([this] { events.push_back("start"); },
                                  [this](bool ok) { events.push_back(ok ? "finish:true" : "finish:false"); });
    }
    // A missing key reads as 0, so a flag that was never stored looks the same as a stored 0.
    static int Saved(const char* key) { return Tavix::EncryptedPlayerPrefs::GetInt(key, 0); }
    void SignIn() {
        social->Login(nullptr, true);
        Run(1.2f);
        ASSERT_TRUE(social->canUse());
    }

    // Built before SetUp and destroyed after TearDown, so the world is there for both.
    Engine::World world;
    std::filesystem::path folder;
    std::shared_ptr<Engine::GameServicesSettings> settings;
    Tavix::SocialControl* social = nullptr;
    std::vector<bool> answers;
    std::vector<std::string> events;
};
