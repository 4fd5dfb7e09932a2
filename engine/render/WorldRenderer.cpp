#include "engine/render/WorldRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SortingGroup.h"

namespace Engine {

std::shared_ptr<Material> WorldRenderer::material() {
    if (!ownsMaterial_) {
        if (sharedMaterial_)
            sharedMaterial_ = std::make_shared<Material>(*sharedMaterial_, sharedMaterial_->name + " (Instance)");
        else
            sharedMaterial_ = std::make_shared<Material>(Shader::Find("Default"), "Default (Instance)");
        ownsMaterial_ = true;
    }
    return sharedMaterial_;
}

RenderState WorldRenderer::renderState() const {
    const Material* m = drawingMaterial();
    return m ? m->state() : RenderState{};
}

std::optional<float> WorldRenderer::DrawFloat(const std::string& key) const {
    const Material* m = drawingMaterial();
    if (!m || !m->floats.count(key)) return std::nullopt;
    if (auto v = block_.GetFloat(key)) return v;
    return m->GetFloat(key);
}

std::optional<Color> WorldRenderer::DrawColor(const std::string& key) const {
    const Material* m = drawingMaterial();
    if (!m || !m->colors.count(key)) return std::nullopt;
    if (auto v = block_.GetColor(key)) return v;
    return m->GetColor(key);
}

void WorldRenderer::DrawWith(const DrawContext& ctx, const Material& material) const {
    struct Restore {
        const Material*& slot;
        const Material* previous;
        ~Restore() { slot = previous; }
    } restore{override_, override_};
    override_ = &material;
    Draw(ctx);
}

std::vector<std::pair<int, uint64_t>> WorldRenderer::SortKey() const {
    std::vector<std::pair<int, uint64_t>> key;
    for (Transform* t = transform(); t; t = t->parent()) {
        auto* g = t->gameObject()->GetComponent<SortingGroup>();
        if (g && g->isActiveAndEnabled()) key.emplace_back(g->sortingOrder, g->instanceId());
    }
    std::reverse(key.begin(), key.end());
    key.emplace_back(sortingOrder, 0);
    return key;
}

}  // namespace Engine
