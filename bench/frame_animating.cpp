// Frame work while something moves: a card screen of the widget toolkit at 540 x 960 on the
// software renderer with its crate gliding, every frame stepped, drawn and shown. Reports the 50th
// and 99th percentile of whole frames (goal: p99 at most 4 ms), and the cost of a frame at rest.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/HeadlessSdl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UICamera.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/UISprite.h"
#include "ui/animation/WidgetAnimationBindings.h"

using namespace Engine;

namespace {

constexpr const char* kSceneName = "AnimatingCard";

UISprite* AddSprite(Transform* parent, const std::string& name, const std::string& sprite, int w, int h, Vector3 pos,
                    int depth) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->localPosition(pos);
    auto* s = go->AddComponent<UISprite>();
    s->atlas(Atlas::Find("Samples"));
    s->spriteName(sprite);
    s->SetDimensions(w, h);
    s->depth(depth);
    return s;
}

UILabel* AddLabel(Transform* parent, const std::string& name, const std::string& text, int size, Vector3 pos,
                  int depth, Color color) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->localPosition(pos);
    auto* l = go->AddComponent<UILabel>();
    l->fontSize(size);
    l->text(text);
    // The box is as wide as the card and 20 units taller than the font size: the title at 96 gets
    // 900 x 116.
    l->SetDimensions(900, size + 20);
    l->depth(depth);
    l->color(color);
    return l;
}

// The label is a child of the button's sprite, at its origin and one depth above it (3 over 2), so
// it moves with the button and is drawn on top.
UIButton* AddButton(Transform* parent, const std::string& name, const std::string& text, int w, int h, Vector3 pos,
                    int size) {
    UISprite* s = AddSprite(parent, name, "button", w, h, pos, 2);
    s->type(UIBasicSprite::Type::Sliced);
    s->raycastTarget = true;
    AddLabel(s->transform(), "Label", text, size, {0, 0, 0}, 3, Color::white());
    return s->gameObject()->AddComponent<UIButton>();
}

// A card of the toolkit's sample art: a panel with a title, a crate with its level, a line of
// text and two buttons.
void BuildCard() {
    auto* root = GameObject::Create("UI Root");
    root->AddComponent<UIRoot>();
    auto* camGo = GameObject::Create("UICamera", root->transform());
    camGo->transform()->localPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    cam->fitWidth = Camera::kUiWidth;
    cam->backgroundColor = Color::FromBytes(38, 30, 52);
    camGo->AddComponent<UICamera>();

    auto* panelGo = GameObject::Create("Panel", root->transform());
    panelGo->AddComponent<UIPanel>()->depth(0);
    Transform* p = panelGo->transform();
    AddSprite(p, "Card", "panel", 900, 1300, {0, 0, 0}, 0)->type(UIBasicSprite::Type::Sliced);
    AddLabel(p, "Title", "Merge Crates", 96, {0, 480, 0}, 2, Color::FromBytes(92, 52, 28));
    // Scene looks this object up by its name to move it; under another name the animated benchmark
    // would run on a still screen.
    AddSprite(p, "Crate", "crate", 320, 320, {0, 120, 0}, 2);
    // A child of the panel, not of the crate, so the number stays in place while the crate glides
    // beneath it.
    AddLabel(p, "CrateLevel", "2048", 72, {0, 120, 0}, 3, Color::white());
    AddLabel(p, "Counter", "Tap the button", 54, {0, -200, 0}, 2, Color::FromBytes(70, 60, 80));
    AddButton(p, "Button", "Play", 520, 170, {0, -380, 0}, 64);
    AddButton(p, "Language", "English", 360, 110, {0, -540, 0}, 44);
}

// The world is declared first, so it exists before the display is made and is destroyed after it.
struct Scene {
    World world;
    std::unique_ptr<Display> display;
    Transform* crate = nullptr;

    Scene() {
        Log::SetEcho(false);
        display = std::make_unique<Display>(BenchSdl::MakeBackend());
        auto cache = std::filesystem::temp_directory_path() / "merge-crates-bench-art";
        // The cache folder is left in place at the end, and PlayBoard::Open names the same one.
        display->DeferArt(std::filesystem::path(Resources::contentRoot()) / "art", cache);
        Tavix::WidgetAnimationBindings::Install();
        SceneManager::Register(kSceneName, BuildCard);
        SceneManager::LoadScene(kSceneName);
        // The crate is looked up only after these steps, once the scene has been built. If it is
        // not found the pointer stays null, which the animated benchmark tests before each move
        // and reports in its label.
        world.Steps(3);
        if (GameObject* go = GameObject::Find("Crate")) crate = go->transform();
    }
};

// Built on the first call and shared by both benchmarks, so neither times the set-up. That call
// comes from a running benchmark, after RunHeadless has set the SDL variables; a global would be
// built before main and miss them.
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
        // The crate swings 300 units either side of the centre at the height BuildCard gave it. A
        // full swing takes 2 pi / 0.05, about 126 frames, and the fastest move is about 15 units a
        // frame. The move comes before the step so that the same frame shows it.
        if (s.crate) s.crate->localPosition({300.0f * std::sin(frame * 0.05f), 120.0f, 0.0f});
        s.world.Step(1 / 60.0f);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        ++frame;
    }
    std::sort(ms.begin(), ms.end());
    // Picks from the sorted times by rank: with 600 frames, 0.99 gives index 594, which leaves
    // five slower frames above it. The min keeps a q of 1 on the last entry, and an empty list
    // gives 0.
    auto at = [&](double q) { return ms.empty() ? 0.0 : ms[std::min(ms.size() - 1, static_cast<size_t>(q * ms.size()))]; };
    state.counters["p50_ms"] = at(0.50);
    state.counters["p99_ms"] = at(0.99);
    // The share of steps that drew a frame: 1 means every step did, and less means the times
    // include steps that showed nothing.
    state.counters["shown"] = static_cast<double>(s.display->framesDrawn() - drawnBefore) / std::max(1, frame);
    state.SetLabel(s.crate ? "goal p99 <= 4 ms" : "crate not found: static screen");
}
// The count is fixed so the percentiles rest on 600 samples, ten seconds of game time, however
// fast the machine is.
BENCHMARK(BM_FrameWhileAnimating)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_FrameAtRest(benchmark::State& state) {
    Scene& s = Get();
    // If the animated benchmark ran before, its last move may still be settling; these steps are
    // neither timed nor counted.
    s.world.Steps(2);
    long drawnBefore = s.display->framesDrawn();
    for (auto _ : state) s.world.Step(1 / 60.0f);
    // A plain count here, not a share as in the animated benchmark: 0 means that none of the 300
    // steps drew.
    state.counters["shown"] = static_cast<double>(s.display->framesDrawn() - drawnBefore);
    state.SetLabel("the loop does not even step these at rest");
}
BENCHMARK(BM_FrameAtRest)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace

int main(int argc, char** argv) { return BenchSdl::RunHeadless(argc, argv); }
