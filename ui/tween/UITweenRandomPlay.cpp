#include "ui/tween/UITweenRandomPlay.h"

#include "core/math/MathUtil.h"
#include "runtime/tasks/Task.h"
#include "runtime/tasks/TaskUtil.h"

namespace Tavix {

void UITweenRandomPlay::Awake() {
    Engine::UITweener* tw = tween.get();
    if (!tw) return;
    savedStyle_ = tw->style;
    savedDelay_ = tw->delay;
    tw->style = Engine::UITweener::Style::Once;
    Engine::Ref<UITweenRandomPlay> self(this);
    tw->AddOnFinished([self] {
        if (auto* s = self.get()) s->OnEnd();
    });
    direction = 1;
    tw->PlayForward();
}

void UITweenRandomPlay::OnDestroy() { KillDelayCall(); }

void UITweenRandomPlay::KillDelayCall() {
    if (pending_) pending_->Stop();
    pending_.reset();
}

void UITweenRandomPlay::OnEnd() {
    Engine::UITweener* tw = tween.get();
    if (isDestroyed() || !gameObject() || !tw) return;
    KillDelayCall();
    tw->delay = savedDelay_;
    switch (savedStyle_) {
        case Engine::UITweener::Style::Once:
        case Engine::UITweener::Style::Loop: PlayForwardAfterPause(); break;
        case Engine::UITweener::Style::PingPong:
            if (direction == 1) {
                direction = -1;
                tw->PlayReverse();
            } else {
                direction = 1;
                PlayForwardAfterPause();
            }
            break;
    }
}

void UITweenRandomPlay::PlayForwardAfterPause() {
    float pause = MathUtil::RandomRangeFloat(delayRangeMin, delayRangeMax);
    Engine::Ref<UITweenRandomPlay> self(this);
    pending_ = TaskUtil::DelayCall(
        pause,
        [self] {
            auto* s = self.get();
            Engine::UITweener* tw = s ? s->tween.get() : nullptr;
            if (!tw) return;
            s->pending_.reset();
            tw->PlayForward();
            tw->ResetToBeginning();
        },
        false, this);
}

}  // namespace Tavix
