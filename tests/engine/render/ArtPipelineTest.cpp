#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/ArtPipeline.h"
#include "engine/render/Png.h"
#include "engine/render/RenderError.h"
#include "engine/render/Svg.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

void Write(const fs::path& p, const std::string& text) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << text;
}

const char* kSquare = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"><rect width="20" height="10" fill="#ff0000"/></svg>)";

// The pixels a sprite shows, wherever its texture keeps them.
Image SpritePixels(const Sprite& s) {
    return s.texture->ReadArea(RectInt::FromEdges(s.rect.x, s.rect.y, s.rect.xMax(), s.rect.yMax()));
}

class ArtPipelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("art_test_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "art" / "Icons");
        Write(root / "art" / "Icons" / "square.svg", kSquare);
        Write(root / "art" / "Icons" / "sprites.json", R"({"square": {"border": [2, 3, 4, 1], "pixelsPerUnit": 10}})");
        options.sourceDir = root / "art";
        options.cacheDir = root / "cache";
        options.scale = 1.5f;
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
    ArtOptions options;
    World world;
};

TEST_F(ArtPipelineTest, RasterisesAtTheScaleWithSettingsInPixels) {
    ArtReport r;
    auto atlases = ArtPipeline::Load(options, &r);
    ASSERT_EQ(atlases.size(), 1u);
    EXPECT_EQ(r.rasterised, 1);
    EXPECT_EQ(r.sprites, 1);
    auto s = atlases[0]->GetSprite("square");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->rect.size(), Vector2(30, 15));
    EXPECT_EQ(s->border, (SpriteBorder{3, 5, 6, 2}));  // rounded to whole pixels
    EXPECT_EQ(s->pixelsPerUnit, 15.0f);
    EXPECT_EQ(s->authoredSize(), Vector2(20, 10));
    Color32 mid = s->texture->GetPixel(static_cast<int>(s->rect.x) + 15, static_cast<int>(s->rect.y) + 7);
    EXPECT_EQ(mid, Color32(255, 0, 0, 255));
    EXPECT_EQ(Atlas::Find("Icons"), atlases[0]);
}

TEST_F(ArtPipelineTest, DeferredArtIsMadeOnFirstFindOnly) {
    fs::create_directories(root / "art" / "Other");
    Write(root / "art" / "Other" / "square.svg", kSquare);
    ArtPipeline::Defer(options);
    EXPECT_FALSE(fs::exists(options.cacheDir));  // nothing made before it is asked for
    auto icons = Atlas::Find("Icons");
    ASSERT_TRUE(icons);
    EXPECT_EQ(Atlas::Find("Icons"), icons);  // made once
    ASSERT_TRUE(icons->GetSprite("square"));
    EXPECT_EQ(icons->GetSprite("square")->rect.size(), Vector2(30, 15));
    for (const char* name : {"Missing", "", "..", "../art", "Icons/square"}) EXPECT_FALSE(Atlas::Find(name)) << name;
    EXPECT_TRUE(Atlas::Find("Other"));
}

// A folder of folders is a set whose members are separate atlases, so one member can be shown
// without the others in memory.
TEST_F(ArtPipelineTest, SetMembersAreAtlasesOfTheirOwnMadeOneAtATime) {
    for (const char* m : {"Red", "Blue"}) {
        fs::create_directories(root / "art" / "Walls" / m);
        Write(root / "art" / "Walls" / m / (std::string("wall_") + m + ".svg"), kSquare);
    }
    ArtPipeline::Defer(options);
    auto red = Atlas::Find("Walls/Red");
    ASSERT_TRUE(red);
    EXPECT_TRUE(red->GetSprite("wall_Red"));
    EXPECT_FALSE(red->GetSprite("wall_Blue"));
    EXPECT_TRUE(fs::exists(options.cacheDir / "Walls.Red.png"));
    EXPECT_FALSE(fs::exists(options.cacheDir / "Walls.Blue.png"));  // not asked for yet
    for (const char* name : {"Walls", "Walls/", "Walls/..", "Walls/Red/x", "Icons/square", "../Walls/Red", "/Walls"})
        EXPECT_FALSE(Atlas::Find(name)) << name;
    EXPECT_TRUE(Atlas::Find("Walls/Blue"));

    ArtReport all;
    auto atlases = ArtPipeline::Load(options, &all);
    EXPECT_EQ(all.atlases, 3);  // Icons, Walls/Blue, Walls/Red
    EXPECT_EQ(all.cached, 2);
}

