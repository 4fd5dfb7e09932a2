// The game executable: parses the command line, opens the window (or runs headless) and runs
// the frame loop at 60 frames a second until the window closes or the frame budget is spent.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "content/Showcase.h"
#include "content/language/LanguagePack.h"
#include "content/sounds/GameSounds.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Display.h"
#include "engine/render/RenderError.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PrefStore.h"
#include "ui/LanguageSettings.h"
#include "ui/WidgetAnimationBindings.h"

namespace {

struct Options {
    bool headless = false;
    long frames = -1;
    std::string dataDir;
};

bool ParseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames" && i + 1 < argc) {
            char* end = nullptr;
            o.frames = std::strtol(argv[++i], &end, 10);
            if (!end || *end || o.frames < 0) {
                std::fprintf(stderr, "--frames needs a non-negative whole number\n");
                return false;
            }
        } else if (a == "--data-dir" && i + 1 < argc) {
            o.dataDir = argv[++i];
        } else if (a == "--help" || a == "-h") {
            std::printf("usage: merge-crates [--headless] [--frames N] [--data-dir DIR]\n");
            std::exit(0);
        } else {
            std::fprintf(stderr, "unknown argument: %s (try --help)\n", a.c_str());
            return false;
        }
    }
    return true;
}

std::unique_ptr<Engine::Display> OpenDisplay(Options& opt) {
    if (!opt.headless) {
        try {
            return std::make_unique<Engine::Display>(Engine::DisplayOptions{});
        } catch (const Engine::RenderError& e) {
            std::fprintf(stderr, "no window (%s); running headless\n", e.what());
            opt.headless = true;
        }
    }
    return std::make_unique<Engine::Display>(Engine::DisplayOptions{Engine::DisplayBackend::Null, 540, 960});
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!ParseArgs(argc, argv, opt)) return 2;
    if (!opt.dataDir.empty()) Engine::DataFolder::SetPath(opt.dataDir);
    Engine::PrefStore::SetCurrent(Engine::PrefStore::Open(Engine::DataFolder::Path() / "preferences.sqlite"));

    Engine::World world;
    auto display = OpenDisplay(opt);
    Engine::InputSystem::Get();  // pumps window events once a window exists
    if (opt.headless) Engine::AudioSystem::Install(std::make_unique<Engine::RecordingBackend>());
    else Engine::AudioSystem::Install(Engine::AudioSystem::OpenDefaultBackend());
    GameSounds::Register(Engine::AudioSystem::Get());
    display->LoadArt(std::filesystem::path(Engine::Resources::contentRoot()) / "art",
                     Engine::DataFolder::Path() / "cache" / "art");

    LanguagePack::Register();
    Tavix::LanguageSettings::instance()->Init();
    Tavix::WidgetAnimationBindings::Install();
    Showcase::Register();
    Engine::SceneManager::LoadScene(Showcase::kSceneName);

    using Clock = std::chrono::steady_clock;
    const auto frameTime = std::chrono::microseconds(16667);
    auto last = Clock::now();
    auto next = last;
    for (long frame = 0; opt.frames < 0 || frame < opt.frames; ++frame) {
        auto now = Clock::now();
        float dt = frame == 0 ? 1.0f / 60.0f : std::chrono::duration<float>(now - last).count();
        last = now;
        if (dt > 0.1f) dt = 0.1f;  // a long stall must not make the game jump
        world.Step(dt);
        if (world.quitRequested()) break;
        // Pace to 60 frames a second by sleeping, not spinning; headless runs as fast as it can.
        if (!opt.headless) {
            next += frameTime;
            auto wake = Clock::now();
            if (next > wake) std::this_thread::sleep_until(next);
            else next = wake;
        }
    }
    return 0;
}
