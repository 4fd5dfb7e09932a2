/*
 * Checks how SettingsReader treats JSON at its limits: integers too large for the type asked for,
 * and arrays or objects nested too deep. An out-of-range number still parses and is refused when
 * Get reads it, whereas excessive depth already fails in Parse. The tests build their JSON as
 * strings and check the returned flag together with what is left in the output.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SettingsReader.h"

using Engine::SettingsReader;

namespace {

// A parse failure is recorded with its message and an empty reader is returned, so the calling
// test runs on without dereferencing an empty result.
SettingsReader Read(const std::string& text) {
    std::string error;
    auto r = SettingsReader::Parse(text, &error);
    EXPECT_TRUE(r) << error;
    return r.value_or(SettingsReader());
}

TEST(SettingsReader, IntegersOutsideThe32BitRangeAreRefusedNotWrapped) {
    // Cut to 32 bits, 4294967295 would read as -1 and 9223372036854775808 as 0, so a reader that
    // wrapped would hand out plausible wrong values.
    struct Case {
        const char* text;
        bool accepted;
        int value;
    } cases[] = {
        {"2147483647", true, 2147483647},   {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},           {"-2147483649", false, 0},
        {"4294967295", false, 0},           {"18446744073709551615", false, 0},
        {"9223372036854775808", false, 0},  {"-9223372036854775808", false, 0},
    };
    for (const auto& c : cases) {
        auto r = Read(std::string("{\"n\": ") + c.text + ", \"list\": [1, " + c.text + "]}");
        // The starting value 7 shows that a refused Get leaves its output untouched.
        int n = 7;
        EXPECT_EQ(r.Get("n", n), c.accepted) << c.text;
        EXPECT_EQ(n, c.accepted ? c.value : 7) << c.text;
        // One bad element refuses the whole list: the valid 1 before it must not be stored, and
        // the old 9 stays.
        std::vector<int> list{9};
        EXPECT_EQ(r.Get("list", list), c.accepted) << c.text;
        EXPECT_EQ(list, c.accepted ? std::vector<int>({1, c.value}) : std::vector<int>({9})) << c.text;
    }
    // The first value is 2^64 - 1, too large even for long long; the second is the largest long
    // long and must arrive exactly.
    long long big = 0;
    EXPECT_FALSE(Read(R"({"n": 18446744073709551615})").Get("n", big));
    EXPECT_TRUE(Read(R"({"n": 9223372036854775807})").Get("n", big));
    EXPECT_EQ(big, 9223372036854775807LL);
}

TEST(SettingsReader, NestingBeyondTheLimitIsRefusedAtParse) {
    // Depth 2 gives {"a":[[1]]} for '[' and {"a":{"b":{"b":1}}} for '{'; the outer object adds one
    // level of its own.
    auto nested = [](int depth, char open, char close) {
        std::string s = "{\"a\":";
        for (int i = 0; i < depth; ++i) s += open == '[' ? "[" : "{\"b\":";
        s += "1";
        for (int i = 0; i < depth; ++i) s += close;
        return s + "}";
    };
    for (char open : {'[', '{'}) {
        const char close = open == '[' ? ']' : '}';
        auto ok = SettingsReader::Parse(nested(40, open, close));
        ASSERT_TRUE(ok) << open;
        EXPECT_FALSE(ok->Dump().empty());
        // With 40 levels accepted and 64 refused, the limit lies between them. At 200000 levels, a
        // recursive parser without a limit could exhaust the stack.
        for (int depth : {64, 200000}) {
            std::string error;
            EXPECT_FALSE(SettingsReader::Parse(nested(depth, open, close), &error)) << depth;
            EXPECT_NE(error.find("nested deeper"), std::string::npos) << error;
        }
    }
}

}  // namespace
