// Frame cost of a UI-like screen on the software renderer at 540 x 960: 300 quads (atlas
// sprites, sliced panels, flat fills) and 40 cached labels, and the start-up cost of the art.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "bench/HeadlessSdl.h"
#include "engine/core/World.h"
#include "engine/render/ArtPipeline.h"
#include "engine/render/Atlas.h"
#include "engine/render/TextCache.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Measures drawing one fixed screen and preparing its art and text. Build lays the screen out once
// from an atlas and a text cache, and DrawScreen replays it through the backend, so the frame
// benchmarks time drawing and not layout. One frame benchmark repeats the same sizes and the other
// changes them before each frame. The start-up benchmarks load the art with an emptied or a filled
// cache folder and check the report to prove which case ran.
ArtOptions Art(const fs::path& cache) {
    ArtOptions o;
    o.sourceDir = fs::path(TAVIX_CONTENT_DIR) / "art";
    o.cacheDir = cache;
    o.scale = 0.5f;  // 540 / 1080
    return o;
}

struct Screen300 {
    // Holds both the 240 sprites and the 20 flat fills; with the 40 sliced entries that makes the
    // 300.
    std::vector<Quad> quads;
    struct Sliced {
        std::shared_ptr<Sprite> sprite;
        Rect dst;
    };
    std::vector<Sliced> sliced;
    struct Label {
        std::shared_ptr<Texture> tex;
        Rect dst;
    };
    std::vector<Label> labels;
};

Screen300 Build(const Atlas& atlas, TextCache& texts) {
    Screen300 s;
    const char* simple[] = {"crate", "coin", "star"};
    // 240 simple sprites in a grid of 48-pixel cells.
    for (int i = 0; i < 240; ++i) {
        auto sp = atlas.GetSprite(simple[i % 3]);
        Quad q;
        // This is a bare pointer that does not keep the texture alive, so the atlas has to outlive
        // the screen. Callers declare the atlas first for that reason.
        q.texture = sp->texture.get();
        q.src = sp->rect;
        // Eleven sprites to a row: i = 25 is column 3 of row 2 and lands at (150, 94).
        q.dst = {static_cast<float>((i % 11) * 48 + 6), static_cast<float>((i / 11) * 42 + 10), 40, 40};
        q.color = Color(1, 1, 1, i % 5 == 0 ? 0.6f : 1.0f);
        s.quads.push_back(q);
    }
    // 40 sliced panels and buttons (9 quads each when drawn).
    for (int i = 0; i < 40; ++i)
        s.sliced.push_back({atlas.GetSprite(i % 2 ? "panel" : "button"),
                            {static_cast<float>((i % 4) * 130 + 10), static_cast<float>((i / 4) * 90 + 20), 120, 60}});
    // 20 flat fills (backdrops, bars).
    for (int i = 0; i < 20; ++i) {
        Quad q;
        q.dst = {0, static_cast<float>(i * 48), 540, 6};
        q.color = Color(0, 0, 0, 0.3f);
        s.quads.push_back(q);
    }
    TextStyle style;
    style.size = 18;
    for (int i = 0; i < 40; ++i) {
        auto tex = texts.Get("Level " + std::to_string(i + 1), style);
        // Each label sits 20 pixels right of and below the corner of the panel with the same
        // index: for i = 5 the panel is at (140, 110) and the label at (160, 130). Taking the size
        // from the texture draws the text unscaled.
        s.labels.push_back({tex, {static_cast<float>((i % 4) * 130 + 30), static_cast<float>((i / 4) * 90 + 40),
                                  static_cast<float>(tex->width()), static_cast<float>(tex->height())}});
    }
    return s;
}

void DrawScreen(SdlBackend& b, const Screen300& s) {
    b.BeginFrame();
    b.Clear(Color(0.2f, 0.3f, 0.45f, 1));
    // The clip ends at y = 900, so it cuts the last sprite row (892 to 932) and leaves out the
    // last fill at 912.
    b.SetClip(RectInt{0, 0, 540, 900});
    // Later draws cover earlier ones: panels must follow the sprites and fills, and labels must
    // come last to stay readable on their panels.
    for (auto& q : s.quads) b.Draw(q);
    for (auto& p : s.sliced) {
        auto& br = p.sprite->border;
        b.DrawSliced(p.sprite->texture.get(), p.sprite->rect, br.left, br.top, br.right, br.bottom, p.dst, 1.0f,
                     Color::white());
    }
    for (auto& l : s.labels) {
        Quad q;
        q.texture = l.tex.get();
        q.dst = l.dst;
        q.color = Color::black();
        b.Draw(q);
    }
    b.Present();
}

