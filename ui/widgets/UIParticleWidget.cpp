#include "ui/widgets/UIParticleWidget.h"

#include "engine/render/Material.h"
#include "engine/render/WorldRenderer.h"
#include "engine/widgets/UIDrawContext.h"
#include "engine/widgets/UIGeometry.h"

namespace Tavix {

void UIParticleWidget::material(std::shared_ptr<Engine::Material> value) {
    if (value == m) return;
    m = std::move(value);
    MarkAsChanged();
}

void UIParticleWidget::Init() {
    if (!r) r = GetComponent<Engine::WorldRenderer>();
    auto* renderer = r.get();
    if (!renderer || m) return;
    m = renderer->material();
    renderer->material(m);
}

void UIParticleWidget::OnEnable() {
    Init();
    if (auto* renderer = r.get()) renderer->hostDrawn = true;
    UIWidget::OnEnable();
}

void UIParticleWidget::OnDisable() {
    // Without the widget the renderer draws in the world pass again.
    if (auto* renderer = r.get()) renderer->hostDrawn = false;
    UIWidget::OnDisable();
}

void UIParticleWidget::OnFill(Engine::UIGeometry& geo) {
    Engine::Color32 c(drawingColor());
    geo.verts.insert(geo.verts.end(), 4, Engine::Vector3::zero());
    geo.uvs.insert(geo.uvs.end(), 4, Engine::Vector2::zero());
    geo.cols.insert(geo.cols.end(), 4, c);
}

void UIParticleWidget::Draw(Engine::UIDrawContext& ctx) {
    auto* renderer = r.get();
    const Engine::DrawContext* rc = ctx.renderContext();
    if (!renderer || !rc || !renderer->isActiveAndEnabled()) return;
    renderer->Draw(*rc);
}

}  // namespace Tavix
