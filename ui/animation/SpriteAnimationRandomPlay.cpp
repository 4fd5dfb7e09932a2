#include "ui/animation/SpriteAnimationRandomPlay.h"

#include "core/math/MathUtil.h"
#include "runtime/tasks/Task.h"
#include "runtime/tasks/TaskUtil.h"
#include "ui/animation/SpriteAnimation.h"

namespace Tavix {

Engine::SpriteRenderer* SpriteAnimationRandomPlay::target() const {
    auto* a = anim.get();
    return a ? a->target() : nullptr;
}

void SpriteAnimationRandomPlay::Awake() {
    auto* a = anim.get();
    if (!a) return;
    a->onComplete.AddListener({this, &SpriteAnimationRandomPlay::OnEnd});
    if (startDelay > 0.0f) {
        if (disableOnEnd) a->Hide();
        Schedule(startDelay);
    } else {
        StartAnimation();
    }
}

void SpriteAnimationRandomPlay::OnDestroy() {
    KillDelayCall();
    if (auto* a = anim.get()) a->onComplete.RemoveListener({this, &SpriteAnimationRandomPlay::OnEnd});
}

void SpriteAnimationRandomPlay::Play() {
    KillDelayCall();
    StartAnimation();
}

void SpriteAnimationRandomPlay::OnEnd() {
    auto* a = anim.get();
    if (a && disableOnEnd) a->Hide();
    KillDelayCall();
    Schedule(MathUtil::RandomRangeFloat(delayRangeMin, delayRangeMax));
}

void SpriteAnimationRandomPlay::StartAnimation() {
    auto* a = anim.get();
    if (!a) return;
    if (disableOnEnd) a->Show();
    a->Reset();
    a->Resume();
}

void SpriteAnimationRandomPlay::Schedule(float delay) {
    Engine::Ref<SpriteAnimationRandomPlay> self(this);
    delayCall = TaskUtil::DelayCall(
        delay,
        [self] {
            if (auto* s = self.get()) {
                s->delayCall.reset();
                s->StartAnimation();
            }
        },
        false, this);
}

void SpriteAnimationRandomPlay::KillDelayCall() {
    if (delayCall) delayCall->Stop();
    delayCall.reset();
}

}  // namespace Tavix
