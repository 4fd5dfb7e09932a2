// Frame work while something moves: the showcase screen at 540 x 960 on the software renderer
// with its crate gliding, every frame stepped, drawn and shown. Reports the 50th and 99th
// percentile of whole frames (goal: p99 at most 4 ms), and the cost of a frame at rest.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "bench/HeadlessSdl.h"
#include "content/Showcase.h"
#include "content/language/LanguagePack.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/storage/DataFolder.h"
#include "ui/animation/WidgetAnimationBindings.h"
#include "ui/localisation/LanguageSettings.h"

using namespace Engine;

namespace {

struct Scene {
    World world;
    std::unique_ptr<Display> display;
    Transform* crate = nullptr;

    Scene() {
        Log::SetEcho(false);
        display = std::make_unique<Display>(BenchSdl::MakeBackend());
        auto cache = std::filesystem::temp_directory_path() / "merge-crates-bench-art";
        display->DeferArt(std::filesystem::path(Resources::contentRoot()) / "art", cache);
        LanguagePack::Register();
        Tavix::LanguageSettings::instance()->Init();
        Tavix::WidgetAnimationBindings::Install();
        Showcase::Register();
        SceneManager::LoadScene(Showcase::kSceneName);
        world.Steps(3);
        if (GameObject* go = GameObject::Find("Crate")) crate = go->transform();
    }
};

Scene& Get() {
    static Scene s;
    return s;
}

void BM_FrameWhileAnimating(benchmark::State& state) {
    Scene& s = Get();
    using Clock = std::chrono::steady_clock;
    std::vector<double> ms;
    int frame = 0;
    long drawnBefore = s.display->framesDrawn();
    for (auto _ : state) {
        auto t0 = Clock::now();
        if (s.crate) s.crate->localPosition({300.0f * std::sin(frame * 0.05f), 120.0f, 0.0f});
        s.world.Step(1 / 60.0f);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        ++frame;
    }
    std::sort(ms.begin(), ms.end());
    auto at = [&](double q) { return ms.empty() ? 0.0 : ms[std::min(ms.size() - 1, static_cast<size_t>(q * ms.size()))]; };
    state.counters["p50_ms"] = at(0.50);
    state.counters["p99_ms"] = at(0.99);
    state.counters["shown"] = static_cast<double>(s.display->framesDrawn() - drawnBefore) / std::max(1, frame);
    state.SetLabel(s.crate ? "goal p99 <= 4 ms" : "crate not found: static screen");
}
BENCHMARK(BM_FrameWhileAnimating)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_FrameAtRest(benchmark::State& state) {
    Scene& s = Get();
    s.world.Steps(2);
    long drawnBefore = s.display->framesDrawn();
    for (auto _ : state) s.world.Step(1 / 60.0f);
    state.counters["shown"] = static_cast<double>(s.display->framesDrawn() - drawnBefore);
    state.SetLabel("the loop does not even step these at rest");
}
BENCHMARK(BM_FrameAtRest)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace

int main(int argc, char** argv) { return BenchSdl::RunHeadless(argc, argv); }
