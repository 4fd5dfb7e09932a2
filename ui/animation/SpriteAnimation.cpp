#include "ui/animation/SpriteAnimation.h"

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/animation/SpriteObject.h"

namespace Tavix {

void SpriteAnimation::ShowFrame(int index) {
    if (auto* r = sprTarget.get()) r->sprite = frames[static_cast<size_t>(index)].frame;
}

void SpriteAnimation::ClearFrame() {
    if (auto* r = sprTarget.get()) r->sprite = nullptr;
}

void SpriteAnimation::Dispose() {
    Engine::SpriteRenderer* r = sprTarget.get();
    SpriteObject* so = r ? r->GetComponent<SpriteObject>() : nullptr;
    sprTarget.reset();
    MarkDisposed();
    if (so)
        so->Dispose();
    else
        Engine::DestroyImmediate(gameObject());
}

}  // namespace Tavix
