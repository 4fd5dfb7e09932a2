/*
 * Takes a pooled effect from its set-up calls to its return to the pool. DestroyAfter arms a
 * countdown that Update runs down; at its end OnFinished runs the stored action and then Release,
 * which clears the per-use state and recycles the object.
 */
#include "game/effects/VfxParticleBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/environment/GameEnvironment.h"
#include "runtime/pool/ObjectPool.h"

VfxParticleBase* VfxParticleBase::Release(bool removeFromEnv) {
    if (!IsLive()) {
        // A second release (or one of a copy never handed out) must not pool it twice.
        Engine::Log::Warning("VfxParticleBase.Release():: not live, ignored: " +
                             (gameObject() ? gameObject()->name() : std::string()));
        return this;
    }
    if (removeFromEnv)
        if (GameEnvironment* e = env.get()) e->RemoveVfx(this);
    // The object will be handed out again, so the environment, action and countdown of this use
    // are dropped before it is recycled.
    env.reset();
    onFinished = nullptr;
    remain = 0.0f;
    Tavix::ObjectPool::Recycle(gameObject());
    return this;
}

VfxParticleBase* VfxParticleBase::Init(GameEnvironment* env_) {
    env = Engine::Ref<GameEnvironment>(env_);
    return this;
}

VfxParticleBase* VfxParticleBase::SetScale(float scale) {
    transform()->localScale({scale, scale, scale});
    return this;
}

VfxParticleBase* VfxParticleBase::DestroyAfter(float delay) {
    // Exactly -1 selects duration. Any other value of zero or less arms no countdown, so something
    // else must then end the effect.
    remain = delay == -1.0f ? duration : delay;
    return this;
}

VfxParticleBase* VfxParticleBase::SetOnFinished(Action action) {
    onFinished = std::move(action);
    return this;
}

VfxParticleBase* VfxParticleBase::OnFinished() {
    // The action is moved out before it runs, so a nested OnFinished can't run it twice. It may
    // also destroy the effect, hence the Ref checked before Release.
    Action a = std::move(onFinished);
    onFinished = nullptr;
    Engine::Ref<VfxParticleBase> self(this);
    if (a) a();
    if (VfxParticleBase* s = self.get()) s->Release(true);
    return this;
}

VfxParticleBase* VfxParticleBase::SetPos(Engine::Vector3 pos) {
    transform()->localPosition(pos);
    transform()->localRotation(Engine::Quaternion::identity());
    return this;
}

bool VfxParticleBase::IsLive() const { return gameObject() && Tavix::ObjectPool::IsSpawned(gameObject()); }

void VfxParticleBase::Update() {
    // The negated test also treats NaN as no countdown.
    if (!(remain > 0.0f)) return;
    remain -= Engine::Time::deltaTime();
    if (remain <= 0.0f) {
        OnFinished();
        return;
    }
    // The frame loop rests when nothing moves: make sure it wakes for the end of the countdown.
    Engine::World::Get().WakeAtGameTime(Engine::Time::time() + remain);
}
