#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"

namespace Engine {
class ParticleSystem;
}
class GameEnvironment;

// A pooled particle effect of the board. Set up by chained calls (each returns the effect), it
// counts down its lifetime or waits for its clip, then calls its finish action and goes back to
// its pool.
class VfxParticleBase : public Engine::Component {
public:
    using Action = std::function<void()>;

    Engine::Ref<Engine::ParticleSystem> ps;
    float duration = 0.0f;
    Engine::Ref<GameEnvironment> env;
    float remain = 0.0f;
    Action onFinished;

    virtual VfxParticleBase* Release(bool removeFromEnv);
    virtual VfxParticleBase* Init(GameEnvironment* env_);
    virtual VfxParticleBase* SetScale(float scale);
    virtual VfxParticleBase* SetSize(int /*size*/) { return this; }
    virtual VfxParticleBase* DestroyAfter(float delay);
    virtual VfxParticleBase* SetOnFinished(Action action);
    virtual VfxParticleBase* OnFinished();
    VfxParticleBase* SetPos(Engine::Vector3 pos);

    // Whether its pool counts it as handed out.
    bool IsLive() const;

    void Update() override;
};
