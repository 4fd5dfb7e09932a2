// 2,000 live particles on the software renderer at 540 x 960: the simulation step alone, the
// drawing alone, and a whole frame (input, update, render) as the game runs it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench/HeadlessSdl.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/ParticleSystem.h"

using namespace Engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A soft round dot, the usual particle picture.
std::shared_ptr<Sprite> Dot() {
    constexpr int n = 16;
    auto tex = std::make_shared<Texture>(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
            float a = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
            tex->SetPixel(x, y, Color32(255, 255, 255, static_cast<uint8_t>(a * 255)));
        }
    tex->Apply();
    auto sp = std::make_shared<Sprite>();
    sp->name = "dot";
    sp->texture = tex;
    sp->rect = {0, 0, n, n};
    sp->pixelsPerUnit = n;
    return sp;
}

// 1,000 a second living 2 s, capped at 2,000: a steady 2,000 live particles once warmed up.
struct Scene {
    World world;
    std::unique_ptr<Display> display;
    ParticleSystem* ps = nullptr;

    Scene() {
        display = std::make_unique<Display>(BenchSdl::MakeBackend());
        display->redrawEveryFrame(true);  // the cost of a shown frame, changed or not
        GameObject::Create("camera")->AddComponent<Camera>();
        GameObject* go = GameObject::Create("fx");
        ps = go->AddComponent<ParticleSystem>();
        ps->maxParticles = 2000;
        ps->emission.rateOverTime = 1000.0f;
        ps->startLifetime = 2.0f;
        ps->startSpeed = {0.5f, 2.0f};
        ps->startSize = {0.15f, 0.35f};
        ps->startColor = Color(1.0f, 0.85f, 0.3f, 1.0f);
        ps->shape.radius = 0.5f;
        ps->gravity = {0, -0.5f, 0};
        ps->overLifetime.enabled = true;
        ps->randomSeed = 7;
        go->AddComponent<ParticleRenderer>()->sprite = Dot();
        for (int i = 0; i < 180; ++i) ps->Simulate(kFrame);
    }
};

void BM_Simulate2000(benchmark::State& state) {
    Scene s;
    for (auto _ : state) s.ps->Simulate(kFrame);
    state.counters["particles"] = s.ps->particleCount();
}
BENCHMARK(BM_Simulate2000)->Unit(benchmark::kMicrosecond);

void BM_Draw2000(benchmark::State& state) {
    Scene s;
    for (auto _ : state) s.display->RenderFrame();
    state.counters["particles"] = s.ps->particleCount();
    state.counters["draws"] = s.display->backend().stats().draws;
}
BENCHMARK(BM_Draw2000)->Unit(benchmark::kMillisecond);

void BM_Frame2000(benchmark::State& state) {
    Scene s;
    for (auto _ : state) s.world.Step(kFrame);
    state.counters["particles"] = s.ps->particleCount();
}
BENCHMARK(BM_Frame2000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return BenchSdl::RunHeadless(argc, argv); }
