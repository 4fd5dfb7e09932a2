/*
 * Sends a generated picture through Png::Encode and Decode, in memory and through a file, and
 * expects equal pixels back. Broken input must raise RenderError.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Png.h"
#include "engine/render/RenderError.h"

using namespace Engine;

namespace {

// Every channel varies and stays within 0 to 255 (alpha falls to 165 at the far corner). The
// unequal sides would show up swapped rows and columns.
Image Pattern() {
    Image img(13, 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 13; ++x)
            img.SetPixel(x, y, Color32(static_cast<uint8_t>(x * 19), static_cast<uint8_t>(y * 36),
                                       static_cast<uint8_t>((x * y) % 256), static_cast<uint8_t>(255 - x * 7 - y)));
    return img;
}

TEST(Png, EncodeThenDecodeGivesTheSamePixels) {
    Image img = Pattern();
    auto bytes = Png::Encode(img);
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(bytes[1], 'P');
    Image back = Png::Decode(bytes);
    EXPECT_EQ(back, img);
}

TEST(Png, SaveAndLoadThroughAFile) {
    // The process id keeps test runs going on at the same time from sharing a file.
    auto path = std::filesystem::temp_directory_path() / ("png_roundtrip_" + std::to_string(::getpid()) + ".png");
    Png::Save(Pattern(), path);
    EXPECT_EQ(Png::Load(path), Pattern());
    std::filesystem::remove(path);
}

TEST(Png, BadInputIsRefusedWithAnError) {
    auto good = Png::Encode(Pattern());
    // The first half still starts with a valid PNG signature, so the failure must come from the
    // missing data.
    std::vector<uint8_t> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    std::vector<uint8_t> notPng = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_THROW(Png::Decode(truncated), RenderError);
    EXPECT_THROW(Png::Decode(notPng), RenderError);
    EXPECT_THROW(Png::Decode({}), RenderError);
    EXPECT_THROW(Png::Encode(Image()), RenderError);
    EXPECT_THROW(Png::Load("/nonexistent/x.png"), RenderError);
}

}  // namespace
