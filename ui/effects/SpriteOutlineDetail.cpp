/*
 * Swaps a sprite renderer's shared material for the outline material while enabled and puts the
 * old one back on disable. The cached outline material is held weakly, so it lives only as long as
 * something else uses it.
 */
#include "ui/effects/SpriteOutlineDetail.h"

#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/effects/FxShaders.h"

namespace Tavix {

std::shared_ptr<Engine::Material> SpriteOutlineDetail::DEFAULT_MATERIAL() {
    if (auto m = _defaultMaterial.lock()) return m;
    auto m = Engine::Resources::Load<Engine::Material>(kMaterialPath);
    // The path may not resolve until the effect shaders are registered, so a failed load registers
    // them and tries once more.
    if (!m) {
        FxShaders::Register();
        m = Engine::Resources::Load<Engine::Material>(kMaterialPath);
    }
    _defaultMaterial = m;
    return m;
}

void SpriteOutlineDetail::Awake() {
    if (!spriteRenderer) spriteRenderer = GetComponent<Engine::SpriteRenderer>();
}

void SpriteOutlineDetail::OnEnable() {
    auto* r = spriteRenderer.get();
    if (!r) return;
    mat = r->sharedMaterial();
    r->sharedMaterial(DEFAULT_MATERIAL());
    UpdateOutline(outlineSize);
}

void SpriteOutlineDetail::OnDisable() {
    if (auto* r = spriteRenderer.get()) r->sharedMaterial(mat);
}

void SpriteOutlineDetail::UpdateOutline(float size) {
    auto* r = spriteRenderer.get();
    if (!r) return;
    Engine::MaterialPropertyBlock block;
    // Reading the block first keeps properties that others set on this renderer.
    r->GetPropertyBlock(block);
    block.SetFloat("_OutlineSize", size);
    block.SetColor("_OutlineColor", color);
    r->SetPropertyBlock(block);
}

}  // namespace Tavix
