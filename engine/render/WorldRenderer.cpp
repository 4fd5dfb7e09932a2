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

RenderState WorldRenderer::renderState() const { return sharedMaterial_ ? sharedMaterial_->state() : RenderState{}; }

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