// Written in the background, an atlas's cache entry is waited for by the next load that reads
// it, so a load right after it reads the cache instead of drawing the art again.
TEST_F(ArtPipelineTest, ACacheEntryWrittenInTheBackgroundIsReadByTheNextLoad) {
    options.writeInBackground = true;
    bool fromCache = true;
    auto made = ArtPipeline::LoadAtlas(options.sourceDir / "Icons", options, &fromCache);
    EXPECT_FALSE(fromCache);
    auto read = ArtPipeline::LoadAtlas(options.sourceDir / "Icons", options, &fromCache);
    EXPECT_TRUE(fromCache);
    EXPECT_EQ(read->texture()->image(), made->texture()->image());
    ArtPipeline::FinishCacheWrites();
    EXPECT_EQ(Png::Load(options.cacheDir / "Icons.png"), made->texture()->image());
}

TEST_F(ArtPipelineTest, SecondStartReadsTheCacheAndChangedArtIsDrawnAgain) {
    ArtReport first, second, third, rescaled;
    auto a = ArtPipeline::Load(options, &first);
    auto b = ArtPipeline::Load(options, &second);
    EXPECT_EQ(first.rasterised, 1);
    EXPECT_EQ(second.rasterised, 0);
    EXPECT_EQ(second.cached, 1);
    EXPECT_EQ(b[0]->texture()->image(), a[0]->texture()->image());
    auto sa = a[0]->GetSprite("square"), sb = b[0]->GetSprite("square");
    EXPECT_EQ(sb->rect.size(), sa->rect.size());
    EXPECT_EQ(SpritePixels(*sb), SpritePixels(*sa));
    EXPECT_EQ(sb->border, sa->border);
    EXPECT_EQ(sb->pixelsPerUnit, sa->pixelsPerUnit);

    Write(root / "art" / "Icons" / "square.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"><rect width="20" height="10" fill="#00ff00"/></svg>)");
    auto c = ArtPipeline::Load(options, &third);
    EXPECT_EQ(third.rasterised, 1);
    auto sc = c[0]->GetSprite("square");
    EXPECT_EQ(sc->texture->GetPixel(static_cast<int>(sc->rect.x) + 5, static_cast<int>(sc->rect.y) + 5),
              Color32(0, 255, 0, 255));
    options.scale = 2;
    ArtPipeline::Load(options, &rescaled);
    EXPECT_EQ(rescaled.rasterised, 1);
}

TEST_F(ArtPipelineTest, CorruptCacheIsIgnoredAndRewritten) {
    ArtPipeline::Load(options);
    Write(options.cacheDir / "Icons.png", "garbage");
    LogCapture log;
    ArtReport r;
    auto a = ArtPipeline::Load(options, &r);
    EXPECT_EQ(r.rasterised, 1);
    EXPECT_TRUE(a[0]->GetSprite("square"));
    EXPECT_TRUE(log.Has("unreadable"));
    ArtPipeline::Load(options, &r);
    EXPECT_EQ(r.cached, 1);
}

