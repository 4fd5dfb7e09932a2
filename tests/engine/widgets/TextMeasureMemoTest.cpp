/*
 * Checks a bounded cache of text measurements by storing answers with Add and reading them back
 * with Find, which gives null on a miss. An answer holds a size and the lines of the text, and is
 * keyed by font, size, text, wrap width and spacing together. Both tests put distinct numbers in
 * the answers or keys, so a mix-up between entries shows.
 */
#include <gtest/gtest.h>

#include "engine/widgets/TextMeasureMemo.h"

namespace Engine {
namespace {

struct Inputs {
    std::string font;
    int size;
    std::string text;
    float maxWidth, spacing;
};

// Every input takes part in the key: the same text at another size, wrap width, spacing or face
// is another answer.
TEST(TextMeasureMemoTest, EachInputTellsAnswersApart) {
    const Inputs inputs[] = {
        {"DejaVuSans", 20, "Keep going?", 0, 0},   {"DejaVuSans", 21, "Keep going?", 0, 0},
        {"DejaVuSans", 20, "Keep going?", 100, 0}, {"DejaVuSans", 20, "Keep going?", 0, 4},
        {"DejaVuSerif", 20, "Keep going?", 0, 0},  {"DejaVuSans", 20, "Keep going!", 0, 0},
    };
    TextMeasureMemo memo;
    // Each Find runs before its own Add, so a key that ignored one of the inputs would hit an
    // earlier entry here and fail the null check.
    for (size_t i = 0; i < std::size(inputs); ++i) {
        const Inputs& in = inputs[i];
        EXPECT_EQ(memo.Find(in.font, in.size, in.text, in.maxWidth, in.spacing), nullptr) << i;
        memo.Add(in.font, in.size, in.text, in.maxWidth, in.spacing,
                 {{static_cast<float>(i), 1}, {in.text, std::to_string(i)}});
    }
    // The second pass starts only after all six answers are in, so the default capacity has to
    // hold at least six. The index stored as the width tells which entry came back.
    for (size_t i = 0; i < std::size(inputs); ++i) {
        const Inputs& in = inputs[i];
        const auto* a = memo.Find(in.font, in.size, in.text, in.maxWidth, in.spacing);
        ASSERT_NE(a, nullptr) << i;
        EXPECT_EQ(a->size.x, static_cast<float>(i));
        EXPECT_EQ(a->lines, (std::vector<std::string>{in.text, std::to_string(i)}));
    }
}

TEST(TextMeasureMemoTest, TheLeastRecentlyUsedAnswerGoesBeyondTheCapacity) {
    TextMeasureMemo memo(2);
    memo.Add("f", 10, "a", 0, 0, {{1, 1}, {"a"}});
    memo.Add("f", 10, "b", 0, 0, {{2, 1}, {"b"}});
    ASSERT_NE(memo.Find("f", 10, "a", 0, 0), nullptr);  // "a" is now the most recent
    memo.Add("f", 10, "c", 0, 0, {{3, 1}, {"c"}});
    // The third Add pushes one answer out. The Find above refreshed "a", which leaves "b" as the
    // oldest; by order of insertion alone "a" would have gone.
    EXPECT_EQ(memo.size(), 2u);
    EXPECT_NE(memo.Find("f", 10, "a", 0, 0), nullptr);
    EXPECT_EQ(memo.Find("f", 10, "b", 0, 0), nullptr);
    EXPECT_NE(memo.Find("f", 10, "c", 0, 0), nullptr);
}

}  // namespace
}  // namespace Engine
