/*
 * Runs a pooled widget through one showing: Show resets its transform and starts the clip, and the
 * clip's end leads to Release, which recycles it only while the pool still counts it as spawned.
 */
#include "game/effects/PooledWidgetEffect.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "runtime/pool/ObjectPool.h"
#include "ui/animation/AnimationEndListener.h"

void PooledWidgetEffect::Show(Engine::Component* effect, Tavix::AnimationEndListener* anim) {
    Engine::Transform* t = effect->transform();
    t->localScale({1, 1, 1});
    t->localPosition({0, 0, 0});
    // The clip may outlast the widget, so the callback holds a Ref and does nothing once that is
    // empty.
    Engine::Ref<Engine::Component> self(effect);
    auto done = [self] {
        if (Engine::Component* c = self.get()) Release(c);
    };
    // Without a clip the widget goes back to the pool before Show returns.
    if (anim) anim->Play(done);
    else done();
}

bool PooledWidgetEffect::IsLive(const Engine::Component* effect) {
    return effect->gameObject() && Tavix::ObjectPool::IsSpawned(effect->gameObject());
}

void PooledWidgetEffect::Release(Engine::Component* effect) {
    if (!IsLive(effect)) {
        Engine::Log::Warning("Release():: not live, ignored: " + effect->gameObject()->name());
        return;
    }
    Tavix::ObjectPool::Recycle(effect->gameObject());
}
