#pragma once
// The game's panels headless over one navigator, with the real templates and panel table, the
// data store on a preference file, analytics written to its log, and an ad network that answers
// when the test says.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/language/LanguagePack.h"
#include "content/templates/GameTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/Network.h"
#include "engine/storage/PrefStore.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UILabel.h"
#include "game/app/G.h"
#include "game/data/GameData.h"
#include "screens/common/HeadlessNavigator.h"
#include "services/ads/AdControl.h"
#include "services/analytics/AnalyticControl.h"
#include "services/analytics/AnalyticsLines.h"

// The ad network: a shown video waits for Answer; a cancel drops it.
class ScriptedAds : public Tavix::AdServiceImpl {
public:
    Completion pending;
    bool timedOut = false;
    int shows = 0;
    bool isInited() const override { return true; }
    void ShowRewardVideo(Completion c, int32_t) override {
        ++shows;
        pending = std::move(c);
    }
    void ShowInterstitial(Completion c, int32_t) override {
        ++shows;
        pending = std::move(c);
    }
    void CancelRewardVideo() override { pending = nullptr; }
    bool isRequestVideoTimeout() const override { return timedOut; }
    void Answer(bool ok) {
        auto c = std::move(pending);
        pending = nullptr;
        if (c) c(ok);
    }
};

class PanelWorld : public HeadlessNavigator<AnalyticsLinesTest> {
protected:
    void SetUp() override {
        AnalyticsLinesTest::SetUp();
        dir = FreshTestFolder("panels");
        OpenStore();
        Engine::Network::OverrideReachable(true);
        world = std::make_unique<Engine::World>();
        Tavix::AnalyticControl::Init({{"API_KEY", "ABCDEFGHIJ0123456789"}});
        LanguagePack::Register();
        GameTemplates::Register();
        GameData::instance()->Init();
        auto fake = std::make_unique<ScriptedAds>();
        ads = fake.get();
        Tavix::AdControl::instance()->impl = std::move(fake);
        G::isOpenedAds = false;
        BuildUi(true);
        NewLines();
    }
    void TearDown() override {
        world.reset();
        Engine::Network::OverrideReachable(std::nullopt);
        Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
        std::filesystem::remove_all(dir);
        AnalyticsLinesTest::TearDown();
    }

    void OpenStore() { Engine::PrefStore::SetCurrent(Engine::PrefStore::Open(dir / "prefs.sqlite")); }
    static GameData& Data() { return *GameData::instance(); }
    static void SetCoins(int coins) {
        Data().ApplyRewardQueue();
        Data().IncrCoin(coins - Data().GetCoin(), false);
    }

    // Runs work in a child process killed right after it; answers what the next start reads.
    std::unique_ptr<GameData> RunKilled(const std::function<void()>& work) {
        RunInKilledChild(work);
        Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
        OpenStore();
        return GameData::LoadDetached();
    }

    // Lets a pushed panel open (its buttons are bound once it has).
    void Opened() { Run(0.6f); }

    // Adds a close handler with one parameter, as an opener does; it records the result.
    template <class T>
    struct Result {
        int calls = 0;
        T value{};
    };
    template <class T>
    std::shared_ptr<Result<T>> Listen(Tavix::UIPanelController* panel) {
        auto r = std::make_shared<Result<T>>();
        std::vector<Engine::EventDelegate::Parameter> slots{Engine::EventDelegate::Parameter(typeid(T), "result")};
        Engine::EventDelegate d(panel, "OnClose_Test", [r](std::vector<Engine::EventDelegate::Parameter>& p) {
            ++r->calls;
            r->value = p[0].Get<T>();
        }, slots);
        Engine::EventDelegate::Add(panel->onClose, std::move(d));
        return r;
    }
    // Analytics events since the last call, as "NAME button" (or just NAME).
    std::vector<std::string> Events() {
        std::vector<std::string> out;
        for (const auto& l : NewLines()) {
            if (l["kind"] != "event") continue;
            std::string e = l["name"].get<std::string>();
            if (l["params"].contains("button")) e += " " + l["params"]["button"].get<std::string>();
            out.push_back(e);
        }
        return out;
    }
    static std::string Text(const Engine::Ref<Engine::UILabel>& l) { return l ? l->text() : std::string("<none>"); }
    static bool Shown(Engine::GameObject* go) { return go && go->activeInHierarchy(); }
    template <class C>
    static bool Shown(const Engine::Ref<C>& c) {
        return c && c->gameObject()->activeInHierarchy();
    }

    std::filesystem::path dir;
    ScriptedAds* ads = nullptr;
};
