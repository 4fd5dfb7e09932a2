#include "WidgetFixture.h"

#include "engine/widgets/UILabel.h"

namespace Engine::testing {
namespace {

// Labels measured by a stand-in for the font: each character is as wide as the size, with a
// little jitter as hinting gives, and a line is as tall as the size.
class UILabelTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        UILabel::SetMeasurer([this](const std::string&, int size, const std::string& text, float, float,
                                    std::vector<std::string>* lines) {
            ++measures;
            if (lines) *lines = {text};
            float jitter = static_cast<float>(size % 3);
            return Vector2(static_cast<float>(size) * static_cast<float>(text.size()) + jitter,
                           static_cast<float>(size));
        });
    }
    void TearDown() override {
        UILabel::SetMeasurer(nullptr);
        WidgetTest::TearDown();
    }
    // The size a scan over every size from the largest down would pick.
    static int LargestFitting(int from, int len, float w, float h) {
        for (int s = from; s > 1; --s)
            if (static_cast<float>(s * len + s % 3) <= w + 0.5f && static_cast<float>(s) <= h + 0.5f) return s;
        return 1;
    }
    int measures = 0;
};

// A one-line label that does not fit shrinks to the largest size that fits, without measuring
// the text at every size on the way down.
TEST_F(UILabelTest, ShrinkingPicksTheLargestFittingSizeInAFewMeasures) {
    struct Case {
        int fontSize, width, height;
        std::string text;
    };
    const Case cases[] = {
        {60, 600, 100, "0123456789"},        // half the size
        {60, 900, 100, "0123456789"},        // fits as it is
        {80, 100, 100, "a long line of text"},
        {40, 400, 20, "short"},              // the height decides
        {30, 5, 100, "wide"},                // nothing fits: the smallest size
    };
    for (const Case& c : cases) {
        auto* label = Widget<UILabel>("label", nullptr, {0, 0, 0}, c.width, c.height);
        label->multiLine(false);
        label->overflowMethod(UILabel::Overflow::ShrinkContent);
        label->fontSize(c.fontSize);
        label->text(c.text);
        measures = 0;
        int expected = LargestFitting(c.fontSize, static_cast<int>(c.text.size()), static_cast<float>(c.width),
                                      static_cast<float>(c.height));
        EXPECT_EQ(label->finalFontSize(), expected) << c.text << " in " << c.width;
        if (c.height >= c.fontSize) {
            EXPECT_LE(measures, 8) << c.text << " in " << c.width;
        }
        DestroyImmediate(label->gameObject());
    }
}

}  // namespace
}  // namespace Engine::testing
