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

}  // namespace
