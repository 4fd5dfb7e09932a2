/*
 * Checks the debug screen that pages through crates of rising level. SetUp wires the buttons,
 * caption label and canvas by hand, and the tests page by button or by handler and then read the
 * caption and the units' levels. Both follow from pageIndex: index p shows levels p * 54 to p * 54
 * + 53 under the number p + 1.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "content/templates/GameTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UILabel.h"
#include "game/units/UnitBlock.h"
#include "screens/debug/TestUnits.h"

namespace {

class TestUnitsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        GameTemplates::Register();
        go = Engine::GameObject::Create("TestUnits");
        // Kept inactive until the references below are set, so the component first wakes with its
        // buttons, label, canvas and unit size in place.
        go->SetActive(false);
        units = go->AddComponent<TestUnits>();
        auto button = [this](const char* name) {
            return Engine::Ref<Engine::UIButton>(
                Engine::GameObject::Create(name, go->transform())->AddComponent<Engine::UIButton>());
        };
        units->btnPrevM = button("PrevM");
        units->btnPrev = button("Prev");
        units->btnNext = button("Next");
        units->btnNextM = button("NextM");
        units->lblPage = Engine::Ref<Engine::UILabel>(
            Engine::GameObject::Create("Page", go->transform())->AddComponent<Engine::UILabel>());
        units->canvas = Engine::Ref<Engine::Transform>(Engine::GameObject::Create("Canvas", go->transform())->transform());
        // The negative y makes later rows go downwards.
        units->unitSize = {1.2f, -1.2f};
        go->SetActive(true);
        world.Step(1 / 60.0f);
    }
    std::string Caption() const { return units->lblPage->text(); }
    int LevelAt(size_t i) const { return units->units.at(i)->level; }

    Engine::World world;
    Engine::GameObject* go = nullptr;
    TestUnits* units = nullptr;
};

TEST_F(TestUnitsTest, PagesOfFiftyFourCrates) {
    ASSERT_EQ(units->itemsPerPage, 54);
    ASSERT_EQ(units->units.size(), 54u);
    EXPECT_EQ(Caption(), "1: 0 ~ 53");
    EXPECT_EQ(LevelAt(0), 0);
    EXPECT_EQ(LevelAt(53), 53);
    // Row by row from the start position.
    Engine::Vector3 p = units->units[7]->transform()->localPosition();
    // Index 7 lies one step right and one step down, which means six crates to a row: 7 = 1 * 6 +
    // 1.
    EXPECT_FLOAT_EQ(p.x, 1.2f);
    EXPECT_FLOAT_EQ(p.y, -1.2f);

    struct Step {
        const Engine::Ref<Engine::UIButton>& button;
        const char* caption;
    };
    // The steps build on one another. The M buttons move 20 pages, so page 1 goes to page 21,
    // which starts at 20 * 54 = 1080.
    const Step steps[] = {
        {units->btnPrev, "1: 0 ~ 53"},  // nothing before page 1
        {units->btnPrevM, "1: 0 ~ 53"},
        {units->btnNextM, "21: 1080 ~ 1133"},
        {units->btnNext, "22: 1134 ~ 1187"},
        {units->btnPrev, "21: 1080 ~ 1133"},
        {units->btnPrevM, "1: 0 ~ 53"},
    };
    for (const Step& s : steps) {
        s.button->OnClick();
        EXPECT_EQ(Caption(), s.caption);
    }
    units->pageIndex = 4;
    units->OnClick_PrevM();  // 20 back from page 5 stops at page 1
    EXPECT_EQ(Caption(), "1: 0 ~ 53");
    units->OnClick_Next();
    EXPECT_EQ(Caption(), "2: 54 ~ 107");
    EXPECT_EQ(LevelAt(0), 54);
}

// Paging forward has no bound of its own, but stops where the levels would leave the integers.
TEST_F(TestUnitsTest, PagingStopsBeforeLevelsOverflow) {
    // INT_MAX / 54 is 39768215, and that page would end at 2147483663, past INT_MAX. One lower is
    // the last page that fits; it ends at 2147483609.
    units->pageIndex = INT_MAX / 54 - 1;
    for (int i = 0; i < 5; ++i) units->OnClick_NextM();
    // Computed in 64 bits, so the check itself cannot overflow.
    long long last = static_cast<long long>(units->pageIndex) * 54 + 53;
    EXPECT_LE(last, INT_MAX);
    EXPECT_GT(last + 54, INT_MAX);
    // The index was set directly, so the units hold these levels only if the button refills the
    // page even when it cannot move on.
    EXPECT_EQ(LevelAt(53), static_cast<int>(last));
}

}  // namespace
