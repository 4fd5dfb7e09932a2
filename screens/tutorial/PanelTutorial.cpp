/*
 * Leads through the tutorial, keeping the panel's page and the board's picture on the same
 * pageIndex. ShowPage swaps the page and starts the delay that sets isReady; Next is refused until
 * then, and either shows the following page or records the tutorial and closes. Init has to come
 * before OnStart, or the first page appears without its board picture.
 */
#include "screens/tutorial/PanelTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UIWidget.h"
#include "game/analytics/AnalyticHelper.h"
#include "game/data/GameData.h"
#include "game/environment/GameEnvironment.h"
#include "runtime/tasks/Task.h"
#include "runtime/tasks/TaskUtil.h"
#include "screens/options/MenuBind.h"

using Tutorial = AnalyticHelper::TutorialTypes;

void PanelTutorial::Init(GameEnvironment* env_) { env = env_; }

void PanelTutorial::OnStart() {
    for (auto& b : btnNext)
        if (auto* button = b.get())
            Engine::EventDelegate::Add(button->onClick, Engine::EventDelegate::Bind(this, "Next", &PanelTutorial::Next));
    ShowPage();
}

void PanelTutorial::ShowPage() {
    isReady = false;
    // Hiding one page is enough because the index moves by one: at index 2, page 1 goes and page 2
    // appears.
    if (pageIndex > 0 && pageIndex - 1 < static_cast<int>(widPages.size())) MenuBind::SetShown(widPages[pageIndex - 1], false);
    if (pageIndex < static_cast<int>(widPages.size())) MenuBind::SetShown(widPages[pageIndex], true);
    // A board with fewer pictures than pages shows none for the extra pages.
    if (GameEnvironment* e = env.get(); e && pageIndex < static_cast<int>(e->tutorials.size())) e->ShowTutorial(pageIndex);
    // A timer left from the previous page would make this one ready too early.
    if (readyTask_) readyTask_->Stop();
    Engine::Ref<PanelTutorial> self(this);
    readyTask_ = Tavix::TaskUtil::DelayCall(
        delay,
        [self] {
            if (auto* p = self.get()) p->isReady = true;
        },
        false, this);
}

void PanelTutorial::Next() {
    // ShowPage clears isReady, so a quick double tap moves on by one page only.
    if (!isReady || willDispose()) return;
    ++pageIndex;
    // A template without pages counts as one page, so the tutorial can always be left.
    int pages = std::max(1, static_cast<int>(widPages.size()));
    // With 3 pages the index runs from 0 to 2, and the Next that raises it to 3 ends the tutorial.
    if (pageIndex >= pages) {
        GameData::instance()->SetTutorialFlag(std::string(AnalyticHelper::Name(Tutorial::tutorial_show)));
        AnalyticHelper::ReportTutorialAction(Tutorial::tutorial_show, false);
        if (GameEnvironment* e = env.get()) e->HideTutorial();
        Close();
        return;
    }
    ShowPage();
}
