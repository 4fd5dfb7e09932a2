#include "engine/render/ArtPipeline.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/ArtCacheIndex.h"
#include "engine/render/ArtCacheSprites.h"
#include "engine/render/ArtMaker.h"
#include "engine/render/Png.h"
#include "engine/render/RenderError.h"
#include "engine/render/Svg.h"

namespace Engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* kCacheFormat = "art-cache-5";

std::vector<uint8_t> ReadAll(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    if (!f) throw RenderError("Cannot open " + p.string());
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

struct Hash {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    void Add(const void* p, size_t n) {
        auto* b = static_cast<const uint8_t*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    void Add(const std::string& s) {
        uint64_t n = s.size();
        Add(&n, sizeof n);
        Add(s.data(), s.size());
    }
    std::string Hex() const {
        char buf[17];
        std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
        return buf;
    }
};

struct Source {
    std::string name;
    fs::path path;
    std::vector<uint8_t> bytes;
};

struct Settings {
    SpriteBorder border;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
};

std::map<std::string, Settings> ReadSettings(const fs::path& file) {
    std::map<std::string, Settings> out;
    std::error_code ec;
    if (!fs::exists(file, ec)) return out;
    try {
        auto bytes = ReadAll(file);
        json j = json::parse(bytes.begin(), bytes.end());
        if (!j.is_object()) throw RenderError("not an object");
        for (auto& [name, v] : j.items()) {
            Settings s;
            if (v.contains("border")) {
                auto& b = v.at("border");
                if (!b.is_array() || b.size() != 4) throw RenderError(name + ": border needs four numbers");
                s.border = {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
            }
            if (v.contains("pivot")) {
                auto& p = v.at("pivot");
                if (!p.is_array() || p.size() != 2) throw RenderError(name + ": pivot needs two numbers");
                s.pivot = {p[0].get<float>(), p[1].get<float>()};
            }
            if (v.contains("pixelsPerUnit")) s.pixelsPerUnit = v.at("pixelsPerUnit").get<float>();
            out[name] = s;
        }
    } catch (const std::exception& e) {
        Log::Error("Art settings " + file.string() + " ignored: " + e.what());
        out.clear();
    }
    return out;
}

void WriteFileAtomically(const fs::path& path, const std::string& text) {
    fs::path tmp = path;
    tmp += ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        f << text;
        if (!f) throw RenderError("Cannot write " + tmp.string());
    }
    fs::rename(tmp, path);
}

// Writes made atlases into the cache on a thread of its own: encoding a page as PNG takes longer
// than drawing it, and a first start should not wait for it before its first frame. A cache
// entry being written is waited for before it is read, and every write ends before the process.
class CacheWriter {
public:
    struct Job {
        std::string name;
        fs::path dir, png, sprites, meta;
        Image image;
        ArtCacheIndex index;
    };
    static CacheWriter& Get() {
        static CacheWriter w;
        return w;
    }
    void Add(Job job) {
        std::lock_guard lock(mutex_);
        ++jobs_;
        pending_.insert(job.png);
        queue_.push_back(std::move(job));
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        wake_.notify_all();
    }
    // Returns once no write of the picture (or, with an empty path, of any) is left.
    void Wait(const fs::path& png) {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return png.empty() ? jobs_ == 0 : !pending_.contains(png); });
    }
    ~CacheWriter() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }
    static void Write(const Job& job);

private:
    void Run() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
                if (queue_.empty()) return;  // stopping, and every write is done
                job = std::move(queue_.front());
                queue_.pop_front();
            }
            Write(job);
            {
                std::lock_guard lock(mutex_);
                pending_.erase(pending_.find(job.png));
                --jobs_;
            }
            done_.notify_all();
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<Job> queue_;
    std::multiset<fs::path> pending_;
    size_t jobs_ = 0;  // queued or running
    bool stop_ = false;
    std::thread thread_;
};

bool HasPictures(const fs::path& folder) {
    std::error_code ec;
    for (auto& e : fs::directory_iterator(folder, ec))
        if (e.is_regular_file() && e.path().extension() == ".svg") return true;
    return false;
}

