// The game executable: parses the command line, opens the window (or runs headless) and runs the
// frame loop until the window closes, Ctrl-C or SIGTERM arrives, or the frame count is spent.
// The first frame is drawn before anything slow: the audio device opens on its own thread and
// the sounds are read from their cache (or made) only after that frame.
#include <malloc.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "content/language/LanguagePack.h"
#include "content/scenes/GameScenes.h"
#include "content/scenes/TitleScenes.h"
#include "content/sounds/GameSounds.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/core/WorldLoop.h"
#include "engine/input/EventWaiter.h"
#include "engine/input/InputSystem.h"
#include "engine/render/ArtMaker.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderError.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PrefStore.h"
#include "screens/base/PanelGameLoading.h"
#include "ui/animation/WidgetAnimationBindings.h"
#include "ui/localisation/LanguageSettings.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    bool headless = false;
    long frames = -1;
    bool stats = false;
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
        } else if (a == "--stats") {
            o.stats = true;
        } else if (a == "--help" || a == "-h") {
            std::printf(
                "usage: merge-crates [--headless] [--frames N] [--data-dir DIR] [--stats]\n"
                "  --headless    no window and no sound; paced to real time unless --frames is given\n"
                "  --frames N    run N frames of 1/60 s of game time each, then quit\n"
                "  --data-dir    where saved data and caches live\n"
                "  --stats       report each drawn frame, the first one of an interactive first screen and\n"
                "                the frame counts on stderr\n"
                "Quit with the window's close button, Ctrl-C or SIGTERM.\n");
            std::exit(0);
        } else {
            std::fprintf(stderr, "unknown argument: %s (try --help)\n", a.c_str());
            return false;
        }
    }
    return true;
}

bool DisplayAvailable() {
    // SDL quietly picks its offscreen driver when nothing else works; an explicit choice stands.
    if (const char* drv = std::getenv("SDL_VIDEODRIVER"); drv && *drv) return true;
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

std::unique_ptr<Engine::Display> OpenDisplay(Options& opt) {
    if (!opt.headless && !DisplayAvailable()) {
        std::fprintf(stderr, "No display found: running headless.\n");
        opt.headless = true;
    }
    if (!opt.headless) {
        Engine::DisplayOptions o;
        // The software renderer meets the frame goal at these sizes and loads no GL driver.
        o.forceSoftware = true;
        o.vsync = false;
        // The portrait screen whole in any window: side bars in a wider one, bars above and below
        // in a taller one, black either way.
        o.maxAspect = o.minAspect = Engine::Camera::kUiWidth / 1920.0f;
        o.fitScreen = true;
        o.requireDisplay = true;
        try {
            return std::make_unique<Engine::Display>(o);
        } catch (const Engine::RenderError& e) {
            std::fprintf(stderr, "No display found (%s): running headless.\n", e.what());
            opt.headless = true;
        }
    }
    return std::make_unique<Engine::Display>(Engine::DisplayOptions{Engine::DisplayBackend::Null, 540, 960});
}

}  // namespace

