#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Font.h"
#include "engine/render/RenderError.h"
#include "engine/render/ShapeCache.h"
#include "engine/render/TextCache.h"

using namespace Engine;

namespace {

class FontTest : public ::testing::Test {
protected:
    World world;
    std::shared_ptr<Font> font = Font::Get("DejaVuSans");
};

TEST_F(FontTest, MeasureGrowsWithTextAndSize) {
    Vector2 a = font->Measure("ab", 20), b = font->Measure("abcd", 20), c = font->Measure("abcd", 40);
    EXPECT_GT(a.x, 0);
    EXPECT_GT(b.x, a.x);
    EXPECT_NEAR(c.x, 2 * b.x, 3);
    EXPECT_EQ(font->Measure("", 20).x, 0);
    EXPECT_EQ(a.y, font->LineHeight(20));
    EXPECT_GT(font->Measure("AB", 20).x, 0);
}

TEST_F(FontTest, WrapLinesBreaksAtSpacesAndInsideLongWords) {
    float w = font->Measure("hello world", 20).x;
    EXPECT_EQ(font->WrapLines("hello world", 20, w), (std::vector<std::string>{"hello world"}));
    EXPECT_EQ(font->WrapLines("hello world", 20, w - 1), (std::vector<std::string>{"hello", "world"}));
    EXPECT_EQ(font->WrapLines("a\nb\n\nc", 20, 0), (std::vector<std::string>{"a", "b", "", "c"}));
    float narrow = font->Measure("abc", 20).x;
    auto parts = font->WrapLines("abcdefgh", 20, narrow);
    ASSERT_GE(parts.size(), 3u);
    std::string joined;
    for (auto& p : parts) {
        EXPECT_LE(font->Measure(p, 20).x, narrow);
        joined += p;
    }
    EXPECT_EQ(joined, "abcdefgh");
    // Multi-byte characters are never split.
    auto utf = font->WrapLines("ééééé", 20, font->Measure("é", 20).x);
    EXPECT_EQ(utf.size(), 5u);
    for (auto& p : utf) EXPECT_EQ(p, "é");
    // Narrower than one character: one character per line, never an endless loop.
    EXPECT_EQ(font->WrapLines("xyz", 20, 1).size(), 3u);
}

TEST_F(FontTest, MeasureWrappedCountsLinesAndSpacing) {
    Vector2 one = font->MeasureWrapped("a", 20, 0);
    Vector2 three = font->MeasureWrapped("a\nb\nc", 20, 0, 4);
    EXPECT_EQ(three.y, 3 * one.y + 8);
}

TEST_F(FontTest, UnknownOrPathLikeFontsAreRefused) {
    EXPECT_THROW(Font::Get("NoSuchFace"), RenderError);
    EXPECT_THROW(Font::Get("../../etc/passwd"), RenderError);
    EXPECT_TRUE(Font::Get("DejaVuSans-Bold"));
}

TEST_F(FontTest, TextCacheKeysOnStyleAndDropsTheLeastRecent) {
    TextCache cache(2);
    TextStyle s;
    auto a = cache.Get("a", s);
    TextStyle big = s;
    big.size = 48;
    auto aBig = cache.Get("a", big);
    EXPECT_NE(a, aBig);
    EXPECT_GT(aBig->height(), a->height());
    EXPECT_EQ(cache.Get("a", s), a);  // "a" at 24 is now the most recent
    cache.Get("b", s);                 // drops "a" at 48
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.Get("a", s), a);
    EXPECT_NE(cache.Get("a", big), aBig);
    EXPECT_EQ(cache.Get("", s), nullptr);
}

