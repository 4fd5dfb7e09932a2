// The game executable: parses the command line, opens the window (or runs headless) and runs
// the frame loop at 60 frames a second until the window closes or the frame budget is spent.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"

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

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!ParseArgs(argc, argv, opt)) return 2;
    if (!opt.dataDir.empty()) Engine::DataFolder::SetPath(opt.dataDir);

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (!opt.headless) {
        SDL_SetHint("SDL_FRAMEBUFFER_ACCELERATION", "0");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            std::fprintf(stderr, "no display (%s); running headless\n", SDL_GetError());
            opt.headless = true;
        } else {
            window = SDL_CreateWindow("Merge Crates", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
            if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
            if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
            if (!window || !renderer) {
                std::fprintf(stderr, "window failed (%s); running headless\n", SDL_GetError());
                if (window) SDL_DestroyWindow(window);
                window = nullptr;
                opt.headless = true;
            }
        }
    }

    Engine::World world;
    using Clock = std::chrono::steady_clock;
    const auto frameTime = std::chrono::microseconds(16667);
    auto last = Clock::now();
    auto next = last;
    for (long frame = 0; opt.frames < 0 || frame < opt.frames; ++frame) {
        if (window) {
            SDL_Event e;
            while (SDL_PollEvent(&e))
                if (e.type == SDL_QUIT) world.Quit();
        }
        if (world.quitRequested()) break;
        auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        if (dt > 0.1f) dt = 0.1f;  // a long stall must not make the game jump
        world.Step(frame == 0 ? 1.0f / 60.0f : dt);
        if (renderer) {
            SDL_SetRenderDrawColor(renderer, 30, 24, 40, 255);
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
        }
        if (world.quitRequested()) break;
        // Pace to 60 frames a second by sleeping, not spinning; headless runs as fast as it can.
        if (!opt.headless) {
            next += frameTime;
            auto wake = Clock::now();
            if (next > wake) std::this_thread::sleep_until(next);
            else next = wake;
        }
    }
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (!opt.headless) SDL_Quit();
    return 0;
}
