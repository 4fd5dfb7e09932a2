#include "ui/tween/TweenSequence.h"

#include "ui/tween/TweenBegin.h"

namespace Tavix {

TweenSequence* TweenSequence::Begin(Engine::GameObject* go, float duration) {
    return TweenBegin::FinishIfInstant(UITweener::Begin<TweenSequence>(go, duration), duration);
}

void TweenSequence::Awake() {
    if (hooked_) return;
    hooked_ = true;
    Engine::Ref<TweenSequence> self(this);
    for (auto& ref : tweeners) {
        Engine::UITweener* tw = ref.get();
        if (!tw) continue;
        tw->AddOnFinished([self] {
            if (auto* s = self.get()) s->OnTweenFinished();
        });
        tw->enabled(false);
    }
}

void TweenSequence::PlayFromStart(Engine::UITweener* tw) {
    // A tweener that already ran to its end would finish again at once; start it over.
    tw->PlayForward();
    tw->ResetToBeginning();
}

void TweenSequence::OnEnable() {
    currentTweenIndex = 0;
    if (!tweeners.empty())
        if (auto* first = tweeners.front().get()) PlayFromStart(first);
}

void TweenSequence::OnDisable() {
    for (auto& ref : tweeners)
        if (auto* tw = ref.get()) tw->enabled(false);
}

void TweenSequence::OnTweenFinished() {
    ++currentTweenIndex;
    if (currentTweenIndex >= static_cast<int>(tweeners.size())) {
        auto keep = shared_from_this();
        Engine::EventDelegate::Execute(onFinished);
        enabled(false);
        return;
    }
    if (auto* next = tweeners[static_cast<size_t>(currentTweenIndex)].get()) PlayFromStart(next);
}

}  // namespace Tavix
