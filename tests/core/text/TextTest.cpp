/*
 * Exercises the text helpers: shared string builders, composite formatting, a reusable text
 * buffer, a small recency cache, and parsers that turn strings into arrays, vectors, colours and
 * rotations. Builders are filled by chained calls, and the shared one is expected to be empty when
 * fetched again. Composite formatting follows the current culture, while FastString writes a point
 * whatever the culture is. Malformed number lists throw, whereas a malformed colour comes back as
 * a value with zero alpha.
 */
#include <gtest/gtest.h>

#include <thread>

#include "core/text/Culture.h"
#include "core/errors/Exceptions.h"
#include "core/text/FastString.h"
#include "core/collections/LRUCache.h"
#include "core/text/StringExtension.h"
#include "core/text/StringOp.h"
#include "core/text/StringUtil.h"
#include "engine/core/Log.h"

using namespace Tavix;

TEST(StringOp, SharedBuilderChainsAndEmptiesOnAccess) {
    // A bool is appended as True with a capital T, and nothing is put between the parts.
    std::string s = StringOp::i() + "ready=" + true + "stage=" + 12;
    EXPECT_EQ(s, "ready=Truestage=12");
    EXPECT_EQ(StringOp::i().ToString(), "");
    // The cast keeps -3 a short, so that overload is covered too, and the null pointer adds no
    // characters. The parts x, -3 and 1.5 run together as x-31.5.
    std::string t = StringOp::small() + 'x' + static_cast<short>(-3) + 1.5f + static_cast<const char*>(nullptr);
    EXPECT_EQ(t, "x-31.5");
}

TEST(StringOp, AnotherThreadGetsItsOwnBuilderAndAnError) {
    (void)StringOp::i();  // binds the test thread
    Engine::LogCapture log;
    std::string fromOther;
    // Joining before the checks is required, because the thread writes fromOther through a
    // reference. The other thread still gets its full text; the misuse shows up just as a logged
    // error.
    std::thread([&] { fromOther = StringOp::i() + "other"; }).join();
    EXPECT_EQ(fromOther, "other");
    EXPECT_TRUE(log.Has("Execute from another thread."));
}

TEST(StringOp, TrimAndEdits) {
    auto trimmed = [](const char* s, int which) {
        StringOp op = StringOp::small() + s;
        if (which == 0) op.TrimStart();
        else if (which == 1) op.TrimEnd();
        else op.Trim();
        return op.ToString();
    };
    EXPECT_EQ(trimmed("ab  ", 1), "ab");
    // TrimEnd leaves a text made of nothing but spaces as it is instead of emptying it.
    EXPECT_EQ(trimmed("   ", 1), "   ");
    EXPECT_EQ(trimmed("  ab", 0), "ab");
    EXPECT_EQ(trimmed(" a b ", 2), "a b");
    StringOp op = StringOp::small() + "Héllo wörld";
    EXPECT_EQ(op.Length(), 11u);  // UTF-16 units, not bytes
    // Start and count are in UTF-16 units too: the first six are "Héllo ", which leaves "wörld".
    // The replacement runs before ToUpper, since afterwards there would be no lower-case ö to
    // find.
    op.Remove(0, 6).Replace("ö", "o").ToUpper();
    EXPECT_EQ(op.ToString(), "WORLD");
    op.Length(2);
    EXPECT_EQ(op.ToString(), "WO");
    // The text is down to two units here, so five units from index 1 run past the end and throw.
    EXPECT_THROW(op.Remove(1, 5), std::out_of_range);
}

TEST(StringUtil, FormatConcatJoinCombine) {
    // With an empty argument list the result is empty; the placeholder is not treated as a format
    // error.
    EXPECT_EQ(StringUtil::FormatArray("{0}", {}), "");
    EXPECT_EQ(StringUtil::Format("{0} and {1}", "a", 2), "a and 2");
    EXPECT_EQ(StringUtil::Join(", ", {"a", "b", "c"}), "a, b, c");
    // An empty part in the middle still gets its separator, which gives a//b, but an empty first
    // part does not, so the next result has no leading slash.
    EXPECT_EQ(StringUtil::Combine({"a", "", "b"}), "a//b");
    EXPECT_EQ(StringUtil::Combine({"", "x", "y"}), "x/y");
    const char* none = nullptr;
    EXPECT_EQ(StringUtil::Concat("Layer", ".", none, "State", 3), "Layer.State3");
}

