/*
 * Packs small generated pictures into atlas pages and checks the placement, page size, lookup and
 * refusal rules that callers rely on. Pictures come from one helper that gives them a recognisable
 * fill and corner, go through Atlas::Pack, and are then compared with the sprites and page pixels
 * that come out. Failures while packing are expected as RenderError, while a failed lookup gives
 * null.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Atlas.h"
#include "engine/render/RenderError.h"

using namespace Engine;

namespace {

AtlasInput Input(const std::string& name, int w, int h, uint8_t tag) {
    AtlasInput in;
    in.name = name;
    in.image = Image(w, h, Color32(tag, static_cast<uint8_t>(255 - tag), 7, 255));
    in.image.SetPixel(0, 0, Color32(1, 2, 3, 4));  // a marked corner shows orientation
    return in;
}

TEST(Atlas, PackPlacesEverySpriteWithoutOverlapAndKeepsItsPixels) {
    std::vector<AtlasInput> inputs;
    // Sizes run from 10 to 59 wide and 8 to 47 high; the largest tag is 29 * 8 = 232, so it still
    // fits a byte.
    for (int i = 0; i < 30; ++i)
        inputs.push_back(Input("s" + std::to_string(i), 10 + (i * 7) % 50, 8 + (i * 13) % 40, static_cast<uint8_t>(i * 8)));
    inputs[3].border = {1, 2, 3, 4};
    inputs[3].pixelsPerUnit = 50;
    // Pack takes the inputs by move, so the expected pixels have to be kept aside first.
    auto copy = inputs;
    auto atlas = Atlas::Pack("A", std::move(inputs), 2.0f, 2, 1024);
    ASSERT_EQ(atlas->spriteCount(), 30u);
    const Image& page = atlas->texture()->image();
    std::vector<Rect> rects;
    for (auto& in : copy) {
        auto s = atlas->GetSprite(in.name);
        ASSERT_TRUE(s) << in.name;
        EXPECT_EQ(s->texture, atlas->texture());
        EXPECT_EQ(s->rect.width, in.image.width());
        EXPECT_GE(s->rect.x, 0);
        EXPECT_LE(s->rect.xMax(), page.width());
        EXPECT_LE(s->rect.yMax(), page.height());
        // Exact equality also covers the marked corner, so a flipped or shifted picture fails
        // here.
        EXPECT_EQ(page.Crop({static_cast<int>(s->rect.x), static_cast<int>(s->rect.y), in.image.width(),
                             in.image.height()}),
                  in.image)
            << in.name;
        // Comparing with the rectangles placed so far covers each pair once.
        for (auto& r : rects) EXPECT_FALSE(r.Overlaps(s->rect)) << in.name;
        rects.push_back(s->rect);
    }
    auto s3 = atlas->GetSprite("s3");
    EXPECT_EQ(s3->border, (SpriteBorder{1, 2, 3, 4}));
    EXPECT_EQ(s3->pixelsPerUnit, 100.0f);  // 50 per authored unit at scale 2
    // s3 is 31 x 47 pixels, so at scale 2 its authored size is 15.5 x 23.5.
    EXPECT_EQ(s3->authoredSize(), s3->rect.size() / 2.0f);
}

// The page keeps only the rows and columns in use (to a multiple of four), not a power of two.
TEST(Atlas, PageIsTrimmedToThePicturesItHolds) {
    struct Case {
        int w, h, padding, pageW, pageH;
    };
    // Padding counts on both sides: 270 + 2 * 2 = 274 rounds up to 276, while 480 + 4 = 484 is
    // already a multiple of four.
    for (const Case& c : {Case{270, 480, 2, 276, 484}, Case{10, 6, 0, 12, 8}, Case{1, 1, 0, 4, 4}}) {
        auto atlas = Atlas::Pack("T", {Input("only", c.w, c.h, 5)}, 1.0f, c.padding, 1024);
        EXPECT_EQ(atlas->texture()->width(), c.pageW) << c.w << "x" << c.h;
        EXPECT_EQ(atlas->texture()->height(), c.pageH) << c.w << "x" << c.h;
    }
}

// Small pictures fill the room beside a tall one rather than starting rows under it, and of the
// page widths that fit, the one leaving the least room empty is kept.
TEST(Atlas, SmallPicturesPackBesideATallOneInTheSmallestPage) {
    struct Case {
        // At 120 the small ones stand beside the tall one, two columns of six; at 1024 they lie
        // under it, four rows of three.
        int maxSize, pageW, pageH;
    };
    // 60x120 and twelve 20x20: 12,000 pixels, packed with no room empty either way.
    for (const Case& c : {Case{120, 100, 120}, Case{1024, 60, 200}}) {
        std::vector<AtlasInput> inputs{Input("tall", 60, 120, 1)};
        for (int i = 0; i < 12; ++i)
            inputs.push_back(Input("s" + std::to_string(i), 20, 20, static_cast<uint8_t>(10 + i)));
        auto atlas = Atlas::Pack("S", std::move(inputs), 1.0f, 0, c.maxSize);
        EXPECT_EQ(atlas->texture()->width(), c.pageW) << c.maxSize;
        EXPECT_EQ(atlas->texture()->height(), c.pageH) << c.maxSize;
    }
}

TEST(Atlas, LookupOfAMissingNameIsNull) {
    auto atlas = Atlas::Pack("B", {Input("one", 4, 4, 1)});
    EXPECT_EQ(atlas->GetSprite("two"), nullptr);
    EXPECT_TRUE(atlas->HasSprite("one"));
    EXPECT_EQ(atlas->spriteNames(), std::vector<std::string>{"one"});
}

TEST(Atlas, RefusesDuplicatesAndWhatDoesNotFit) {
    // Size and colour differ, so the shared name alone must cause the refusal.
    EXPECT_THROW(Atlas::Pack("C", {Input("x", 4, 4, 1), Input("x", 5, 5, 2)}), RenderError);
    EXPECT_THROW(Atlas::Pack("D", {Input("big", 300, 10, 1)}, 1, 2, 256), RenderError);
    std::vector<AtlasInput> many;
    for (int i = 0; i < 20; ++i) many.push_back(Input("m" + std::to_string(i), 60, 60, 1));
    // Each picture fits alone, but 20 * 3600 = 72,000 pixels exceed the 65,536 of a 256 x 256
    // page.
    EXPECT_THROW(Atlas::Pack("E", std::move(many), 1, 2, 256), RenderError);
}

TEST(Atlas, RegisteredAtlasIsFoundByName) {
    World world;
    auto atlas = Atlas::Pack("UI", {Input("one", 4, 4, 1)});
    atlas->RegisterInResources();
    EXPECT_EQ(Atlas::Find("UI"), atlas);
    EXPECT_EQ(Atlas::Find("Other"), nullptr);
}

}  // namespace
