#include <gtest/gtest.h>

#include <random>
// g++ 12 reports a false "maybe uninitialized" inside the standard regex compiler.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#include <string>

#include "runtime/device/DeviceUtil.h"
#include "runtime/device/StackFrameMatcher.h"

using Tavix::DeviceUtil;
using Tavix::StackFrameMatcher;

namespace {

// The one-pass matcher must find what the standard matcher finds with the same pattern: the same
// leftmost match, the same groups and the same place to search on from.
void ExpectSameAsRegex(const std::string& text, bool withFileInfo) {
    const std::regex re(std::string(withFileInfo ? DeviceUtil::FrameRegexWithFileInfo
                                                 : DeviceUtil::FrameRegexWithoutFileInfo));
    const StackFrameMatcher matcher(text, withFileInfo);
    std::size_t from = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it) {
        const std::smatch& want = *it;
        auto got = matcher.Search(from);
        ASSERT_TRUE(got) << '"' << text << '"';
        EXPECT_EQ(got->begin, static_cast<std::size_t>(want.position(0))) << '"' << text << '"';
        EXPECT_EQ(got->end, static_cast<std::size_t>(want.position(0) + want.length(0))) << '"' << text << '"';
        EXPECT_EQ(got->klass, want[1].str()) << '"' << text << '"';
        EXPECT_EQ(got->method, want[2].str()) << '"' << text << '"';
        if (withFileInfo) {
            EXPECT_EQ(got->file.value_or("-"), want[3].str()) << '"' << text << '"';
            EXPECT_EQ(got->line.value_or("-"), want[4].str()) << '"' << text << '"';
        }
        from = got->end;
    }
    EXPECT_FALSE(matcher.Search(from)) << '"' << text << '"';
}

TEST(StackFrameMatcher, FindsWhatThePatternsFindOnRandomLines) {
    static constexpr char kAlphabet[] = "ab.. ((()))/|\\::12\r\n\t";
    std::mt19937 rng(14);
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kAlphabet - 2), length(0, 22);
    for (int round = 0; round < 1500; ++round) {
        std::string text;
        for (std::size_t n = length(rng); n > 0; --n) text += kAlphabet[pick(rng)];
        ExpectSameAsRegex(text, false);
        ExpectSameAsRegex(text, true);
        if (HasFailure()) return;
    }
}

TEST(StackFrameMatcher, FindsWhatThePatternsFindOnFrameShapedLines) {
    for (const std::string& text : {
             std::string("  at Foo.Bar.Baz (System.Int32 x) [0x00001] in /src/Foo/Bar.cs:42"),
             std::string("A.B(x) /f:1 C.D(y) /g:2"), std::string("A.B (x)\r(y) /f:1"),
             std::string("A.B.(x) /f:12:3"), std::string("a.b(c.d(e) /f:1) x|y:9"),
             std::string("Qux.Quux()"), std::string("x.y\n(z)"), std::string(".a.b ( ) ) /:1"),
         }) {
        ExpectSameAsRegex(text, false);
        ExpectSameAsRegex(text, true);
    }
}

// A frame line far longer than a backtracking matcher could take is still condensed; the time it
// takes is measured in bench/.
TEST(StackFrameMatcher, LongFrameLinesAreCondensed) {
    const std::string args(20000, 'x');
    EXPECT_EQ(DeviceUtil::ParseStackTraceToString("  at A.B.C (" + args + ") in /src/f.cs:12"),
              "<f.cs, L12> A.B:: C\n");
    EXPECT_EQ(DeviceUtil::ParseStackTraceToString("A.B (" + args + ")"), "<A, L0> A:: B\n");
    // Lines built to make a backtracking matcher retry every split.
    const std::pair<std::string, std::string> worst[] = {
        {std::string(30000, '.'), ""},
        {"a." + std::string(30000, '('), ""},
        {"a.b(" + std::string(30000, ')') + " " + std::string(30000, '/'), "<a, L0> a:: b\n"},
        {"a.b(" + std::string(30000, ')') + " " + std::string(30000, '/') + "f:1", "<f, L1> a:: b\n"},
    };
    for (const auto& [line, want] : worst) EXPECT_EQ(DeviceUtil::ParseStackTraceToString(line), want);
}

}  // namespace
