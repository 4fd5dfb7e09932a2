// A screen of 300 widgets (40 of them labels) on the software renderer at 540 x 960:
// frame render time, and the time of one click hit test among them.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/HeadlessSdl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UICamera.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UISprite.h"

using namespace Engine;

namespace {

// Holds the whole test scene, built once by the constructor. `world` is declared first, so it
// exists before the display and the first object are made, and is destroyed after `display`. `ui`
// is a plain pointer to a component of the UICamera object and is not deleted here.
struct Screen {
    World world;
    std::unique_ptr<Display> display;
    UICamera* ui = nullptr;

    Screen() {
        Log::SetEcho(false);
        display = std::make_unique<Display>(BenchSdl::MakeBackend());
        display->redrawEveryFrame(true);  // the cost of a shown frame, changed or not
        auto* camGo = GameObject::Create("UICamera");
        camGo->transform()->position({0, 0, -10});
        auto* cam = camGo->AddComponent<Camera>();
        cam->fitWidth = Camera::kUiWidth;
        ui = camGo->AddComponent<UICamera>();

        // A few pictures packed into one atlas, as the game's art would be.
        std::vector<AtlasInput> inputs;
        // The casts to a byte lose nothing over these six pictures: at i = 5 the first channel is
        // 200 and the third is 50. More pictures would need other factors, since 40 * i passes 255
        // at i = 7.
        for (int i = 0; i < 6; ++i) {
            AtlasInput in;
            in.name = "s" + std::to_string(i);
            in.image = Image(64, 64, Color32(static_cast<uint8_t>(40 * i), 120, static_cast<uint8_t>(200 - 30 * i)));
            in.border = {16, 16, 16, 16};
            inputs.push_back(in);
        }
        auto atlas = Atlas::Pack("bench", inputs);

        // 6 panels; 260 sprites (every third a button, every fifth sliced) and 40 labels.
        std::vector<UIPanel*> panels;
        for (int p = 0; p < 6; ++p) {
            auto* pg = GameObject::Create("panel" + std::to_string(p));
            auto* panel = pg->AddComponent<UIPanel>();
            // Depths step by five, so the panels get 0, 5, 10, 15, 20 and 25.
            panel->depth(p * 5);
            // Widgets are dealt out by i % 6, so about a sixth of them land in this one clipped
            // panel and the measured frame includes clipping work.
            if (p == 5) {
                panel->clipping(UIPanel::Clipping::SoftClip);
                panel->SetRect(0, -400, 1000, 600);
            }
            panels.push_back(panel);
        }
        for (int i = 0; i < 260; ++i) {
            auto* go = GameObject::Create("w" + std::to_string(i), panels[static_cast<size_t>(i % 6)]->transform());
            // Multiplying by a number that shares no factor with the range scatters the sprites
            // without a random source, so every run measures the same layout. For i = 11, 1067 %
            // 1000 gives x = -433 and 671 gives y = -229.
            float x = static_cast<float>((i * 97) % 1000) - 500.0f, y = static_cast<float>((i * 61) % 1800) - 900.0f;
            go->transform()->localPosition({x, y, 0});
            auto* s = go->AddComponent<UISprite>();
            s->atlas(atlas);
            s->spriteName("s" + std::to_string(i % 6));
            s->SetDimensions(120 + (i % 4) * 20, 90 + (i % 3) * 20);
            s->depth(i);
            if (i % 5 == 0) s->type(UIBasicSprite::Type::Sliced);
            if (i % 3 == 0) go->AddComponent<UIButton>();
        }
        for (int i = 0; i < 40; ++i) {
            auto* go = GameObject::Create("l" + std::to_string(i), panels[static_cast<size_t>(i % 6)]->transform());
            go->transform()->localPosition({static_cast<float>((i * 131) % 900) - 450.0f, static_cast<float>((i * 83) % 1700) - 850.0f, 0});
            auto* l = go->AddComponent<UILabel>();
            l->SetDimensions(300, 60);
            l->fontSize(36);
            // Label depths run from 1000 to 1039, beyond the highest sprite depth of 259.
            l->depth(1000 + i);
            l->text("Label " + std::to_string(i * 1234));
            if (i % 4 == 0) l->effectStyle(UILabel::Effect::Shadow);
        }
        world.Step(1 / 60.0f);  // start everything, fill the text cache
    }
};

// The static is built on the first call, outside the timed loops, and then shared by both
// benchmarks and their repetitions. A change one benchmark made to the scene would show up in the
// other.
Screen& Get() {
    static Screen s;
    return s;
}

void BM_WidgetScreenRender(benchmark::State& state) {
    Screen& s = Get();
    for (auto _ : state) {
        // The world is not stepped here, so the time is that of rendering alone, for a scene that
        // stays the same between iterations.
        s.display->RenderFrame();
    }
    state.counters["draws"] = s.display->backend().stats().draws;
}
BENCHMARK(BM_WidgetScreenRender)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_WidgetScreenHitTest(benchmark::State& state) {
    Screen& s = Get();
    int i = 0;
    size_t hits = 0;
    for (auto _ : state) {
        // Steps over the screen in a fixed pattern that stays inside 540 x 960, so hits and misses
        // mix the same way each run. For i = 20 the pixel is (200, 100).
        Vector2 px{static_cast<float>((i * 37) % 540), static_cast<float>((i * 53) % 960)};
        GameObject* hit = s.ui->Raycast(px);
        // Keeps the compiler from dropping a ray cast whose result would otherwise matter little.
        benchmark::DoNotOptimize(hit);
        hits += hit != nullptr;
        ++i;
    }
    // `i` now equals the number of casts, so 300 hits in 400 casts give 0.75; the lower bound of 1
    // avoids a division by zero.
    state.counters["hitRate"] = static_cast<double>(hits) / static_cast<double>(std::max(1, i));
}
BENCHMARK(BM_WidgetScreenHitTest)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return BenchSdl::RunHeadless(argc, argv); }
