// A scripted ten-minute game on the play scene at 540 x 960 on the software renderer: fixed
// 1/60 s steps, a move and a drop every few seconds, each panel closed after a second (a game
// over restarts the run). Reports the CPU time of whole frames (update, turn, tweens, drawing):
// p50, p99 and the worst frame. Goal: p99 at most 4 ms and no frame over 16.7 ms. Also reports
// memory at the start, after one and five minutes and at the end; goal: private memory grows by
// at most 0.5 MB from the first minute to the end.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/HeadlessSdl.h"
#include "bench/PlayBoard.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/WorldLoop.h"
#include "engine/render/Display.h"
#include "screens/play/PanelGame.h"
#include "ui/navigation/UINavigationController.h"

using namespace Engine;

namespace {

double ThreadCpuMs() { return PlayBoard::ThreadCpuUs() / 1e3; }

// A figure of /proc/self/status in MB ("VmRSS:" the whole resident memory, "RssAnon:" its
// private part, "RssFile:" mapped files and shared libraries).
double StatusMb(const std::string& field = "VmRSS:") {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == field) {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
    return 0.0;
}
double ResidentMb() { return StatusMb(); }

// The allocator's view: bytes handed out (heap and own mappings) and bytes free inside the heap.
struct HeapMb {
    double used = 0, free = 0;
};
HeapMb Heap() {
    struct mallinfo2 m = mallinfo2();
    return {static_cast<double>(m.uordblks + m.hblkhd) / (1024.0 * 1024.0),
            static_cast<double>(m.fordblks) / (1024.0 * 1024.0)};
}

void BM_PlaySession(benchmark::State& state) {
    Log::SetEcho(false);
    auto dir = PlayBoard::EmptyDataFolder("merge-crates-bench-play");
    World world;
    Display display(BenchSdl::MakeBackend());
    PlayBoard::Open(world, display);

    constexpr int kFrames = 10 * 60 * 60;
    constexpr int kReleaseFrames = static_cast<int>(WorldLoop::kBusyReleaseIntervalSeconds * 60);
    std::mt19937 rng(7);
    // Written by index: its pages are touched before the start figures, not during the game.
    std::vector<double> ms(static_cast<size_t>(kFrames));
    int drops = 0, panelsAnswered = 0, panelFrames = 0;
    double rssMinute = 0, rssHalf = 0;  // after one and after five minutes: growth that levels off or goes on
    double anonMinute = 0, anonHalf = 0;  // the private part of it (the rest is code and files read)
    double heapMinute = 0, heapFreeMinute = 0, textMinute = 0;
    double textStart = 0;                // bytes of cached text pictures at the first frame
    const double rssStart = ResidentMb();
    const double anonStart = StatusMb("RssAnon:");
    const HeapMb heapStart = Heap();
    for (auto _ : state) {
        for (int f = 0; f < kFrames; ++f) {
            PanelGame* game = PlayBoard::FindGame();
            auto* nav = Tavix::UINavigationController::instance();
            if (nav && nav->hasOpenedPanel()) {
                if (++panelFrames >= 60) {  // a second to read it, then it closes (no revive, no purchase)
                    panelFrames = 0;
                    nav->topPanel()->Close();
                    ++panelsAnswered;
                }
            } else if (game && f % 150 == 0 && game->CanInteraction()) {
                int steps = static_cast<int>(rng() % 5) - 2;
                for (int i = 0; i < std::abs(steps); ++i)
                    game->DispatchGesture(steps < 0 ? SwipeDirection::Left : SwipeDirection::Right);
                game->DispatchGesture(SwipeDirection::Down);
                ++drops;
            }
            double t0 = ThreadCpuMs();
            world.Step(1.0f / 60.0f);
            // What the game loop does while frames follow one another: free heap pages go back
            // every few seconds, in the frame's own time.
            if (f % kReleaseFrames == kReleaseFrames - 1) WorldLoop::ReleaseFreeMemory();
            ms[static_cast<size_t>(f)] = ThreadCpuMs() - t0;
            if (f == 60 * 60) {
                rssMinute = ResidentMb();
                anonMinute = StatusMb("RssAnon:");
                const HeapMb heap = Heap();
                heapMinute = heap.used;
                heapFreeMinute = heap.free;
                textMinute = static_cast<double>(display.texts().bytes()) / (1024.0 * 1024.0);
            }
            if (f == 0) textStart = static_cast<double>(display.texts().bytes()) / (1024.0 * 1024.0);
            if (f == kFrames / 2) {
                rssHalf = ResidentMb();
                anonHalf = StatusMb("RssAnon:");
            }
        }
    }
    std::sort(ms.begin(), ms.end());
    auto at = [&](double q) { return ms.empty() ? 0.0 : ms[std::min(ms.size() - 1, static_cast<size_t>(q * ms.size()))]; };
    state.counters["p50_ms"] = at(0.50);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = ms.empty() ? 0.0 : ms.back();
    state.counters["over_16ms"] = static_cast<double>(std::count_if(ms.begin(), ms.end(), [](double v) { return v > 16.7; }));
    state.counters["drops"] = drops;
    state.counters["panels"] = panelsAnswered;
    // Memory at the first ready board and after the session: no growth over ten minutes of play.
    state.counters["rss_start_mb"] = rssStart;
    state.counters["rss_end_mb"] = ResidentMb();
    state.counters["text_cache_mb"] = static_cast<double>(display.texts().bytes()) / (1024.0 * 1024.0);
    state.counters["text_cache_start_mb"] = textStart;
    state.counters["text_cache_1min_mb"] = textMinute;
    state.counters["text_cache_entries"] = static_cast<double>(display.texts().size());
    state.counters["rss_1min_mb"] = rssMinute;
    state.counters["rss_5min_mb"] = rssHalf;
    // Where it goes: private pages, the allocator's live blocks and its free space.
    state.counters["anon_start_mb"] = anonStart;
    state.counters["anon_1min_mb"] = anonMinute;
    state.counters["anon_5min_mb"] = anonHalf;
    const double anonEnd = StatusMb("RssAnon:");
    state.counters["anon_end_mb"] = anonEnd;
    // The goal: private memory grows by at most 0.5 MB from the first minute to the end.
    state.counters["anon_growth_1min_end_mb"] = anonEnd - anonMinute;
    // Pictures whose uploads are held at the end, and those let go for not being drawn.
    if (auto* sdl = dynamic_cast<SdlBackend*>(&display.backend())) {
        state.counters["uploads_held"] = static_cast<double>(sdl->uploadsHeld());
        state.counters["uploads_dropped"] = static_cast<double>(sdl->uploadsDropped());
    }
    state.counters["heap_start_mb"] = heapStart.used;
    state.counters["heap_1min_mb"] = heapMinute;
    state.counters["heap_end_mb"] = Heap().used;
    state.counters["heap_free_start_mb"] = heapStart.free;
    state.counters["heap_free_1min_mb"] = heapFreeMinute;
    state.counters["heap_free_end_mb"] = Heap().free;
    state.SetLabel("goal: p99 <= 4 ms, none over 16.7 ms, private memory growth after the first minute <= 0.5 MB");
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PlaySession)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    mallopt(M_MMAP_THRESHOLD, 1 << 20);  // as the game sets them, so its memory is measured as it runs
    mallopt(M_ARENA_MAX, 2);
    return BenchSdl::RunHeadless(argc, argv);
}
