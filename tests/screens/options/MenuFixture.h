#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/language/LanguagePack.h"
#include "content/templates/MenuTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/device/Haptics.h"
#include "engine/device/RecordingHaptics.h"
#include "engine/device/UrlLauncher.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UIPanel.h"
#include "game/app/G.h"
#include "game/data/GameData.h"
#include "screens/base/PanelBase.h"
#include "screens/common/HeadlessNavigator.h"
#include "services/analytics/AnalyticControl.h"
#include "services/analytics/AnalyticsLines.h"
#include "ui/localisation/LanguageSettings.h"
#include "ui/scenes/SceneInfos.h"

// A world with the menu templates and the language pack, one navigator over a plain root panel,
// an empty preference store, recorded haptics, opened addresses and analytics lines.
class MenuWorld : public HeadlessNavigator<AnalyticsLinesTest> {
protected:
    static constexpr const char* kTitleScene = "MenuTestTitle";

    void SetUp() override {
        AnalyticsLinesTest::SetUp();
        world = std::make_unique<Engine::World>();
        Tavix::AnalyticControl::Init({{"API_KEY", "ABCDEFGHIJ0123456789"}});
        LanguagePack::Register();
        MenuTemplates::Register();
        auto* scenes = Tavix::SceneInfos::instance();
        scenes->scenes = {{"Title", kTitleScene, false, "", false}, {"Game", "MenuTestGame", true, "Title", false}};
        scenes->titleSceneType = "Title";
        Engine::SceneManager::Register(kTitleScene, [] { Engine::GameObject::Create("TitleMarker"); });
        haptics = std::make_shared<Engine::RecordingHaptics>();
        Engine::Haptics::SetBackend(haptics);
        Engine::UrlLauncher::SetHandler([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        G::isPaused = false;
        BuildUi(false);
    }
    void TearDown() override {
        world.reset();
        Engine::UrlLauncher::SetHandler(nullptr);
        Engine::Haptics::SetBackend(nullptr);
        AnalyticsLinesTest::TearDown();
    }

    // Pushes a panel and lets it open (its buttons are bound once it has).
    template <class T>
    T* Open(const std::string& key) {
        T* p = Push<T>(key);
        Run(0.5f);
        return p;
    }
    // The back key, as the scene object hands it to the top panel.
    void Back() {
        Tavix::UIPanelController* top = nav->topPanel();
        if (top->CanGoBack()) top->GoBack();
    }
    // Takes the button's handle, so a destroyed button counts as none.
    static void Click(const Engine::Ref<Engine::UIButton>& b) {
        ASSERT_TRUE(b) << "no button";
        b->OnClick();
    }
    // "EVENT button" for each button report since the last call.
    std::vector<std::string> Buttons() {
        std::vector<std::string> out;
        for (const auto& l : NewLines())
            if (l["kind"] == "event" && l["params"].contains("button"))
                out.push_back(l["name"].get<std::string>() + " " + l["params"]["button"].get<std::string>());
        return out;
    }
    std::vector<std::string> EventNames() {
        std::vector<std::string> out;
        for (const auto& l : NewLines())
            if (l["kind"] == "event") out.push_back(l["name"].get<std::string>());
        return out;
    }

    std::shared_ptr<Engine::RecordingHaptics> haptics;
    std::vector<std::string> opened;
};
