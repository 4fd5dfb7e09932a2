#include "ui/effects/FxShaders.h"

#include <memory>

#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "ui/effects/MaterialCacheManager.h"
#include "ui/effects/SpriteOutlineDetail.h"

namespace Tavix {
namespace {
void Ensure(const char* name, Engine::BlendMode blend, Engine::ColorEffect effect) {
    if (!Engine::Shader::Find(name)) Engine::Shader::Register(name, blend, effect);
}
}  // namespace

void FxShaders::Register() {
    using Engine::BlendMode;
    using Engine::ColorEffect;
    // Alpha and tint differ only in the colour the cache sets; both are the main colour here.
    Ensure(MaterialCacheManager::SHADER_GRAY_SCALE_VERT, BlendMode::Alpha, ColorEffect::Grey);
    Ensure(MaterialCacheManager::SHADER_GRAY_ALPHA, BlendMode::Alpha, ColorEffect::Grey);
    Ensure(MaterialCacheManager::SHADER_WHITE, BlendMode::Alpha, ColorEffect::White);
    Ensure(MaterialCacheManager::SHADER_UNLIT_ALPHA, BlendMode::Alpha, ColorEffect::Normal);
    Ensure(MaterialCacheManager::SHADER_TINT, BlendMode::Alpha, ColorEffect::Normal);
    Ensure("TAVIX/SpriteOutline", BlendMode::Alpha, ColorEffect::Normal);
    if (!Engine::Resources::Load<Engine::Material>(SpriteOutlineDetail::kMaterialPath)) {
        // Declares the outline properties, so sprites drawn with it get an outline.
        auto m = std::make_shared<Engine::Material>(Engine::Shader::Find("TAVIX/SpriteOutline"), "SpriteOutlineDetail");
        m->SetFloat("_OutlineSize", 1.0f);
        m->SetColor("_OutlineColor", Engine::Color::white());
        Engine::Resources::Register(SpriteOutlineDetail::kMaterialPath, m);
    }
}

}  // namespace Tavix
