// A board in play with no input at 540 x 960 on the software renderer: the crate in hand falls
// on its own (a row a second) and nothing else moves. Reports the CPU time of a frame (update,
// tweens, drawing and showing), how many frames were shown and how much of the window they drew.
// Goal: the game at most 2% of a core at 60 frames a second, that is about 330 us a frame.
// The frames measured run in FallingFrames, so an instruction counter can be limited to them
// (valgrind --tool=callgrind --toggle-collect='*FallingFrames*').
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "bench/HeadlessSdl.h"
#include "bench/PlayBoard.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Display.h"

using namespace Engine;

namespace {

struct Totals {
    std::vector<double> us;
    long pixels = 0;  // window pixels the shown frames drew
};

// The measured frames, kept out of line so a profiler can count only them. With a rest, each
// frame starts after a sixtieth of a second of sleep, as in the window, where the caches have
// gone cold by then: such a frame costs several times one run straight after the last.
[[gnu::noinline]] void FallingFrames(World& world, Display& display, int frames, Totals& out, bool rest) {
    for (int f = 0; f < frames; ++f) {
        if (rest) usleep(16000);
        double t0 = PlayBoard::ThreadCpuUs();
        long drawn = display.framesDrawn();
        world.Step(1.0f / 60.0f);
        out.us.push_back(PlayBoard::ThreadCpuUs() - t0);
        if (display.framesDrawn() == drawn) continue;
        if (!display.lastFrameArea()) {
            out.pixels += static_cast<long>(display.backend().width()) * display.backend().height();
            continue;
        }
        for (const RectInt& r : display.lastFrameAreas()) out.pixels += static_cast<long>(r.width) * r.height;
    }
}

void FrameWhileFalling(benchmark::State& state, bool rest) {
    Log::SetEcho(false);
    auto dir = PlayBoard::EmptyDataFolder("merge-crates-bench-falling");
    World world;
    Display display(BenchSdl::MakeBackend());
    PlayBoard::Open(world, display);
    // The first crate's entrance and the board's opening moves settle first.
    world.Steps(90, 1.0f / 60.0f);

    constexpr int kFrames = 180;  // three rows of the fall
    Totals t;
    t.us.reserve(kFrames);
    long shownBefore = display.framesDrawn();
    for (auto _ : state) FallingFrames(world, display, kFrames, t, rest);
    long shown = display.framesDrawn() - shownBefore;
    std::vector<double> us = t.us;
    std::sort(us.begin(), us.end());
    double sum = 0;
    for (double v : us) sum += v;
    auto at = [&](double q) { return us.empty() ? 0.0 : us[std::min(us.size() - 1, static_cast<size_t>(q * us.size()))]; };
    state.counters["mean_us"] = us.empty() ? 0.0 : sum / static_cast<double>(us.size());
    state.counters["p50_us"] = at(0.50);
    state.counters["p90_us"] = at(0.90);
    // At 60 frames a second: the share of one core the frames take.
    state.counters["core_pct_at_60hz"] = us.empty() ? 0.0 : sum / static_cast<double>(us.size()) * 60.0 / 1e4;
    state.counters["shown_per_frame"] = static_cast<double>(shown) / static_cast<double>(std::max<size_t>(1, us.size()));
    state.counters["px_per_shown"] = shown ? static_cast<double>(t.pixels) / static_cast<double>(shown) : 0.0;
    state.SetLabel("goal: mean <= 330 us");
    std::filesystem::remove_all(dir);
}
void BM_FrameWhileFalling(benchmark::State& state) { FrameWhileFalling(state, false); }
void BM_FrameWhileFallingAfterARest(benchmark::State& state) { FrameWhileFalling(state, true); }
BENCHMARK(BM_FrameWhileFalling)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FrameWhileFallingAfterARest)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    mallopt(M_MMAP_THRESHOLD, 1 << 20);  // as the game sets them
    mallopt(M_ARENA_MAX, 2);
    return BenchSdl::RunHeadless(argc, argv);
}
