#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Atlas.h"

namespace Engine {

struct ArtOptions {
    // Each folder under it is one atlas named after the folder; each .svg in it one sprite named
    // after the file. An optional sprites.json in the folder sets per sprite
    // {"border": [left, bottom, right, top], "pivot": [x, y], "pixelsPerUnit": n}, in SVG units.
    std::filesystem::path sourceDir;
    // Where rasterised atlases are kept between runs (a folder of the persistent data folder).
    // Empty: no caching.
    std::filesystem::path cacheDir;
    float scale = 1.0f;   // pixels per SVG unit (the window's UI scale)
    int padding = 2;
    int maxAtlasSize = 4096;
    // Cache entries are written on a thread of their own (encoding a page takes longer than
    // drawing it): a first start need not wait for them.
    bool writeInBackground = false;
    // An executable that makes missing cache entries in a process of its own (see ArtMaker), so
    // this process never maps the vector library; empty, or when it fails: they are made here.
    // Needs a cache folder.
    std::filesystem::path maker;
};

struct ArtReport {
    int atlases = 0;
    int sprites = 0;
    int rasterised = 0;   // atlases made from SVG this time (0 when every one came from the cache)
    int cached = 0;       // atlases read from the cache
    double seconds = 0;
};

// Turns the SVG art into atlases at a scale and registers them in Resources. A cache entry is
// keyed by the sources' bytes, the settings and the scale, so changed art is rasterised again
// and unchanged art costs reading the sprites that are drawn, each on its first draw.
class ArtPipeline final {
public:
    ArtPipeline() = delete;
    static std::vector<std::shared_ptr<Atlas>> Load(const ArtOptions& options, ArtReport* report = nullptr);
    // Registers a loader instead: each atlas is made (or read from the cache) on its first
    // Atlas::Find, so start-up pays only for the art the first screen shows.
    static void Defer(const ArtOptions& options);
    // Returns once every cache write begun in the background so far is done, and the art
    // process has ended (the display waits for them when it closes).
    static void FinishCacheWrites();
    // One atlas folder.
    static std::shared_ptr<Atlas> LoadAtlas(const std::filesystem::path& folder, const ArtOptions& options,
                                            bool* fromCache = nullptr);
};

}  // namespace Engine
