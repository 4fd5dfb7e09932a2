/*
 * Gives a group of child renderers a material queue derived from the target widget's panel depth.
 * Start collects the renderers and FixedUpdate rewrites their queues when the result differs from
 * lastQueue, so a depth change is followed at the next fixed step.
 */
#include "ui/effects/RenderQueueModifier.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/WorldRenderer.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIWidget.h"

namespace Tavix {

namespace {
constexpr int kUiBaseQueue = 3000;
}

std::optional<int> RenderQueueModifier::DrawQueueOf(const Engine::UIWidget* widget) {
    if (!widget) return std::nullopt;
    Engine::UIPanel* panel = widget->panel();
    if (!panel) return std::nullopt;
    return kUiBaseQueue + panel->depth();
}

void RenderQueueModifier::Start() {
    renderers.clear();
    for (auto* r : gameObject()->GetComponentsInChildren<Engine::WorldRenderer>(false)) renderers.emplace_back(r);
}

void RenderQueueModifier::FixedUpdate() {
    auto base = DrawQueueOf(target.get());
    if (!base) return;
    // With panel depth 5 and offset 1000, Front gives 4005 and Back gives 2005.
    int q = type == RenderType::Front ? *base + queueOffset : *base - queueOffset;
    if (q == lastQueue) return;
    lastQueue = q;
    for (auto& r : renderers)
        if (auto* live = r.get())
            if (auto m = live->material()) m->renderQueue = q;
}

}  // namespace Tavix
