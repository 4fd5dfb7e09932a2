#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/render/SolidAreas.h"

namespace Engine {
namespace {

// Areas are judged by their own pixels, and a texture's changed pixels are judged again.
TEST(SolidAreasTest, FindsOneColourAreasOnlyAndSeesChangedPixels) {
    const Color32 white(255, 255, 255, 255), half(10, 20, 30, 128);
    Texture tex(40, 40, white);
    tex.SetPixel(8, 8, half);
    SolidAreas areas;
    struct Case {
        RectInt area;
        std::optional<Color32> colour;
    };
    const Case cases[] = {
        {{0, 0, 4, 4}, white},
        {{8, 8, 1, 1}, half},
        {{6, 6, 4, 4}, std::nullopt},    // holds the odd pixel
        {{0, 0, 33, 32}, std::nullopt},  // more pixels than are looked at
        {{38, 38, 4, 4}, std::nullopt},  // leaves the texture
        {{0, 0, 0, 4}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(areas.Find(tex, c.area), c.colour) << c.area.x << "," << c.area.y << " " << c.area.width << "x"
                                                     << c.area.height;
    EXPECT_EQ(areas.Find(tex, {0, 0, 4, 4}), white);  // remembered
    tex.SetPixel(1, 1, half);
    tex.Apply();
    EXPECT_EQ(areas.Find(tex, {0, 0, 4, 4}), std::nullopt);
}

TEST(SolidAreasTest, RenderTargetsAreNeverLookedAt) {
    RenderTexture target(4, 4);
    SolidAreas areas;
    EXPECT_EQ(areas.Find(target, {0, 0, 2, 2}), std::nullopt);
    EXPECT_EQ(areas.size(), 0u);
}

}  // namespace
}  // namespace Engine
