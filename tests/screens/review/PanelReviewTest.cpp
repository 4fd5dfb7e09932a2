/*
 * Drives the review prompt by its buttons and checks what each answer leaves behind: the confirmed
 * flag in the player data, the store pages recorded in opened, and the analytics lines. A star tap
 * only takes effect after its animation, so the tests click, run frames and then look. The
 * confirmed flag lives in the preferences, so each test deletes its key before opening the panel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/storage/EncryptedPlayerPrefs.h"
#include "screens/options/MenuFixture.h"
#include "screens/review/PanelReview.h"

namespace {

using Engine::Ref;

class Review : public MenuWorld {
protected:
    // n runs from 1 to 5; 3 gives stars[2], the third button. The array holds addresses, so the
    // caller gets the panel's own member.
    static Ref<Engine::UIButton>& Star(PanelReview* p, int n) {
        Ref<Engine::UIButton>* stars[] = {&p->btnStar1, &p->btnStar2, &p->btnStar3, &p->btnStar4, &p->btnStar5};
        return *stars[n - 1];
    }
};

TEST_F(Review, EachStarCountReportsConfirmsAndOpensTheStoreAsItShould) {
    struct Case {
        int stars;
        bool confirmed;
        bool store;
        std::vector<std::string> reports;
    };
    // Three stars is the only count that confirms nothing; only four and five open the store and
    // report "yes" after the star.
    const Case cases[] = {
        {1, true, false, {"star1", "close"}}, {2, true, false, {"star2", "close"}}, {3, false, false, {"star3", "close"}},
        {4, true, true, {"star4", "yes"}},    {5, true, true, {"star5", "yes"}},
    };
    GameData* data = GameData::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        // The pass before may have confirmed the review, which would carry over into this one.
        Tavix::EncryptedPlayerPrefs::DeleteKey(GameData::KEY_REVIEW_CONFIRMED_VERSION);
        // Raises the count first, so that the zero expected below proves a reset.
        data->IncrReviewWaitCount();
        opened.clear();
        auto* panel = Open<PanelReview>("review");
        EXPECT_EQ(data->GetReviewWaitCount(), 0) << "opening the prompt restarts its count";
        // Throws away the lines written while opening; the next call returns only those of the
        // tap.
        NewLines();
        Click(Star(panel, c.stars));
        // The outcome waits for the stars' animation.
        EXPECT_EQ(nav->topPanel(), panel);
        EXPECT_TRUE(opened.empty());
        Run(1.5f);
        EXPECT_EQ(nav->panelCount(), 1);
        EXPECT_EQ(data->IsConfirmedReview(), c.confirmed);
        EXPECT_EQ(opened.size(), c.store ? 1u : 0u);
        std::vector<std::string> reports;
        for (const auto& l : NewLines())
            if (l["name"] == "REVIEW_ACTION") reports.push_back(l["params"]["button"]);
        EXPECT_EQ(reports, c.reports);
    }
}

TEST_F(Review, OnlyTheFirstStarTappedCounts) {
    Tavix::EncryptedPlayerPrefs::DeleteKey(GameData::KEY_REVIEW_CONFIRMED_VERSION);
    auto* panel = Open<PanelReview>("review");
    // Three goes first because it neither confirms nor opens the store: a counted 5 would do both,
    // and a counted 1 would confirm.
    Click(Star(panel, 3));
    Click(Star(panel, 5));
    Click(Star(panel, 1));
    Run(1.5f);
    EXPECT_EQ(panel == nullptr, false);
    EXPECT_FALSE(GameData::instance()->IsConfirmedReview()) << "a later tap rated again";
    EXPECT_TRUE(opened.empty());
}

TEST_F(Review, CloseReportsCloseAndLeavesTheReviewOpenForLater) {
    Tavix::EncryptedPlayerPrefs::DeleteKey(GameData::KEY_REVIEW_CONFIRMED_VERSION);
    auto* panel = Open<PanelReview>("review");
    NewLines();
    Click(panel->btnClose);
    // No star animation to wait for here, so half a second covers the closing.
    Run(0.5f);
    EXPECT_EQ(nav->panelCount(), 1);
    EXPECT_FALSE(GameData::instance()->IsConfirmedReview());
    EXPECT_EQ(EventNames(), std::vector<std::string>{"REVIEW_ACTION"});
    EXPECT_EQ(PanelReview::StarClipName(3), "LAni_review_star03");
}

}  // namespace