// The atlas folders of the art folder: each folder with pictures, and each folder inside a
// folder that has none (a set of pictures used one at a time, as "Set/Member").
std::vector<fs::path> AtlasFolders(const fs::path& sourceDir) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(sourceDir, ec)) {
        if (!e.is_directory()) continue;
        if (HasPictures(e.path())) {
            out.push_back(e.path());
            continue;
        }
        for (auto& sub : fs::directory_iterator(e.path(), ec))
            if (sub.is_directory()) out.push_back(sub.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

bool PlainName(const std::string& n) { return !n.empty() && n != "." && n != ".." && n.find('/') == std::string::npos; }

// Each sprite on a texture of its own, whose pixels are read from the sprites file on its first
// draw: a page holds every sprite of a folder, and a game shows a few of them at a time. A sprite
// that cannot be read there comes from the page.
void SpritesOnTheirOwn(Atlas& atlas, const fs::path& file, const std::vector<ArtCacheIndex::Entry>& entries) {
    auto places = ArtCacheSprites::Locate(file, entries);
    if (!places) return;
    const std::shared_ptr<Texture> page = atlas.texture();
    for (size_t i = 0; i < entries.size(); ++i) {
        const ArtCacheIndex::Entry& e = entries[i];
        auto sprite = atlas.GetSprite(e.name);
        const RectInt area = RectInt::FromEdges(e.rect.x, e.rect.y, e.rect.xMax(), e.rect.yMax());
        if (!sprite || area.width <= 0 || area.height <= 0) continue;
        auto load = [file, at = (*places)[i], area, page, name = e.name]() -> Image {
            try {
                return ArtCacheSprites::Read(file, at, area.width, area.height);
            } catch (const std::exception& ex) {
                Log::Warning("Art cache sprite " + name + " unreadable, taken from its page: " + ex.what());
                return page->ReadArea(area);
            }
        };
        auto own = std::make_shared<Texture>(area.width, area.height, std::move(load));
        own->filterMode = page->filterMode;
        sprite->texture = std::move(own);
        sprite->rect = Rect(0, 0, static_cast<float>(area.width), static_cast<float>(area.height));
    }
}

// A cached atlas: its sprites at once, their pixels from the cache only once they are first
// drawn or read, so an atlas loaded but never shown (the backgrounds of other themes) costs no
// pixels. A picture that turns out unreadable then is drawn again from the sources by redraw.
std::shared_ptr<Atlas> ReadCache(const fs::path& png, const fs::path& sprites, const fs::path& meta, const std::string& name,
                                 const std::string& key, const std::vector<std::string>& sourceNames, float scale,
                                 std::function<Image()> redraw) {
    std::error_code ec;
    if (!fs::exists(png, ec) || !fs::exists(meta, ec)) return nullptr;
    try {
        int width = 0, height = 0;
        if (!Png::ReadSize(png, width, height)) throw RenderError("the picture is no PNG");
        ArtCacheIndex index = ArtCacheIndex::Parse(ReadAll(meta), width, height);
        if (index.key != key) return nullptr;
        // Sources and settings hash to the key, but an index may still have lost a sprite.
        if (!index.Covers(sourceNames)) throw RenderError("the index lacks pictures of the sources");
        auto load = [png, name, redraw = std::move(redraw)]() -> Image {
            try {
                return Png::Load(png);
            } catch (const std::exception& e) {
                Log::Warning("Art cache of " + name + " unreadable, drawing it again: " + e.what());
                return redraw();
            }
        };
        auto atlas = std::make_shared<Atlas>(name, std::make_shared<Texture>(width, height, std::move(load)), scale);
        for (auto& e : index.sprites) {
            auto s = std::make_shared<Sprite>();
            s->name = e.name;
            s->rect = e.rect;
            s->border = e.border;
            s->pivot = e.pivot;
            s->pixelsPerUnit = e.pixelsPerUnit;
            s->pixelScale = atlas->pixelScale();
            atlas->AddSprite(std::move(s));
        }
        SpritesOnTheirOwn(*atlas, sprites, index.sprites);
        return atlas;
    } catch (const std::exception& e) {
        Log::Warning("Art cache of " + name + " unreadable, drawing it again: " + e.what());
        return nullptr;
    }
}

void CacheWriter::Write(const Job& job) {
    try {
        fs::create_directories(job.dir);
        Png::Save(job.image, job.png);
        ArtCacheSprites::Write(job.sprites, job.image, job.index.sprites);
        // The index goes last: it names the pictures valid only once they are complete.
        WriteFileAtomically(job.meta, job.index.Dump());
    } catch (const std::exception& e) {
        Log::Warning("Art cache of " + job.name + " not written: " + e.what());
    }
}

}  // namespace

void ArtPipeline::FinishCacheWrites() {
    CacheWriter::Get().Wait({});
    ArtMaker::Finish();
}

std::shared_ptr<Atlas> ArtPipeline::LoadAtlas(const fs::path& folder, const ArtOptions& o, bool* fromCache) {
    if (fromCache) *fromCache = false;
    std::string name = folder.filename().string();
    std::string cacheName = name;
    std::error_code same;
    if (!o.sourceDir.empty() && folder.has_parent_path() && folder.parent_path().has_parent_path() &&
        fs::equivalent(folder.parent_path().parent_path(), o.sourceDir, same)) {
        name = folder.parent_path().filename().string() + "/" + name;  // a member of a set
        cacheName = folder.parent_path().filename().string() + "." + cacheName;
    }
    float scale = o.scale > 0 && std::isfinite(o.scale) ? o.scale : 1.0f;

    std::vector<Source> sources;
    for (auto& entry : fs::directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".svg") continue;
        sources.push_back({entry.path().stem().string(), entry.path(), ReadAll(entry.path())});
    }
    std::sort(sources.begin(), sources.end(), [](const Source& a, const Source& b) { return a.name < b.name; });
    fs::path settingsFile = folder / "sprites.json";
    auto settings = ReadSettings(settingsFile);

    Hash hash;
    hash.Add(kCacheFormat);
    char settingsText[64];
    std::snprintf(settingsText, sizeof settingsText, "%.5f/%d/%d", scale, o.padding, o.maxAtlasSize);
    hash.Add(settingsText);
    for (auto& s : sources) {
        hash.Add(s.name);
        hash.Add(std::string(s.bytes.begin(), s.bytes.end()));
    }
    std::error_code ec;
    if (fs::exists(settingsFile, ec)) {
        auto b = ReadAll(settingsFile);
        hash.Add(std::string(b.begin(), b.end()));
    }
    std::string key = hash.Hex();

    fs::path png, sprites, meta;
    if (!o.cacheDir.empty()) {
        png = o.cacheDir / (cacheName + ".png");
        sprites = o.cacheDir / (cacheName + ".sprites");
        meta = o.cacheDir / (cacheName + ".json");
        // Drawn again, the same sources and settings give the same layout; the index goes first,
        // so the cache is written anew.
        auto redraw = [folder, o, meta]() -> Image {
            std::error_code err;
            fs::remove(meta, err);
            try {
                return LoadAtlas(folder, o)->texture()->image();
            } catch (const std::exception& e) {
                Log::Error("Art " + folder.string() + " cannot be drawn: " + e.what());
                return Image();
            }
        };
        std::vector<std::string> sourceNames;
        for (auto& src : sources) sourceNames.push_back(src.name);
        CacheWriter::Get().Wait(png);
        if (auto cached = ReadCache(png, sprites, meta, name, key, sourceNames, scale, redraw)) {
            if (fromCache) *fromCache = true;
            return cached;
        }
        if (!o.maker.empty()) {
            std::string why;
            if (ArtMaker::Make(o, folder, AtlasFolders(o.sourceDir), why)) {
                if (auto made = ReadCache(png, sprites, meta, name, key, sourceNames, scale, redraw)) return made;
                why = "its cache entry is missing or unreadable";
            }
            Log::Error("Art " + name + " not made by the art process (" + why + "); drawing it here");
        }
    }

    // The pictures are drawn on a few threads at once: a first start waits for them.
    std::vector<std::optional<Image>> drawn(sources.size());
    std::vector<std::string> failures(sources.size());
    {
        std::atomic<size_t> next{0};
        auto work = [&] {
            for (size_t i; (i = next++) < sources.size();) {
                try {
                    drawn[i] = Svg::Rasterise(sources[i].bytes, scale);
                } catch (const RenderError& e) {
                    failures[i] = e.what();
                }
            }
        };
        constexpr size_t kPicturesPerThread = 6;
        const size_t threads = std::min<size_t>({4, std::max(1u, std::thread::hardware_concurrency()),
                                                 (sources.size() + kPicturesPerThread - 1) / kPicturesPerThread});
        std::vector<std::jthread> helpers;
        for (size_t t = 1; t < threads; ++t) helpers.emplace_back(work);
        work();
    }
    std::vector<AtlasInput> inputs;
    std::vector<std::string> skipped;
    for (size_t i = 0; i < sources.size(); ++i) {
        const Source& s = sources[i];
        if (!drawn[i]) {
            // One broken picture should not take the rest of the art down with it.
            Log::Error("Art " + s.path.string() + " skipped: " + failures[i]);
            skipped.push_back(s.name);
            continue;
        }
        AtlasInput in;
        in.name = s.name;
        in.image = std::move(*drawn[i]);
        if (auto it = settings.find(s.name); it != settings.end()) {
            auto& st = it->second;
            auto px = [scale](float v) { return std::round(std::max(0.0f, v) * scale); };
            in.border = {px(st.border.left), px(st.border.bottom), px(st.border.right), px(st.border.top)};
            in.pivot = st.pivot;
            in.pixelsPerUnit = st.pixelsPerUnit;
        }
        inputs.push_back(std::move(in));
    }
    auto atlas = Atlas::Pack(name, std::move(inputs), scale, o.padding, o.maxAtlasSize);

    if (!o.cacheDir.empty()) {
        ArtCacheIndex index;
        index.key = key;
        index.skipped = skipped;
        for (auto& n : atlas->spriteNames()) {
            const Sprite& sp = *atlas->GetSprite(n);
            index.sprites.push_back({sp.name, sp.rect, sp.border, sp.pivot, sp.pixelsPerUnit});
        }
        // A copy: the texture may let go of its pixels once they are on the renderer.
        CacheWriter::Job job{name, o.cacheDir, png, sprites, meta, atlas->texture()->image(), std::move(index)};
        if (o.writeInBackground)
            CacheWriter::Get().Add(std::move(job));
        else
            CacheWriter::Write(job);
    }
    return atlas;
}

