#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/anim/Animation.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UIWidget.h"
#include "game/effects/ParticleBurstControl.h"
#include "ui/effects/RenderQueueModifier.h"
#include "engine/anim/Animation.h"
#include "engine/core/Transform.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UIWidget.h"


// Flies reward coins into a coin counter that counts up from the balance before the reward while
// they arrive (Progress), or jumps to the new balance when the last one has arrived (Step).
class WidgetCoinBurst : public Engine::Component {
public:
    enum class UpdateMode { Progress = 0, Step = 1 };

    Engine::Ref<Engine::UILabel> lblCoin;
    Engine::Ref<Engine::Animation> animCoin;
    Engine::Ref<ParticleBurstControl> coinBurst;
    UpdateMode updateMode = UpdateMode::Progress;
    float burstEndDelay = 0.1f;
    std::vector<Engine::Ref<Tavix::RenderQueueModifier>> rqModifiers;
    Engine::Ref<Engine::UIWidget> rqTarget;
    bool isPlaying = false;
    int coinBefore = 0;
    int amount = 0;
    Engine::Tween delayCall;
    std::function<void()> onFinished;
    Engine::Tween forceKillTween;

    ~WidgetCoinBurst() override;

    void Init(int coinBefore_, int amount_);
    void SetCoinTotal(int total);
    void Play(std::function<void()> finished);
    void Stop(bool forceEnd);
    void ResetVacuumTarget(Engine::Transform* target = nullptr);
    void ResetRenderQueueModifierTarget(Engine::UIWidget* widget);

    void Update() override;
    void OnDestroy() override;

private:
    void OnProgress(float p);
    void OnFinish();
    void OnBurstFinished();
    void KillWatchdog();
    int Total() const;
};
