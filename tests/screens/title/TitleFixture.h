#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>
#include <algorithm>
#include <map>
#include <vector>
#include <string>

#include "content/scenes/TitleScenes.h"
#include "content/templates/PlayScreenTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SettingsReader.h"
#include "engine/device/UrlLauncher.h"
#include "engine/sdk/games/GameServicesSettings.h"
#include "engine/storage/files_temp_dir.h"
#include "engine/widgets/UIPanel.h"
#include "game/app/Game.h"
#include "game/data/GameData.h"
#include "game/settings/GameSettings.h"
#include "screens/base/PanelBase.h"
#include "screens/title/PanelSplash.h"
#include "screens/title/PanelTitle.h"
#include "services/promotion/PromotionClip.h"
#include "services/promotion/PromotionControl.h"
#include "services/requests/RequestFixture.h"
#include "services/requests/RequestUtil.h"
#include "ui/navigation/PanelPrefabs.h"
#include "ui/navigation/UINavigationController.h"
#include "ui/scenes/SceneInfos.h"

// A panel standing in for the screens other issues build ("select_stage").
class TitleStubPanel : public PanelBase {};

// The splash and title scenes as the executable builds them, over an empty preference store and
// data folder, with a loopback promotion server: "/common-m12.json" serves `catalogue`,
// "/v/clip.mp4" the 10-frame test clip and "/v/cut.mp4" a clip whose connection drops half way.
// The scene "Game" is a stub that only records that it loaded.
class TitleTest : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        Tavix::PromotionControl::Reset();
        auto services = Engine::GameServicesSettings::Current();
        services->signInDelay = 1.0f;
        services->answerDelay = 0.1f;
        PlayScreenTemplates::Register();
        TitleScenes::Register();
        Engine::Resources::RegisterTemplate("Test/TitleStub", [] {
            Engine::GameObject* go = Engine::GameObject::Create("TitleStub");
            go->SetActive(false);
            go->AddComponent<Engine::UIPanel>();
            go->AddComponent<TitleStubPanel>();
            return go;
        });
        auto* table = Tavix::PanelPrefabs::instance();
        if (!table->Get("select_stage")) table->prefabs.push_back({"select_stage", "Test/TitleStub"});
        Engine::SceneManager::Register("Game", [] { Engine::GameObject::Create("GameStub"); });
        titleSceneType = Tavix::SceneInfos::instance()->titleSceneType;

        // The shared store only lets goals rise, so tests place the thresholds above them.
        GameData* data = GameData::instance();
        data->ClearGameData();
        initialGoalB = GameSettings::instance()->initialGoalB();
        skippedGoals = GameSettings::instance()->skippedGoals();

        auto& s = server.server();
        s.Get("/common-m12.json", [this](const httplib::Request&, httplib::Response& res) {
            // Held while a test needs the load under way; the limit only keeps a broken test from
            // hanging the server's shutdown.
            for (int i = 0; holdCatalogue && i < 20000; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            res.set_content(catalogue, "application/json");
        });
        s.Get("/v/clip.mp4", [](const httplib::Request&, httplib::Response& res) {
            auto clip = FilesRead(std::filesystem::path(TAVIX_TEST_DATA_DIR) / "video/red-blue-64x48-10f.mp4");
            res.set_content(clip.value_or(""), "video/mp4");
        });
        s.Get("/v/cut.mp4", [](const httplib::Request&, httplib::Response& res) {
            // Promises more than it sends, then the connection drops.
            res.set_content_provider(10000, "video/mp4", [](size_t offset, size_t, httplib::DataSink& sink) {
                if (offset > 0) return false;
                std::string part(3000, 'c');
                sink.write(part.data(), part.size());
                return true;
            });
        });
        server.Start();
        UseCatalogueAt(server.Url("/common-m{0}.json"));
    }
    void TearDown() override {
        holdCatalogue = false;
        Tavix::SceneInfos::instance()->titleSceneType = titleSceneType;
        ApplySettings(R"({"_initialGoalB": )" + std::to_string(initialGoalB) + "}");
        ApplySettings(R"({"_skippedGoals": [)" + Join(skippedGoals) + "]}");
        Tavix::UINavigationController::currSceneInfo.reset();
        Tavix::UINavigationController::prevSceneInfo.reset();
        Tavix::PromotionControl::Reset();
        Engine::UrlLauncher::SetHandler(nullptr);
        Game::SetMode(GameMode::Default, -1);
        RequestTest::TearDown();
    }

    static void ApplySettings(const std::string& json) {
        GameSettings::instance()->Apply(*Engine::SettingsReader::Parse(json));
    }
    static void UseCatalogueAt(const std::string& uri) { ApplySettings(R"({"_crossPromotionDataUri": ")" + uri + R"("})"); }
    static std::string Join(const std::vector<int>& values) {
        std::string out;
        for (int v : values) out += (out.empty() ? "" : ",") + std::to_string(v);
        return out;
    }
    static int ReachedGoal() {
        return std::max(GameData::instance()->GetLastPlayedGoal(), GameData::instance()->GetLastClearedGoal());
    }
    // A new process on the same day would read the catalogue from its cache file; this one
    // fetches it again.
    static void ForgetCatalogue() {
        Tavix::PromotionControl::Reset();
        std::filesystem::remove(
            Tavix::RequestUtil::GetCacheFilepath(GameSettings::instance()->crossPromotionDataUrl(), ""));
    }
    std::string Entry(const std::string& clip) const {
        return R"({"p":[{"a":"com.maker.one","i":"com.maker.one","c":")" + server.Url("/v/" + clip) + R"("}]})";
    }

    // Loads a scene-table row as the executable's first scene does.
    void Enter(const std::string& row) {
        Tavix::UINavigationController::currSceneInfo = *Tavix::SceneInfos::instance()->Get(row);
        Engine::SceneManager::LoadScene(row);
        world.Step(kFrame);
    }
    // The title once it has started (its sign-in check and catalogue load under way).
    PanelTitle* EnterTitle() {
        Enter("Title");
        return EnterStarted();
    }
    // Leaves the title for itself, as a second visit does.
    PanelTitle* VisitTitleAgain(PanelTitle* title) {
        title->navigationController->ChangeScene("Title", false);
        Pump([&] { return world.FindObjectOfType<PanelTitle>() != title; });
        return EnterStarted();
    }
    PanelTitle* EnterStarted() {
        PanelTitle* title = nullptr;
        Pump([&] {
            title = world.FindObjectOfType<PanelTitle>();
            return title != nullptr;
        });
        Settle(3);
        return title;
    }
    std::string ActiveScene() const { return Engine::SceneManager::activeScene(); }
    static int PromotionCount() { return GameData::instance()->GetCrossPromotionCount("common"); }

    static constexpr float kFrame = 1.0f / 60.0f;
    std::string catalogue;
    // While set, the catalogue's answer waits (the request stays in flight).
    std::atomic<bool> holdCatalogue{false};
    std::string titleSceneType;
    int initialGoalB = 0;
    std::vector<int> skippedGoals;
};
