/*
 * Simulates ads with a flag for the banner and a timed callback for full-screen shows. A banner
 * asked for during the first-banner delay is left to a polling task, which shows it once the delay
 * is over. Both full-screen shows go through Pretend, which takes no timeout.
 */
#include "services/ads/AdServiceEditor.h"

#include "core/time/TimeUtil.h"
#include "runtime/tasks/TaskUtil.h"

namespace Tavix {

AdServiceEditor::~AdServiceEditor() {
    if (taskLazyShowBanner) taskLazyShowBanner->Stop();
    if (pendingShow) pendingShow->Stop();
}

void AdServiceEditor::Init(const Options& opts, bool) {
    options = opts;
    isInited_ = true;
}

// With a timestamp of 1000 and a duration of 30, DelayOver turns true at 1030; the initial 0 means
// no delay.
void AdServiceEditor::SetFirstBannerDelay(int32_t duration) { bannerAvailableTime = TimeUtil::GetTimeStamp() + duration; }

bool AdServiceEditor::DelayOver() const { return bannerAvailableTime <= 0 || TimeUtil::GetTimeStamp() >= bannerAvailableTime; }

void AdServiceEditor::ShowBanner(bool) {
    if (!isInited_) return;
    if (DelayOver()) {
        if (taskLazyShowBanner) taskLazyShowBanner->Stop();
        taskLazyShowBanner = nullptr;
        bannerVisible = true;
    } else if (!taskLazyShowBanner) {
        // A task already waiting serves later calls too, so no second one starts.
        taskLazyShowBanner = std::make_shared<Task>(LazyShowBannerRoutine());
    }
}

TaskRoutine AdServiceEditor::LazyShowBannerRoutine() {
    while (!DelayOver()) co_yield Engine::WaitRealSeconds(0.25f);
    taskLazyShowBanner = nullptr;
    ShowBanner(true);
}

void AdServiceEditor::HideBanner(bool) {
    // Left running, the task would show the banner after it was hidden.
    if (taskLazyShowBanner) taskLazyShowBanner->Stop();
    taskLazyShowBanner = nullptr;
    bannerVisible = false;
}

void AdServiceEditor::Pretend(Completion onComplete) {
    if (!isInited_) {
        if (onComplete) onComplete(false);
        return;
    }
    pendingShow = TaskUtil::DelayCall(0.5f, [cb = std::move(onComplete)] {
        if (cb) cb(true);
    }, true);
}

void AdServiceEditor::ShowInterstitial(Completion onComplete, int32_t) { Pretend(std::move(onComplete)); }
void AdServiceEditor::ShowRewardVideo(Completion onComplete, int32_t) { Pretend(std::move(onComplete)); }

}  // namespace Tavix
