#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/widgets/UITweener.h"

namespace Tavix {

// Plays its tweeners one after another, each from its beginning, advancing on their finished
// lists; runs its own finished list after the last one and switches itself off. Each activation
// starts again at the first tweener.
class TweenSequence : public Engine::UITweener {
public:
    std::vector<Engine::Ref<Engine::UITweener>> tweeners;
    int currentTweenIndex = 0;

    static TweenSequence* Begin(Engine::GameObject* go, float duration);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override {}
    void Update() override {}
    void OnTweenFinished();

protected:
    void OnUpdate(float /*factor*/, bool /*isFinished*/) override {}

private:
    static void PlayFromStart(Engine::UITweener* tw);
    bool hooked_ = false;
};

}  // namespace Tavix