TEST_F(FontTest, TextCacheDropsOldTextsOverItsByteBudgetButNeverThoseOfThisFrame) {
    TextCache cache(512, 64 * 1024);
    TextStyle s;
    // A number popping through sizes, one size a frame: the budget holds however long it runs
    // (beyond it only the texts of this frame and the last one).
    size_t previous = 0;
    for (int frame = 0; frame < 120; ++frame) {
        cache.NextFrame();
        s.size = 20 + frame % 60;
        auto tex = cache.Get("1024", s);
        ASSERT_TRUE(tex);
        const size_t newest = static_cast<size_t>(tex->width() * tex->height() * 4);
        EXPECT_LE(cache.bytes(), std::max<size_t>(64 * 1024, newest + previous)) << "frame " << frame;
        previous = newest;
    }
    EXPECT_LE(cache.size(), 10u);

    // A screen needing more than the budget keeps every text it draws, frame after frame.
    std::vector<std::shared_ptr<Texture>> shown;
    for (int frame = 0; frame < 3; ++frame) {
        cache.NextFrame();
        for (int size = 60; size < 80; ++size) {
            s.size = size;
            auto tex = cache.Get("big text", s);
            if (frame == 0) shown.push_back(tex);
            EXPECT_EQ(tex, shown[static_cast<size_t>(size - 60)]) << "frame " << frame;
        }
    }
    EXPECT_GT(cache.bytes(), 64u * 1024);
    // Once the screen changes, what it no longer draws goes with the next new text.
    cache.NextFrame();
    cache.NextFrame();
    s.size = 20;
    cache.Get("x", s);
    EXPECT_LE(cache.bytes(), 64u * 1024);
    cache.Clear();
    EXPECT_EQ(cache.bytes(), 0u);
}

// Well under its budget the cache still lets go of what the screen no longer shows: a text
// stays idle for as many frames as it was drawn in, at most the idle frames.
TEST_F(FontTest, TextCacheLetsGoOfTextsNoLongerDrawnAfterAsLongAsTheyShowed) {
    TextCache cache(512, TextCache::kDefaultByteBudget, 100);
    TextStyle s;
    s.size = 12;
    auto drawFor = [&](const std::string& text, int frames) {
        for (int i = 0; i < frames; ++i) {
            cache.NextFrame();
            cache.Get("title", s);  // on screen all along
            cache.Get(text, s);
        }
    };
    // A score counting up: each value shows for two frames.
    for (int score = 0; score < 300; ++score) drawFor(std::to_string(score), 2);
    EXPECT_LE(cache.size(), 4u) << "title and the last values";
    auto title = cache.Get("title", s);

    struct Case {
        int shownFrames, idleFrames;
        bool kept;
    };
    for (const Case& c : {Case{1, 1, true}, Case{1, 2, false}, Case{30, 30, true}, Case{30, 31, false},
                          Case{500, 100, true}, Case{500, 101, false}}) {
        const std::string text = "shown " + std::to_string(c.shownFrames) + " idle " + std::to_string(c.idleFrames);
        drawFor(text, c.shownFrames);
        auto shown = cache.Get(text, s);
        drawFor("", c.idleFrames);
        EXPECT_EQ(cache.Get("title", s), title) << text;
        EXPECT_EQ(cache.Get(text, s) == shown, c.kept) << text;
    }
    EXPECT_LE(cache.size(), 3u);
}

TEST_F(FontTest, OnlyTheRecentSizesOfAFaceStayOpenAndReopenedSizesMeasureTheSame) {
    auto face = Font::Get("DejaVuSansMono");
    const Vector2 first = face->Measure("12", 30);
    for (int size = 10; size < 110; ++size) face->Measure("12", size);
    EXPECT_LE(face->openSizes(), Font::kMaxOpenSizes);
    EXPECT_EQ(face->Measure("12", 30).x, first.x);
    EXPECT_EQ(face->LineHeight(30), first.y);
    // The sizes in use stay open while others come and go.
    for (int round = 0; round < 40; ++round) {
        auto held = face->Handle(24);
        face->Measure("8", 40 + round);
        EXPECT_EQ(face->Handle(24), held);
    }
}

