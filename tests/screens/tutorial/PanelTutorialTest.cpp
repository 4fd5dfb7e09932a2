/*
 * Walks the tutorial panel through its pages with the Next buttons and the back key, and checks
 * that the board's pictures keep step with them. The panel is pushed on the navigator and given a
 * board through Init; each page then needs some time on screen before it accepts a step forward.
 * Leaving the last page sets the tutorial flag, hides the picture, logs the end and closes the
 * panel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets/UIWidget.h"
#include "game/environment/GameEnvironment.h"
#include "screens/options/MenuFixture.h"
#include "screens/tutorial/PanelTutorial.h"

namespace {

class Tutorial : public MenuWorld {
protected:
    // A board environment with one picture per page.
    GameEnvironment* Board(int pictures) {
        auto* go = Engine::GameObject::Create("Board");
        auto* env = go->AddComponent<GameEnvironment>();
        for (int i = 0; i < pictures; ++i) {
            auto* pic = Engine::GameObject::Create("Tutorial" + std::to_string(i), go->transform());
            // Pictures start hidden, so one found active later was turned on by the panel.
            pic->SetActive(false);
            env->tutorials.emplace_back(pic);
        }
        return env;
    }
    // Looks through all the pages instead of stopping at the first active one, so that two pages
    // shown together fail the test. Returns -1 when none is shown.
    static int ShownPage(PanelTutorial* p) {
        int shown = -1;
        for (size_t i = 0; i < p->widPages.size(); ++i)
            if (p->widPages[i]->gameObject()->activeSelf()) {
                EXPECT_EQ(shown, -1) << "two pages at once";
                shown = static_cast<int>(i);
            }
        return shown;
    }
    static int ShownPicture(GameEnvironment* env) {
        for (size_t i = 0; i < env->tutorials.size(); ++i)
            if (env->tutorials[i]->activeSelf()) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(Tutorial, PagesGoForwardOnlyOnceEachIsReadyAndTheLastNextEndsTheTutorial) {
    GameEnvironment* env = Board(4);
    auto* panel = dynamic_cast<PanelTutorial*>(nav->PushPanel("tutorial"));
    ASSERT_NE(panel, nullptr);
    panel->Init(env);
    Run(0.3f);
    const int pages = static_cast<int>(panel->widPages.size());
    // Even pages advance by button and odd ones by back key, so two pages are the least that
    // covers both.
    ASSERT_GE(pages, 2);
    for (int page = 0; page < pages; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(ShownPage(panel), page);
        EXPECT_EQ(ShownPicture(env), page);
        // Too soon: ignored, by button and by back key alike.
        Click(panel->btnNext[page]);
        Back();
        EXPECT_EQ(panel->pageIndex, page);
        Run(0.75f);
        if (page % 2) Back();  // the back key acts as Next
        else Click(panel->btnNext[page]);
        if (page + 1 < pages) {
            EXPECT_FALSE(GameData::instance()->IsSetTutorialFlag("tutorial_show"));
        }
    }
    EXPECT_TRUE(GameData::instance()->IsSetTutorialFlag("tutorial_show"));
    EXPECT_TRUE(GameData::LoadDetached()->IsSetTutorialFlag("tutorial_show"));
    EXPECT_EQ(ShownPicture(env), -1);
    Run(0.5f);
    EXPECT_EQ(nav->panelCount(), 1);
    bool ended = false;
    // Other events may be logged too, so the end event is searched for by name.
    for (const auto& l : NewLines())
        if (l["name"] == "TUTORIAL_END") {
            EXPECT_EQ(l["params"]["type"], "tutorial_show");
            ended = true;
        }
    EXPECT_TRUE(ended);
}

TEST_F(Tutorial, ABoardWithFewerPicturesOrNoneStillPagesThrough) {
    // With 0 the panel gets a null board; with 1, the pages after the first have no picture to
    // show. Neither may stop the paging.
    for (int pictures : {0, 1}) {
        SCOPED_TRACE(pictures);
        auto* panel = dynamic_cast<PanelTutorial*>(nav->PushPanel("tutorial"));
        panel->Init(pictures ? Board(pictures) : nullptr);
        Run(0.3f);
        for (size_t i = 0; i < panel->widPages.size(); ++i) {
            Run(0.75f);
            Back();
        }
        Run(0.5f);
        EXPECT_EQ(nav->panelCount(), 1);
    }
}

}  // namespace
