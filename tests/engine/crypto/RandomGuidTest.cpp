/*
 * Tests random bytes and version 4 GUIDs by the properties their output must show, namely size,
 * permitted values, form and lack of repeats. An exact result can be expected from Guid::ToText
 * alone, which is given fixed bytes.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/crypto/Guid.h"
#include "engine/crypto/SecureRandom.h"

using namespace Engine;

TEST(SecureRandom, NonZeroBytesNeverHoldZeroAndVary) {
    std::set<uint8_t> seen;
    for (int round = 0; round < 64; ++round) {
        auto b = SecureRandom::NextNonZero(16);
        ASSERT_EQ(b.size(), 16u);
        for (uint8_t v : b) {
            EXPECT_NE(v, 0);
            seen.insert(v);
        }
    }
    // About 250 distinct values are to be expected, 255 * (1 - (254/255)^1024), so a bound of 200
    // leaves ample room for chance.
    EXPECT_GT(seen.size(), 200u);  // 1024 draws over 255 values
    EXPECT_NE(SecureRandom::Next(32), SecureRandom::Next(32));
}

TEST(Guid, TextFormIsVersion4AndFresh) {
    // 8-4-4-4-12 lower-case hex digits, version digit 4, variant digit 8 to b.
    auto wellFormed = [](const std::string& g) {
        // The size check comes first because the fixed positions 14 and 19 are read below.
        if (g.size() != 36) return false;
        for (size_t i = 0; i < g.size(); ++i) {
            bool dash = i == 8 || i == 13 || i == 18 || i == 23;
            if (dash != (g[i] == '-')) return false;
            if (!dash && std::string_view("0123456789abcdef").find(g[i]) == std::string_view::npos) return false;
        }
        return g[14] == '4' && std::string_view("89ab").find(g[19]) != std::string_view::npos;
    };
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        auto g = Guid::NewText();
        EXPECT_TRUE(wellFormed(g)) << g;
        seen.insert(g);
    }
    EXPECT_EQ(seen.size(), 100u);
    std::array<uint8_t, 16> fixed{};
    // Multiplying by 17 doubles a hex digit: 1 gives 11 and 15 gives ff, so a misplaced byte shows
    // in the text. The third group stays 6677, so ToText sets no version digit.
    for (int i = 0; i < 16; ++i) fixed[static_cast<size_t>(i)] = static_cast<uint8_t>(i * 17);
    EXPECT_EQ(Guid::ToText(fixed), "00112233-4455-6677-8899-aabbccddeeff");
}
