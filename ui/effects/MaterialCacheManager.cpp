#include "ui/effects/MaterialCacheManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/WorldRenderer.h"
#include "ui/effects/FxShaders.h"
#include "ui/effects/MaterialExtension.h"

namespace Tavix {
namespace {
// The target's renderers and those of its active descendants.
MaterialCacheManager::RendererList Collect(Engine::GameObject* target) {
    MaterialCacheManager::RendererList out;
    for (auto* r : target->GetComponents<Engine::WorldRenderer>()) out.emplace_back(r);
    for (int i = 0, n = target->childCount(); i < n; ++i)
        for (auto* r : target->childAt(i)->GetComponentsInChildren<Engine::WorldRenderer>()) out.emplace_back(r);
    return out;
}

bool HasRenderer(Engine::GameObject* target) { return target && !Collect(target).empty(); }

Engine::WorldRenderer* First(const MaterialCacheManager::RendererList& list) {
    return list.empty() ? nullptr : list.front().get();
}
}  // namespace

void MaterialCacheManager::Awake() { FxShaders::Register(); }

bool MaterialCacheManager::IsRegistered(const Engine::GameObject* target) const {
    if (!target) return false;
    uint64_t id = target->instanceId();
    return originMaterials.count(id) && clonedMaterials.count(id) && renderers.count(id);
}

std::shared_ptr<Engine::Material> MaterialCacheManager::CloneOf(const Engine::GameObject* target) const {
    if (!IsRegistered(target)) return nullptr;
    return clonedMaterials.at(target->instanceId());
}

std::shared_ptr<Engine::Material> MaterialCacheManager::ShowClone(Engine::GameObject* target, const char* shaderName) {
    if (!HasRenderer(target)) return nullptr;
    RegisterMaterial(target, shaderName);
    auto clone = CloneOf(target);
    if (clone) SetMaterial(target, clone);
    return clone;
}

void MaterialCacheManager::SetGray(Engine::GameObject* target) { ShowClone(target, SHADER_GRAY_SCALE_VERT); }

void MaterialCacheManager::SetBrightness(Engine::GameObject* target, float rate) {
    if (!HasRenderer(target)) return;
    RegisterMaterial(target, SHADER_UNLIT_ALPHA);
    if (auto clone = CloneOf(target)) {
        MaterialExtension::SetBrightness(*clone, rate);
        SetMaterial(target, clone);
    }
}

void MaterialCacheManager::SetWhite(Engine::GameObject* target, float alpha) {
    if (!HasRenderer(target)) return;
    RegisterMaterial(target, SHADER_WHITE);
    if (auto clone = CloneOf(target)) {
        MaterialExtension::SetAlpha(*clone, alpha);
        SetMaterial(target, clone);
    }
}

void MaterialCacheManager::SetTint(Engine::GameObject* target, Engine::Color color) {
    if (!HasRenderer(target)) return;
    RegisterMaterial(target, SHADER_TINT);
    if (auto clone = CloneOf(target)) {
        MaterialExtension::SetColor(*clone, color);
        SetMaterial(target, clone);
    }
}

void MaterialCacheManager::SetAlpha(Engine::GameObject* target, float alpha) {
    if (!target) return;
    // A registered target keeps whatever clone it has.
    if (!IsRegistered(target) && !RegisterMaterial(target, SHADER_GRAY_ALPHA)) return;
    uint64_t id = target->instanceId();
    if (alpha >= 1.0f) {
        SetMaterial(target, originMaterials[id]);
    } else {
        auto clone = clonedMaterials[id];
        MaterialExtension::SetAlpha(*clone, alpha);
        SetMaterial(target, clone);
    }
}

bool MaterialCacheManager::RegisterMaterial(Engine::GameObject* target, const std::string& shaderName) {
    if (!target) return false;
    auto shader = Engine::Shader::Find(shaderName);
    if (!shader) {
        Engine::Log::Error("No shader named " + shaderName);
        return false;
    }
    uint64_t id = target->instanceId();
    if (IsRegistered(target)) {
        const auto& clone = clonedMaterials[id];
        if (clone->shader() && clone->shader()->name() == shaderName) return false;
        RevertMaterial(target);
    }
    RendererList list = Collect(target);
    if (list.empty()) return false;
    std::shared_ptr<Engine::Material> origin = list.front()->sharedMaterial();
    std::string originName = origin ? origin->name : "Default";
    std::shared_ptr<Engine::Material> clone =
        origin ? std::make_shared<Engine::Material>(*origin, originName + "_Clone")
               : std::make_shared<Engine::Material>(nullptr, originName + "_Clone");
    clone->shader(shader);
    originMaterials[id] = origin;
    clonedMaterials[id] = clone;
    renderers[id] = std::move(list);
    return true;
}

void MaterialCacheManager::SetMaterial(Engine::GameObject* target, const std::shared_ptr<Engine::Material>& material) {
    if (!IsRegistered(target)) return;
    const auto& list = renderers[target->instanceId()];
    Engine::WorldRenderer* first = First(list);
    if (first && first->sharedMaterial() == material) return;
    for (const auto& r : list)
        if (auto* p = r.get()) p->sharedMaterial(material);
}

void MaterialCacheManager::RevertMaterial(Engine::GameObject* target) {
    if (!target || target->isDestroyed() || !IsRegistered(target)) return;
    uint64_t id = target->instanceId();
    SetMaterial(target, originMaterials[id]);
    originMaterials.erase(id);
    clonedMaterials.erase(id);  // the clone goes with its last user
    renderers.erase(id);
}

}  // namespace Tavix