void ArtPipeline::Defer(const ArtOptions& o) {
    std::error_code ec;
    if (!fs::is_directory(o.sourceDir, ec)) throw RenderError("No art folder at " + o.sourceDir.string());
    Resources::AddLoader([o](const std::string& path) -> std::shared_ptr<Asset> {
        static const std::string prefix = "Atlases/";
        if (path.rfind(prefix, 0) != 0) return nullptr;
        std::string name = path.substr(prefix.size());
        // "Name" or "Set/Member", each part a plain folder name: nothing outside the art folder.
        size_t slash = name.find('/');
        std::string first = name.substr(0, slash);
        std::string second = slash == std::string::npos ? std::string() : name.substr(slash + 1);
        if (!PlainName(first) || (slash != std::string::npos && !PlainName(second))) return nullptr;
        std::error_code err;
        fs::path folder = o.sourceDir / first;
        if (slash != std::string::npos) {
            if (HasPictures(folder)) return nullptr;  // a set holds folders, not pictures
            folder /= second;
        } else if (!HasPictures(folder)) {
            for (auto& e : fs::directory_iterator(folder, err))
                if (e.is_directory()) return nullptr;  // a set is not an atlas itself
        }
        if (!fs::is_directory(folder, err)) return nullptr;
        return LoadAtlas(folder, o);
    });
}

std::vector<std::shared_ptr<Atlas>> ArtPipeline::Load(const ArtOptions& o, ArtReport* report) {
    auto t0 = std::chrono::steady_clock::now();
    std::vector<std::shared_ptr<Atlas>> out;
    ArtReport r;
    std::error_code ec;
    if (!fs::is_directory(o.sourceDir, ec)) throw RenderError("No art folder at " + o.sourceDir.string());
    for (auto& f : AtlasFolders(o.sourceDir)) {
        bool cached = false;
        auto atlas = LoadAtlas(f, o, &cached);
        atlas->RegisterInResources();
        ++r.atlases;
        r.sprites += static_cast<int>(atlas->spriteCount());
        (cached ? r.cached : r.rasterised) += 1;
        out.push_back(std::move(atlas));
    }
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (report) *report = r;
    return out;
}

}  // namespace Engine
