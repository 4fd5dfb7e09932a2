#include <gtest/gtest.h>

#include "engine/render/Resample.h"

using namespace Engine;

namespace {

TEST(Resample, ShrinkingAveragesAndTransparencyDoesNotDarkenEdges) {
    Image checker(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            checker.SetPixel(x, y, (x + y) % 2 ? Color32(255, 255, 255, 255) : Color32(0, 0, 0, 255));
    Image half = Resample(checker, 2, 2);
    for (auto p : half.pixels()) EXPECT_NEAR(p.r, 128, 10);  // a triangle filter, not an exact box

    // Opaque red beside fully transparent pixels stays pure red where it shows.
    Image edge(4, 1);
    edge.SetPixel(0, 0, Color32(255, 0, 0, 255));
    edge.SetPixel(1, 0, Color32(255, 0, 0, 255));
    Image up = Resample(edge, 16, 1);
    for (int x = 0; x < 16; ++x) {
        Color32 p = up.GetPixel(x, 0);
        if (p.a > 0) {
            EXPECT_EQ(p.r, 255) << x;
        }
    }
    EXPECT_EQ(up.GetPixel(0, 0).a, 255);
    EXPECT_EQ(up.GetPixel(15, 0).a, 0);
}

TEST(Resample, PointKeepsHardEdgesAndEmptySizesGiveEmpty) {
    Image two(2, 1);
    two.SetPixel(0, 0, Color32(10, 10, 10, 255));
    two.SetPixel(1, 0, Color32(200, 200, 200, 255));
    Image big = Resample(two, 6, 1, true);
    EXPECT_EQ(big.GetPixel(2, 0).r, 10);
    EXPECT_EQ(big.GetPixel(3, 0).r, 200);
    EXPECT_TRUE(Resample(two, 0, 3).empty());
    EXPECT_EQ(Resample(Image(), 3, 3), Image(3, 3));  // nothing to sample: transparent
}

// Rows and columns land where they belong whatever the mix of sizes: the same size gives the
// picture back, and a picture that changes only across x keeps every row alike and in order.
TEST(Resample, KeepsRowsAndColumnsInPlace) {
    Image noise(7, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            noise.SetPixel(x, y, Color32(static_cast<uint8_t>(x * 36), static_cast<uint8_t>(y * 60),
                                         static_cast<uint8_t>((x * 7 + y * 13) % 256), 255));
    EXPECT_EQ(Resample(noise, 7, 5), noise);

    Image ramp(8, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) ramp.SetPixel(x, y, Color32(static_cast<uint8_t>(x * 32), 0, 0, 255));
    struct Size { int w, h; };
    for (Size s : {Size{16, 3}, Size{4, 12}, Size{5, 5}, Size{23, 1}}) {
        Image r = Resample(ramp, s.w, s.h);
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x) {
                EXPECT_EQ(r.GetPixel(x, y), r.GetPixel(x, 0)) << s.w << "x" << s.h << " at " << x << "," << y;
                if (x > 0) {
                    EXPECT_GE(r.GetPixel(x, 0).r, r.GetPixel(x - 1, 0).r) << s.w << "x" << s.h;
                }
            }
        EXPECT_LT(r.GetPixel(0, 0).r, r.GetPixel(s.w - 1, 0).r);
    }
}

}  // namespace
