#pragma once
// The meta-game panels on a real preference file, headless: the reward and meta templates, one
// navigator over a plain root panel, the data store and the local achievement counters loaded
// from the file, and a stand-in rewarded video that ends as the test says.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "content/language/LanguagePack.h"
#include "content/templates/MetaTemplates.h"
#include "content/templates/PanelTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/device/Network.h"
#include "engine/storage/PrefStore.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIWidget.h"
#include "game/achievements/AchieveHelper.h"
#include "game/data/GameData.h"
#include "game/data/GameDataHooks.h"
#include "screens/base/PanelBase.h"
#include "screens/common/HeadlessNavigator.h"
#include "services/achievements/AchieveControl.h"
#include "services/achievements/AchieveStore.h"
#include "ui/navigation/PanelPrefabs.h"

// Stands in for the rewarded video: closes as soon as it has opened, earned or not.
class StandInVideo : public PanelBase {
public:
    static inline bool earned = true;
    void OnStart() override { Close(true); }
    void OnBeforeClosing() override { SetCloseResult(earned); }
};

class MetaWorld : public HeadlessNavigator<> {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        dir = FreshTestFolder("meta");
        Open();
        Engine::Network::OverrideReachable(true);
        StandInVideo::earned = true;
        world = std::make_unique<Engine::World>();
        auto* table = Tavix::PanelPrefabs::instance();
        table->prefabs.clear();
        Engine::Resources::RegisterTemplate("Test/StandInVideo", [] {
            auto* go = Engine::GameObject::Create("StandInVideo");
            go->SetActive(false);
            go->AddComponent<Engine::UIPanel>();
            go->AddComponent<StandInVideo>();
            return go;
        });
        table->prefabs.push_back({"ad_video", "Test/StandInVideo"});
        LanguagePack::Register();
        PanelTemplates::Register();
        MetaTemplates::Register();
        LoadData();
        BuildUi(true);
    }
    void TearDown() override {
        world.reset();
        GameDataHooks::getGatchaCount = nullptr;
        GameDataHooks::getNewUnlocked = nullptr;
        Engine::Network::OverrideReachable(std::nullopt);
        Tavix::Achievement::AchieveStore::Clear();
        Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
        std::filesystem::remove_all(dir);
    }

    void Open() { Engine::PrefStore::SetCurrent(Engine::PrefStore::Open(dir / "prefs.sqlite")); }
    // What a start of the program reads from the file.
    static void LoadData() {
        Tavix::Achievement::AchieveStore::Clear();
        GameData::instance()->Init();
        Tavix::Achievement::AchieveControl::Init();
        AchieveHelper::InstallHooks();
    }
    // Closes the file and loads everything again from it, as the next start would.
    void Restart() {
        Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
        Open();
        LoadData();
    }
    // Runs `work` in a child process that is killed right after it; then the next start.
    void RunKilled(const std::function<void()>& work) {
        Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
        RunInKilledChild([&] {
            Open();
            LoadData();
            work();
        });
        Open();
        LoadData();
    }

    // Pushes a panel and lets it open (its buttons are bound once it has).
    template <class T>
    T* Open(const std::string& key) {
        T* p = Push<T>(key);
        Run(0.6f);
        return p;
    }
    // Lets the top panel finish its opening (and any coin burst), closes it by its back action
    // and lets it go.
    void CloseTop() {
        Run(3.0f);
        if (auto* p = Top()) p->GoBack();
        Run(1.0f);
    }

    std::filesystem::path dir;
};