TEST(CompositeFormat, FormsTheSystemUses) {
    struct Case {
        const char* format;
        FormatArg arg;
        const char* text;
    };
    // A positive width pads on the left and a negative one on the right. Halves round away from
    // zero, so 1234.5 becomes 1,235 and 2.25 becomes 2.3. D3 pads the digits and not the sign,
    // -0.001 rounds to 0.00 without a minus, and # prints nothing for zero.
    const Case cases[] = {
        {"{0}", 1.5f, "1.5"},           {"[{0,5}]", 42, "[   42]"},     {"[{0,-4}]", "ab", "[ab  ]"},
        {"{0:N0}", 1234567, "1,234,567"}, {"{0:N0}", 1234.5, "1,235"},  {"{0:00}", 7, "07"},
        {"{0:00}", 123, "123"},          {"{0:0.00}", 3.14159, "3.14"}, {"{0:0.00}", -0.001, "0.00"},
        {"{0:0.00}", 2.005f, "2.01"},    {"{{{0}}}", 5, "{5}"},         {"{0:D3}", -5, "-005"},
        {"{0:F1}", 2.25, "2.3"},         {"{0:0.##}", 1.5, "1.5"},      {"{0:#}", 0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CompositeFormat::Format(c.format, std::span(&c.arg, 1)), c.text) << c.format;
    const FormatArg one[] = {1};
    // "{1}" is well formed but asks for a second argument when one was passed, and that raises the
    // same exception as broken braces.
    for (const char* bad : {"{", "}", "{1}", "{a}", "{0,}", "{0"})
        EXPECT_THROW(CompositeFormat::Format(bad, one), FormatException) << bad;
    Culture::Scope comma({".", ",", "-"});
    EXPECT_EQ(StringUtil::Format("{0:0.00}|{1:N0}", 3.5, 12345), "3,50|12.345");
}

TEST(FastString, AppendsReplacesAndCachesText) {
    FastString f(4);
    f.Set("abc").Replace("b", "xy");
    EXPECT_EQ(f.ToString(), "axyc");
    f.Set("n=").Append(-45);
    EXPECT_EQ(f.ToString(), "n=-45");
    // INT32_MIN has no positive counterpart in 32 bits, so its digits cannot be produced by
    // negating the int first.
    f.Clear().Append(INT32_MIN);
    EXPECT_EQ(f.ToString(), "-2147483648");
    // Taking the text before clearing shows that IsEmpty does not answer from a text built
    // earlier.
    f.ToString();
    f.Clear();
    EXPECT_TRUE(f.IsEmpty());
    struct Case {
        float v;
        const char* text;
    };
    for (const auto& c : {Case{2.0f, "2"}, Case{0.5f, "0.5"}, Case{1.5f, "1.5"}, Case{0.1f, "0.1"}, Case{-10.5f, "-10.5"},
                          Case{0.0f, "0"}, Case{-0.0f, "0"}, Case{1234567.8f, "1234568"}, Case{10.25f, "10.25"}}) {
        f.Clear().Append(c.v);
        EXPECT_EQ(f.ToString(), c.text) << c.v;
    }
    {
        Culture::Scope comma({".", ",", "-"});  // the point stays "." in every culture
        f.Clear().Append(10.25f).Append(" ").Append(-0.5f);
        EXPECT_EQ(f.ToString(), "10.25 -0.5");
        f.Clear().Append(1.5e19f);  // past the digit walk: the general form, still with "."
        EXPECT_EQ(f.ToString().find(','), std::string::npos) << f.ToString();
        EXPECT_NE(f.ToString().find('.'), std::string::npos) << f.ToString();
    }
    f.Set("aaa").Replace("aa", "b");  // matches do not overlap
    EXPECT_EQ(f.ToString(), "ba");
    // An empty search text matches nothing, so the call ends and leaves the contents alone.
    f.Set("abc").Replace("", "z");
    EXPECT_EQ(f.ToString(), "abc");
    // IsModified remembers the value it was last given: the first 3 is a change, the second is
    // not, and a string after a number counts as a change again.
    EXPECT_TRUE(f.IsModified(3));
    EXPECT_FALSE(f.IsModified(3));
    EXPECT_TRUE(f.IsModified(std::string("x")));
    EXPECT_FALSE(f.IsModified(std::string("x")));
}

TEST(LRUCache, DropsTheLeastRecentlyUsed) {
    LRUCache<std::string, int> c(2);
    c.Add("a", 1);
    c.Add("b", 2);
    // This read makes "a" the more recently used entry, so adding "c" to the full cache of two
    // pushes out "b".
    EXPECT_EQ(c.Get("a"), 1);
    c.Add("c", 3);
    EXPECT_FALSE(c.Has("b"));
    EXPECT_TRUE(c.Has("a"));
    EXPECT_TRUE(c.Has("c"));
    c.Add("a", 10);  // replacing keeps recency: a is still older than c
    c.Add("d", 4);
    EXPECT_FALSE(c.Has("a"));
    // A missing key yields a zero int instead of an error.
    EXPECT_EQ(c.Get("missing"), 0);
}

TEST(StringExtension, PartsNumbersAndVectors) {
    EXPECT_EQ(StringExtension::Left("hello", 2), "he");
    // A negative length returns the whole text.
    EXPECT_EQ(StringExtension::Left("hello", -9), "hello");
    // Lengths count characters and not bytes; é takes two bytes in UTF-8, so a byte count would
    // cut the text elsewhere.
    EXPECT_EQ(StringExtension::Right("héllo", 4), "éllo");
    EXPECT_EQ(StringExtension::EnsureNotStartWith("/a/b", "/"), "a/b");
    EXPECT_EQ(StringExtension::ToIntArray("4,15"), (std::vector<int>{4, 15}));
    // Without a comma each digit becomes its own number.
    EXPECT_EQ(StringExtension::ToIntArray("415"), (std::vector<int>{4, 1, 5}));
    EXPECT_THROW(StringExtension::ToIntArray("4x"), FormatException);
    EXPECT_EQ(StringExtension::ToFloatArray("1.5,2"), (std::vector<float>{1.5f, 2.0f}));
    // A lone number is a count of quarter turns about Y: 2 * 90 = 180. With commas the parts are
    // x, y and z, and an empty part takes the default, which is zero unless one is passed.
    EXPECT_EQ(StringExtension::ToVector3("2"), Engine::Vector3(0, 180, 0));
    EXPECT_EQ(StringExtension::ToVector3("1.5,,2"), Engine::Vector3(1.5f, 0, 2));
    EXPECT_THROW(StringExtension::ToVector3("1,zz,2"), FormatException);
}

TEST(StringExtension, DefaultFormCachesByTextAndDefault) {
    // The same text is parsed with three different defaults in a row. A cache keyed by the text
    // alone would hand the first answer, (1, 5, 1), to the later calls.
    EXPECT_EQ(StringExtension::ToVector3(",5,", {1, 1, 1}), Engine::Vector3(1, 5, 1));
    EXPECT_EQ(StringExtension::ToVector3(",5,", {7, 7, 7}), Engine::Vector3(7, 5, 7));
    EXPECT_EQ(StringExtension::ToVector3(",5,"), Engine::Vector3(0, 5, 0));
    EXPECT_EQ(StringExtension::ToVector3("", {3, 2, 1}), Engine::Vector3(3, 2, 1));
}

TEST(StringExtension, ColorsAndRotations) {
    auto c = StringExtension::ToColor("#FF8000");
    EXPECT_FLOAT_EQ(c.r, 1);
    // The green byte is hexadecimal 80, which is 128 of 255. Six digits carry no alpha, so it
    // defaults to 1.
    EXPECT_NEAR(c.g, 128 / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(c.a, 1);
    EXPECT_FLOAT_EQ(StringExtension::ToColor("red").r, 1);
    // A malformed colour does not throw; callers can recognise it by its zero alpha.
    auto bad = StringExtension::ToColor("#12");
    EXPECT_EQ(bad.a, 0);
    auto q = StringExtension::ToQuaternion("0,90,0");
    auto e = q.eulerAngles();
    EXPECT_NEAR(e.y, 90, 1e-3);
    auto same = StringExtension::ToQuaternion("1");
    // "1" means one quarter turn about Y, the same rotation as "0,90,0". A dot product near 1 says
    // that two unit quaternions agree.
    EXPECT_NEAR(Engine::Quaternion::Dot(q, same), 1, 1e-5);
}
