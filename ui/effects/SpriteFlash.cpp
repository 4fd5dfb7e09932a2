/*
 * Runs a flash as a routine that lowers the material's flash amount each frame. Awake must find
 * the material before Start sets the colour; without one, the routine still runs but draws
 * nothing.
 */
#include "ui/effects/SpriteFlash.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace Tavix {

void SpriteFlash::Awake() {
    if (auto* r = GetComponent<Engine::SpriteRenderer>()) mat = r->material();
}

void SpriteFlash::Start() {
    if (mat) mat->SetColor("_FlashColor", color);
}

void SpriteFlash::Flash() {
    if (task) StopRoutine(task);
    task = StartRoutine(FlashRoutine());
}

Engine::Routine SpriteFlash::FlashRoutine() {
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += Engine::Time::deltaTime();
        // May dip below 0 on the last frame; the end step puts 0.
        if (mat) mat->SetFloat("_FlashAmount", 1.0f - elapsed / duration);
        co_await Engine::NextFrame{};
    }
    // A duration of 0 skips the loop, and with it the division, and lands here.
    if (mat) mat->SetFloat("_FlashAmount", 0.0f);
    task = {};
}

}  // namespace Tavix