int main(int argc, char** argv) {
    const auto started = Clock::now();
    // Blocks of a megabyte and more (art pages at start-up, a screen read back for a panel) get
    // pages of their own that go back to the system when freed. Left to itself the allocator
    // raises this bound after the first big free and then keeps every freed block in its heap, so
    // resident memory would climb by a step at the first panels that need one and stay there.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    // Every thread that allocates (the art drawn on a first start, the cache writer, sound and
    // the service back-ends) would otherwise get an arena of its own, whose freed pages stay.
    mallopt(M_ARENA_MAX, 2);
    // The same program makes the art when the game finds it missing, in a process of its own.
    if (Engine::ArtMaker::IsChildCommand(argc, argv)) return Engine::ArtMaker::RunChild(argc, argv);
    Options opt;
    if (!ParseArgs(argc, argv, opt)) return 2;
    if (!opt.dataDir.empty()) Engine::DataFolder::SetPath(opt.dataDir);
    Engine::PrefStore::SetCurrent(Engine::PrefStore::Open(Engine::DataFolder::Path() / "preferences.sqlite"));

    Engine::World world;
    auto display = OpenDisplay(opt);
    // Ctrl-C and SIGTERM end the loop through the quit hooks in both modes. Ours replace SDL's
    // handlers, which it installs only where a signal is left at its default: a game started
    // from a script in the background inherits an ignored SIGINT and would not hear Ctrl-C.
    Engine::EventWaiter::CatchQuitSignals();
    world.AddPhaseHook(Engine::FramePhase::Input, [&world] {
        if (Engine::EventWaiter::quitSignalled()) world.Quit();
    });
    Engine::InputSystem::Get();  // pumps window events once a window exists

    // Silent until the device is open; what plays meanwhile carries on on the device.
    auto& audio = Engine::AudioSystem::Install(std::make_unique<Engine::RecordingBackend>());
    if (!opt.headless) audio.UseBackendWhenReady(Engine::AudioSystem::OpenDefaultBackendAsync());
    Engine::SoundSynth::CacheFolder(Engine::DataFolder::Path() / "cache" / "sounds");
    GameSounds::Register(audio);
    display->DeferArt(std::filesystem::path(Engine::Resources::contentRoot()) / "art",
                      Engine::DataFolder::Path() / "cache" / "art", "/proc/self/exe");

    LanguagePack::Register();
    Tavix::LanguageSettings::instance()->Init();
    Tavix::WidgetAnimationBindings::Install();
    GameScenes::Register();
    TitleScenes::Register();
    GameScenes::LoadFirst(TitleScenes::kSplash);

    // The first frame drawn once the first screen takes input is marked for the start-up figures.
    bool titleInteractive = false;
    // The first screen (the title, or play for a new player) takes input once its loading
    // screen has closed.
    if (opt.stats) PanelGameLoading::onClosed = [&titleInteractive] { titleInteractive = true; };
    // The figures go out in one write every tenth of a second at most, and before the loop
    // rests: a write a frame would cost more than some frames do.
    std::string statsLines;
    auto lastStatsWrite = Clock::now();
    auto writeStats = [&] {
        if (statsLines.empty()) return;
        std::fwrite(statsLines.data(), 1, statsLines.size(), stderr);
        std::fflush(stderr);
        statsLines.clear();
        lastStatsWrite = Clock::now();
    };
    display->onFrameDrawn = [&] {
        if (display->framesDrawn() == 1) audio.PrepareInBackground();  // after the first frame
        if (!opt.stats) return;
        const auto now = Clock::now();
        const double at = std::chrono::duration<double>(now - started).count();
        char line[64];
        std::snprintf(line, sizeof line, "frame drawn at %.3f s\n", at);
        statsLines += line;
        bool urgent = display->framesDrawn() == 1;
        if (titleInteractive) {
            titleInteractive = false;
            std::snprintf(line, sizeof line, "title interactive at %.3f s\n", at);
            statsLines += line;
            urgent = true;
        }
        if (urgent || now - lastStatsWrite >= std::chrono::milliseconds(100)) writeStats();
    };

    Engine::WorldLoopOptions lo;
    lo.frames = opt.frames;
    lo.fixedStep = opt.headless || opt.frames >= 0;
    lo.paced = !(opt.headless && opt.frames >= 0);  // a counted headless run goes as fast as it can
    Engine::WorldLoop loop(world, lo, [&writeStats](double seconds) {
        writeStats();
        Engine::EventWaiter::Wait(seconds);
    });
    long frames = loop.Run();
    writeStats();
    PanelGameLoading::onClosed = nullptr;
    if (!world.quitRequested()) world.Quit();  // the frame count is spent: quit as the window would
    if (opt.stats)
        std::fprintf(stderr, "frames: %ld stepped, %ld drawn (%ld from the last frame's calls)\n", frames, display->framesDrawn(),
                     display->framesQuick());
    return 0;
}
