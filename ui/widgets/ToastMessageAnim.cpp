#include "ui/widgets/ToastMessageAnim.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Transform.h"
#include "runtime/tasks/Task.h"
#include "runtime/tasks/TaskUtil.h"

namespace Tavix {

float ToastMessageAnim::AnimationLength() const {
    Engine::Animation* a = anim.get();
    return a && a->clip() ? a->clip()->length() : 0.0f;
}

void ToastMessageAnim::Show(std::function<void()> ended) {
    onEnded = std::move(ended);
    transform()->localPosition(pos);
    if (Engine::Animation* a = anim.get()) {
        a->Stop();
        if (a->clip()) {
            if (auto* state = a->GetState(a->clip()->name())) state->time(0.0f);
        }
        a->Play();
    }
    if (delayCall) delayCall->Stop();
    Engine::Ref<ToastMessageAnim> self(this);
    delayCall = TaskUtil::DelayCall(
        AnimationLength(),
        [self] {
            auto* s = self.get();
            if (!s) return;
            auto end = std::move(s->onEnded);
            s->onEnded = nullptr;
            if (end) end();
        },
        false, this);
}

void ToastMessageAnim::Stop() {
    ToastMessage::Stop();
    if (auto* a = anim.get()) a->Stop();
    if (delayCall) delayCall->Stop();
}

void ToastMessageAnim::OnDestroy() {
    if (delayCall) delayCall->Stop();
    delayCall.reset();
    ToastMessage::OnDestroy();
}

}  // namespace Tavix
