#pragma once
// Shared set-up of the benchmarks that play: the play scene on an empty data folder with an
// in-memory store, the first-start guide already seen, stepped until its board is ready.
#include <time.h>

#include <filesystem>
#include <string>

#include "content/language/LanguagePack.h"
#include "content/scenes/GameScenes.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Display.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PrefStore.h"
#include "game/data/GameData.h"
#include "screens/play/PanelGame.h"
#include "ui/animation/WidgetAnimationBindings.h"
#include "ui/localisation/LanguageSettings.h"
#include "ui/navigation/PanelPrefabs.h"
#include "ui/navigation/UINavigationController.h"

namespace PlayBoard {

// CPU time of the calling thread in microseconds: what a frame costs, whatever else runs.
inline double ThreadCpuUs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

inline PanelGame* FindGame() {
    auto* nav = Tavix::UINavigationController::instance();
    return nav ? dynamic_cast<PanelGame*>(nav->GetPanel(Tavix::PanelPrefabs::STATIC)) : nullptr;
}

// The data folder (made empty) and store; call before the world exists.
inline std::filesystem::path EmptyDataFolder(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    Engine::DataFolder::SetPath(dir);
    Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
    return dir;
}

// Loads the art and the play scene and steps until the board is ready (start-up, the scene's
// build and its loading screen, is not play).
inline void Open(Engine::World& world, Engine::Display& display) {
    display.LoadArt(std::filesystem::path(Engine::Resources::contentRoot()) / "art",
                    std::filesystem::temp_directory_path() / "merge-crates-bench-art");
    LanguagePack::Register();
    Tavix::LanguageSettings::instance()->Init();
    Tavix::WidgetAnimationBindings::Install();
    GameData::instance()->SetTutorialFlag("tutorial_show");
    GameScenes::Register();
    GameScenes::LoadFirst(GameScenes::kGame);
    for (int i = 0; i < 600; ++i) {
        PanelGame* g = FindGame();
        if (g && g->isReady) break;
        world.Step(1.0f / 60.0f);
    }
}

}  // namespace PlayBoard