// Faces are few and set to the size asked for: text drawn by a face that served other sizes
// before (and cached their glyphs) is the same as from a face opened at that size.
TEST_F(FontTest, AFaceSetToAnotherSizeDrawsAsOneOpenedAtIt) {
    Font::Register("ResizedFace", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    Font::Register("FreshFace", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    auto resized = Font::Get("ResizedFace");
    for (int size = 10; size < 10 + 2 * static_cast<int>(Font::kMaxOpenSizes); ++size) resized->Measure("Keep going?", size);
    ASSERT_LE(resized->openSizes(), Font::kMaxOpenSizes);
    TextCache cache;
    for (int outline : {0, 2}) {
        TextStyle s;
        s.size = 37;
        s.outline = outline;
        s.font = "ResizedFace";
        auto a = cache.Get("Keep going? 0123", s);
        s.font = "FreshFace";
        auto b = cache.Get("Keep going? 0123", s);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->image(), b->image()) << "outline " << outline;
    }
    EXPECT_EQ(resized->Measure("Wig", 23).x, Font::Get("FreshFace")->Measure("Wig", 23).x);
    EXPECT_EQ(resized->LineHeight(23), Font::Get("FreshFace")->LineHeight(23));
}

// A face reads its file once: sizes opened later (a label shrinking to fit tries several in one
// frame) come from those bytes, even once the file is gone.
TEST_F(FontTest, LaterSizesOpenWithoutReadingTheFileAgain) {
    auto dir = std::filesystem::temp_directory_path() / "font-read-once-test";
    std::filesystem::create_directories(dir);
    auto copy = dir / "Face.ttf";
    std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", copy,
                               std::filesystem::copy_options::overwrite_existing);
    Font::Register("ReadOnceFace", copy.string());
    auto face = Font::Get("ReadOnceFace");
    std::filesystem::remove_all(dir);
    EXPECT_EQ(face->Measure("Keep going?", 37).x, font->Measure("Keep going?", 37).x);
    EXPECT_EQ(face->LineHeight(51), font->LineHeight(51));
}

TEST_F(FontTest, WrappedTextTextureHoldsEveryLine) {
    TextCache cache;
    TextStyle s;
    s.size = 20;
    auto one = cache.Get("line", s);
    auto two = cache.Get("line\nline", s);
    EXPECT_EQ(two->width(), one->width());
    EXPECT_GE(two->height(), 2 * static_cast<int>(font->LineHeight(20)) - 1);
    // Glyphs are white so any colour can tint them.
    bool sawWhite = false;
    for (auto p : one->image().pixels()) sawWhite |= p.a == 255 && p.r == 255 && p.g == 255 && p.b == 255;
    EXPECT_TRUE(sawWhite);
}

TEST(ShapeCache, ShapesAreRasterisedOnceAndAntiAliased) {
    ShapeCache cache;
    ShapeSpec circle{ShapeKind::Ellipse, 40, 40};
    auto t = cache.Get(circle);
    EXPECT_EQ(cache.Get(circle), t);
    EXPECT_EQ(t->GetPixel(20, 20).a, 255);
    EXPECT_EQ(t->GetPixel(0, 0).a, 0);
    int partial = 0;
    for (auto p : t->image().pixels()) partial += p.a > 0 && p.a < 255;
    EXPECT_GT(partial, 20);

    Image ring = ShapeCache::Rasterise({ShapeKind::RoundedRect, 40, 30, 8, 3});
    EXPECT_EQ(ring.GetPixel(20, 15).a, 0);    // hollow centre
    EXPECT_EQ(ring.GetPixel(20, 1).a, 255);   // inside the stroke
    EXPECT_EQ(ring.GetPixel(0, 0).a, 0);      // rounded corner cut away
    EXPECT_EQ(cache.Get({ShapeKind::Rect, 0, 10}), nullptr);
}

}  // namespace
