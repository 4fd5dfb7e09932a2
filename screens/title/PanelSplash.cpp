/*
 * Plays the splash animation while a routine adds up the waited time, and leaves for a title scene
 * on time-out or on a tap. Both ways end in MoveToTitle, which drops the tap listener first so
 * that further taps cannot ask for a second scene change.
 */
#include "screens/title/PanelSplash.h"

#include <algorithm>

#include "core/time/WaitUtil.h"
#include "game/data/GameData.h"
#include "game/settings/GameSettings.h"
#include "ui/input/FallThroughCatcher.h"
#include "ui/navigation/UINavigationController.h"

void PanelSplash::OnStart() {
    if (Engine::Animation* a = anim.get()) a->Play();
    if (!clickHandler_) {
        clickHandler_ = Tavix::Multicast<>::Handler(this, &PanelSplash::OnClick_Screen);
        Tavix::FallThroughCatcher::instance()->onClick.AddListener(clickHandler_);
    }
    elapsed = 0.0f;
    StartRoutine(kWaitRoutine, DoWaitDuration());
}

Engine::Routine PanelSplash::DoWaitDuration() {
    while (true) {
        co_await Tavix::WaitUtil::waitForMilliseconds100();
        // Counts rounds rather than measured time: a waitDuration of 2.0 takes about twenty
        // rounds, however long each one really lasted.
        elapsed += 0.1f;
        if (elapsed >= waitDuration) {
            MoveToTitle();
            co_return;
        }
    }
}

void PanelSplash::OnClick_Screen() {
    // An early tap is dropped, not remembered: with a minimum of 1.0, a tap at 0.9 does nothing
    // and has to be repeated.
    if (waitDurationMin > elapsed) return;
    // Stopped first, or the routine could reach its limit and call MoveToTitle again.
    StopRoutine(kWaitRoutine);
    MoveToTitle();
}

void PanelSplash::MoveToTitle() {
    StopListening();
    auto* nav = navigationController.get();
    if (!nav) nav = Tavix::UINavigationController::instance();
    if (!nav) {
        Engine::Log::Error("PanelSplash:: MoveToTitle():: no navigator");
        return;
    }
    GameData* data = GameData::instance();
    int reached = std::max(data->GetLastPlayedGoal(), data->GetLastClearedGoal());
    // A skip bought and not yet played counts as a running game.
    bool running = !data->GetGameData().empty() || data->GetPendingSkip() > 0;
    if (reached >= GameSettings::instance()->initialGoalB() && !running)
        nav->ChangeScene("Title", false);
    else
        nav->ChangeSceneToTitle(false);
}

void PanelSplash::StopListening() {
    // The handler doubles as the "subscribed" mark, so the call from OnDestroy does nothing after
    // MoveToTitle has run.
    if (!clickHandler_) return;
    if (Tavix::FallThroughCatcher::IsExistInstance())
        Tavix::FallThroughCatcher::instance()->onClick.RemoveListener(clickHandler_);
    clickHandler_ = nullptr;
}

void PanelSplash::OnDestroy() {
    StopListening();
    PanelBase::OnDestroy();
}