void BM_Frame300Quads40Labels(benchmark::State& state) {
    World world;
    auto b = BenchSdl::MakeBackend();
    auto atlas = ArtPipeline::LoadAtlas(fs::path(TAVIX_CONTENT_DIR) / "art" / "Samples", Art({}));
    TextCache texts;
    Screen300 screen = Build(*atlas, texts);
    DrawScreen(*b, screen);  // uploads happen once, outside the timing
    for (auto _ : state) {
        DrawScreen(*b, screen);
        b->ReadPixels({0, 0, 1, 1});  // waits for the frame to be rasterised
    }
    state.counters["draws"] = b->stats().draws;
}
BENCHMARK(BM_Frame300Quads40Labels)->Unit(benchmark::kMillisecond);

// Worst case: every sprite changes size every frame (as under scale tweens), so no resized copy
// is ever reused and each draw is a scaled copy.
void BM_Frame300QuadsResizedEveryFrame(benchmark::State& state) {
    World world;
    auto b = BenchSdl::MakeBackend();
    auto atlas = ArtPipeline::LoadAtlas(fs::path(TAVIX_CONTENT_DIR) / "art" / "Samples", Art({}));
    TextCache texts;
    Screen300 screen = Build(*atlas, texts);
    DrawScreen(*b, screen);
    int frame = 0;
    for (auto _ : state) {
        // Runs 1 to 7, then 0, so two frames in a row never share a size: sprites go from 36 to 43
        // pixels and panels from 112 to 119 wide.
        float grow = static_cast<float>(++frame % 8);
        // Flat fills have no texture and keep their 540 x 6 shape.
        for (auto& q : screen.quads)
            if (q.texture) q.dst.width = q.dst.height = 36 + grow;
        for (auto& p : screen.sliced) p.dst.width = 112 + grow;
        DrawScreen(*b, screen);
        b->ReadPixels({0, 0, 1, 1});
    }
}
BENCHMARK(BM_Frame300QuadsResizedEveryFrame)->Unit(benchmark::kMillisecond);

void BM_ArtStartupCold(benchmark::State& state) {
    World world;
    fs::path cache = fs::temp_directory_path() / "bench_art_cold";
    for (auto _ : state) {
        state.PauseTiming();
        // Each pass must start without the files the previous load left behind, or only the first
        // would be cold.
        fs::remove_all(cache);
        state.ResumeTiming();
        ArtReport r;
        ArtPipeline::Load(Art(cache), &r);
        benchmark::DoNotOptimize(r);
        if (r.rasterised == 0) state.SkipWithError("expected a cold start");
    }
    fs::remove_all(cache);
}
BENCHMARK(BM_ArtStartupCold)->Unit(benchmark::kMillisecond);

void BM_ArtStartupCached(benchmark::State& state) {
    World world;
    fs::path cache = fs::temp_directory_path() / "bench_art_cached";
    fs::remove_all(cache);
    // Fills the cache outside the timing. The folder is cleared first so that leftovers of an
    // earlier run cannot stand in for this load.
    ArtPipeline::Load(Art(cache));
    for (auto _ : state) {
        ArtReport r;
        ArtPipeline::Load(Art(cache), &r);
        benchmark::DoNotOptimize(r);
        if (r.rasterised != 0) state.SkipWithError("expected the cache to be used");
    }
    fs::remove_all(cache);
}
BENCHMARK(BM_ArtStartupCached)->Unit(benchmark::kMillisecond);

void BM_TextRasterise(benchmark::State& state) {
    World world;
    int n = 0;
    TextStyle style;
    style.size = 18;
    TextCache texts;
    // The cache lives across passes, so the counter gives each one a text not asked for before
    // (\"Score 0\", \"Score 1\"); a repeated text could be answered without rasterising.
    for (auto _ : state) benchmark::DoNotOptimize(texts.Get("Score " + std::to_string(n++), style));
}
BENCHMARK(BM_TextRasterise)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return BenchSdl::RunHeadless(argc, argv); }