TEST_F(ArtPipelineTest, AnIndexLackingAPictureOrDamagedIsMadeAgain) {
    Write(root / "art" / "Icons" / "dot.svg", kSquare);
    ArtPipeline::Load(options);
    const fs::path index = options.cacheDir / "Icons.json";
    std::string good;
    {
        std::ifstream f(index, std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    // Each edit of the written index: one sprite gone, numbers no float holds, a name twice.
    const std::vector<std::function<void(nlohmann::json&)>> damage = {
        [](nlohmann::json& j) { j["sprites"].erase(0); },
        [](nlohmann::json& j) { j["sprites"][0]["rect"][2] = 1e300; },
        [](nlohmann::json& j) { j["sprites"][1]["pixelsPerUnit"] = -1e300; },
        [](nlohmann::json& j) { j["sprites"][1]["pivot"] = {0.5}; },
        [](nlohmann::json& j) { j["sprites"][1]["name"] = j["sprites"][0]["name"]; },
    };
    for (size_t i = 0; i < damage.size(); ++i) {
        auto j = nlohmann::json::parse(good);
        damage[i](j);
        Write(index, j.dump());
        ArtReport r;
        LogCapture log;
        auto a = ArtPipeline::Load(options, &r);
        EXPECT_EQ(r.rasterised, 1) << i;
        EXPECT_TRUE(a[0]->GetSprite("dot") && a[0]->GetSprite("square")) << i;
        EXPECT_TRUE(log.Has("drawing it again")) << i;
        ArtPipeline::Load(options, &r);
        EXPECT_EQ(r.cached, 1) << i;
    }
}

// A cached atlas reads its picture only when its pixels are first asked for; a picture found
// broken then (a file cut short after its header) is drawn again from the sources, the same.
TEST_F(ArtPipelineTest, CachedPixelsAreReadOnFirstUseAndABrokenPictureIsDrawnAgain) {
    const Image drawn = ArtPipeline::Load(options)[0]->texture()->image();
    auto cached = ArtPipeline::Load(options)[0];
    EXPECT_FALSE(cached->texture()->pixelsLoaded());
    EXPECT_EQ(cached->texture()->width(), drawn.width());
    EXPECT_EQ(cached->texture()->image(), drawn);
    EXPECT_TRUE(cached->texture()->pixelsLoaded());

    std::string head;
    {
        std::ifstream f(options.cacheDir / "Icons.png", std::ios::binary);
        head.resize(40);
        f.read(head.data(), 40);
    }
    Write(options.cacheDir / "Icons.png", head);
    LogCapture log;
    ArtReport r;
    auto again = ArtPipeline::Load(options, &r);
    EXPECT_EQ(r.cached, 1);  // the header reads as a picture of the right size
    EXPECT_EQ(again[0]->texture()->image(), drawn);
    EXPECT_TRUE(log.Has("unreadable"));
    ArtPipeline::Load(options, &r);
    EXPECT_EQ(r.cached, 1);
    EXPECT_EQ(Png::Load(options.cacheDir / "Icons.png"), drawn);  // written anew
}

// Read from the cache, each sprite is a texture of its own whose pixels are read alone on its
// first use, so a game holds only the sprites it draws; they are the page's pixels.
TEST_F(ArtPipelineTest, CachedSpritesAreTexturesOfTheirOwnReadAloneOnFirstUse) {
    Write(root / "art" / "Icons" / "dot.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="6" height="8"><circle cx="3" cy="4" r="3" fill="#00f" fill-opacity="0.5"/></svg>)");
    auto drawn = ArtPipeline::Load(options)[0];
    auto cached = ArtPipeline::Load(options)[0];
    for (const char* name : {"square", "dot"}) {
        auto was = drawn->GetSprite(name), is = cached->GetSprite(name);
        ASSERT_TRUE(was && is) << name;
        ASSERT_NE(is->texture, cached->texture()) << name;
        EXPECT_FALSE(is->texture->pixelsLoaded()) << name;
        EXPECT_EQ(is->rect, Rect(0, 0, was->rect.width, was->rect.height)) << name;
        EXPECT_EQ(is->border, was->border) << name;
        EXPECT_EQ(is->texture->image(), SpritePixels(*was)) << name;
    }
    EXPECT_FALSE(cached->texture()->pixelsLoaded());  // the page was never read
}

// A sprites file that does not fit the index leaves the sprites on the page; a sprite whose
// pixels turn out damaged on first use is taken from the page. Either way, the same pixels.
TEST_F(ArtPipelineTest, DamagedCachedSpritesComeFromThePage) {
    auto drawn = ArtPipeline::Load(options)[0];
    const Image pixels = SpritePixels(*drawn->GetSprite("square"));
    const fs::path file = options.cacheDir / "Icons.sprites";
    std::string good;
    {
        std::ifstream f(file, std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    ASSERT_GT(good.size(), 20u);
    std::string flipped = good;
    flipped[good.size() - 3] = static_cast<char>(flipped[good.size() - 3] ^ 0x55);
    struct Case {
        std::string bytes;
        bool onThePage;
    };
    const Case cases[] = {{good.substr(0, good.size() - 1), true}, {good + "x", true}, {"", true}, {flipped, false}};
    for (const Case& c : cases) {
        Write(file, c.bytes);
        LogCapture log;
        auto cached = ArtPipeline::Load(options)[0];
        auto is = cached->GetSprite("square");
        ASSERT_TRUE(is);
        EXPECT_EQ(is->texture == cached->texture(), c.onThePage) << c.bytes.size();
        EXPECT_EQ(SpritePixels(*is), pixels) << c.bytes.size();
        EXPECT_EQ(log.Has("taken from its page"), !c.onThePage) << c.bytes.size();
    }
}

TEST_F(ArtPipelineTest, BrokenPictureIsSkippedAndReported) {
    Write(root / "art" / "Icons" / "broken.svg", "<svg this is not xml");
    LogCapture log;
    auto a = ArtPipeline::Load(options);
    EXPECT_TRUE(a[0]->GetSprite("square"));
    EXPECT_FALSE(a[0]->GetSprite("broken"));
    EXPECT_TRUE(log.Has("broken.svg"));
    // The index tells the picture was left out on purpose, so the cache holds.
    ArtReport r;
    ArtPipeline::Load(options, &r);
    EXPECT_EQ(r.cached, 1);
}

TEST_F(ArtPipelineTest, MissingFolderIsAnError) {
    options.sourceDir = root / "nothing";
    EXPECT_THROW(ArtPipeline::Load(options), RenderError);
}

// True when a library whose file name contains name is mapped into this process.
bool Mapped(const std::string& name) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find(name) != std::string::npos) return true;
    return false;
}

// The art process makes the asked-for atlas, then the others; this process reads their cache
// entries and never maps the vector library. The pixels and sprites are those drawn here.
TEST_F(ArtPipelineTest, TheArtProcessMakesTheAtlasesThisProcessReads) {
    fs::create_directories(root / "art" / "Other");
    Write(root / "art" / "Other" / "square.svg", kSquare);
    const bool mappedBefore = Mapped("librsvg");  // by an earlier test in this process
    options.maker = TAVIX_ART_MAKER;
    LogCapture log;
    ArtPipeline::Defer(options);
    auto icons = Atlas::Find("Icons");
    ASSERT_TRUE(icons);
    ArtPipeline::FinishCacheWrites();
    EXPECT_TRUE(fs::exists(options.cacheDir / "Other.json"));  // made before it was asked for
    auto other = Atlas::Find("Other");
    ASSERT_TRUE(other && other->GetSprite("square"));
    const Image pixels = icons->texture()->image();
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    if (!mappedBefore) {
        EXPECT_FALSE(Mapped("librsvg"));
    }

    ArtOptions here = options;
    here.maker.clear();
    here.cacheDir.clear();
    auto drawn = ArtPipeline::LoadAtlas(options.sourceDir / "Icons", here);
    EXPECT_EQ(pixels, drawn->texture()->image());
    auto a = icons->GetSprite("square"), b = drawn->GetSprite("square");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->rect.size(), b->rect.size());
    EXPECT_EQ(SpritePixels(*a), SpritePixels(*b));
    EXPECT_EQ(a->border, b->border);
    EXPECT_EQ(a->pixelsPerUnit, b->pixelsPerUnit);
}

// An art process that cannot start, ends without making anything, or leaves no entry that
// reads: the reason is logged and the art is drawn here, so the game still shows it.
TEST_F(ArtPipelineTest, AFailingArtProcessIsLoggedAndTheArtIsDrawnHere) {
    fs::create_directories(root / "art" / "Other");
    Write(root / "art" / "Other" / "square.svg", kSquare);
    Write(root / "not-a-folder", "");
    struct Case {
        fs::path maker, cacheDir;
        const char* why;
    };
    const Case cases[] = {
        {root / "no-such-program", options.cacheDir, "cannot start the art process"},
        {"/bin/false", options.cacheDir, "the art process made nothing (exit status 1)"},
        {TAVIX_ART_MAKER, root / "not-a-folder", "its cache entry is missing or unreadable"},
    };
    for (const Case& c : cases) {
        options.maker = c.maker;
        options.cacheDir = c.cacheDir;
        LogCapture log;
        auto atlases = ArtPipeline::Load(options);
        ASSERT_EQ(atlases.size(), 2u) << c.maker;
        for (auto& atlas : atlases) {
            auto s = atlas->GetSprite("square");
            ASSERT_TRUE(s) << c.maker;
            EXPECT_EQ(s->texture->GetPixel(static_cast<int>(s->rect.x) + 5, static_cast<int>(s->rect.y) + 5),
                      Color32(255, 0, 0, 255));
        }
        EXPECT_EQ(log.Count(LogLevel::Error, "not made by the art process (" + std::string(c.why)), 2) << c.maker;
        fs::remove_all(options.cacheDir);
    }
}

TEST(Svg, ViewBoxOnlyPictureTakesItsSizeFromTheBox) {
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 4"><rect width="8" height="4" fill="#0000ff" fill-opacity="0.5"/></svg>)";
    Image img = Svg::Rasterise(std::span(reinterpret_cast<const uint8_t*>(svg.data()), svg.size()), 2);
    EXPECT_EQ(img.width(), 16);
    EXPECT_EQ(img.height(), 8);
    Color32 p = img.GetPixel(8, 4);
    EXPECT_EQ(p.b, 255);  // straight alpha, not premultiplied
    EXPECT_NEAR(p.a, 128, 1);
}

// Sizes a fuzzer found: each must be refused with the size error, never converted out of range.
TEST(Svg, SizesOutsideThePictureRangeAreRefused) {
    for (const char* size : {R"(width="1e300" height="4")", R"(width="4" height="3e9")", R"(viewBox="0 0 1e39 4")",
                             R"(viewBox="0 0 4 -1e20")", R"(width="0.0001" height="4")", R"(width="9000" height="1")"}) {
        std::string svg = std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" )") + size + "/>";
        try {
            Svg::Rasterise(std::span(reinterpret_cast<const uint8_t*>(svg.data()), svg.size()), 1.0f);
            ADD_FAILURE() << size;
        } catch (const RenderError& e) {
            EXPECT_NE(std::string(e.what()).find("size"), std::string::npos) << size << ": " << e.what();
        }
    }
}

TEST(Svg, ShippedTestPicturesRasterise) {
    ArtOptions o;
    o.sourceDir = fs::path(TAVIX_CONTENT_DIR) / "art";
    World world;
    ArtReport r;
    auto atlases = ArtPipeline::Load(o, &r);
    ASSERT_FALSE(atlases.empty());
    auto samples = Atlas::Find("Samples");
    ASSERT_TRUE(samples);
    for (const char* n : {"panel", "button", "crate", "coin", "star"}) EXPECT_TRUE(samples->GetSprite(n)) << n;
    EXPECT_FALSE(samples->GetSprite("panel")->border.isZero());
}

}  // namespace
