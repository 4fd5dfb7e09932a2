#include "engine/render/WorldRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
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
    // Which ancestors hold a group changes only with the world's structure; their orders and
    // enabled flags are read afresh.
    uint64_t v = World::Exists() ? World::Get().structureVersion() : 0;
    if (v == 0 || groupsAt_ != v) {
        groups_.clear();
        for (Transform* t = transform(); t; t = t->parent())
            if (auto* g = t->gameObject()->GetComponent<SortingGroup>()) groups_.push_back(g);
        groupsAt_ = v;
    }
    std::vector<std::pair<int, uint64_t>> key;
    key.reserve(groups_.size() + 1);
    for (auto it = groups_.rbegin(); it != groups_.rend(); ++it)
        if ((*it)->isActiveAndEnabled()) key.emplace_back((*it)->sortingOrder, (*it)->instanceId());
    key.emplace_back(sortingOrder, 0);
    return key;
}

}  // namespace Engine
