// Frame cost of the play board at its fullest on the software renderer at 540 x 960: 35 crates
// with labels, the goal guest, the chef's preview, the theme and a burst of 200 coin particles
// sucked into a counter, each frame updated, drawn and shown. Reports the median and the worst
// frame (goal: median at most 4 ms, no frame over 8 ms).
//   --screenshot=DIR  writes the board with levels 1-35 and 26-60 as PNG files into DIR instead.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/HeadlessSdl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Display.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Png.h"
#include "tests/game/environment/FullBoard.h"

using namespace Engine;

namespace {

constexpr int kCoins = 200;

struct Scene {
    World world;
    std::unique_ptr<Display> display;
    FullBoard board;

    explicit Scene(int firstLevel) {
        Log::SetEcho(false);
        display = std::make_unique<Display>(BenchSdl::MakeBackend());
        FullBoard::LoadArt(*display);
        board.Build(firstLevel);
        world.Steps(2);
    }
};

void BM_BoardFrame(benchmark::State& state) {
    Scene s(1);
    using Clock = std::chrono::steady_clock;
    std::vector<double> ms;
    long drawnBefore = s.display->framesDrawn();
    int frame = 0;
    for (auto _ : state) {
        // A fresh burst every two seconds, so 200 coins are always in flight.
        if (frame % 120 == 0) {
            if (s.board.burst) Destroy(s.board.burst->gameObject());
            s.board.Burst(kCoins);
        }
        auto t0 = Clock::now();
        s.world.Step(1 / 60.0f);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        ++frame;
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms.empty() ? 0.0 : ms[ms.size() / 2];
    state.counters["worst_ms"] = ms.empty() ? 0.0 : ms.back();
    state.counters["shown"] = static_cast<double>(s.display->framesDrawn() - drawnBefore) / std::max(1, frame);
    state.SetLabel("goal median <= 4 ms, worst <= 8 ms");
}
BENCHMARK(BM_BoardFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

int Screenshots(const std::string& dir) {
    std::filesystem::create_directories(dir);
    for (int first : {1, 26}) {
        Scene s(first);
        s.board.Burst(60);
        Camera* cam = s.board.CaptureCamera(540, 960);
        s.world.Steps(20);
        std::printf("coins in flight: %d\n", s.board.burst->ps->particleCount());
        char name[64];
        std::snprintf(name, sizeof name, "board_levels_%02d.png", first);
        Png::Save(FullBoard::ReadCapture(*s.display, cam), std::filesystem::path(dir) / name);
        std::printf("%s\n", (std::filesystem::path(dir) / name).c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string flag = "--screenshot=";
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind(flag, 0) == 0) {
            setenv("SDL_VIDEODRIVER", "dummy", 0);
            setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
            return Screenshots(std::string(argv[i]).substr(flag.size()));
        }
    return BenchSdl::RunHeadless(argc, argv);
}
