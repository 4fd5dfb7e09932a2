/*
 * Supplies what world renderers share: the material in force, property values, sort key, clip
 * rectangle and a number summing up their look. State and property lookups go through
 * drawingMaterial, so a temporary override reaches them all. Sorting, clipping and the look number
 * share one cached list of enclosing groups.
 */
#include "engine/render/WorldRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SortingGroup.h"

namespace Engine {

// The first call replaces the shared material with a private copy, or with one on the Default
// shader if there was none, so edits do not reach other renderers. Later calls return the same
// one.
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
    // The material decides whether a property exists, so a block value for an undeclared key is
    // ignored.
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
    // The destructor puts the earlier override back even if Draw throws, and nested calls unwind
    // in order.
    struct Restore {
        const Material*& slot;
        const Material* previous;
        ~Restore() { slot = previous; }
    } restore{override_, override_};
    override_ = &material;
    Draw(ctx);
}

void WorldRenderer::LookMix::Bytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    // Each step depends on the result so far, so the order of bytes matters; overflow wraps, as
    // the type is unsigned. Values arrive as raw bytes, so a type with padding or owned memory
    // needs its own Add.
    for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
}

void WorldRenderer::AddBaseLook(LookMix& m) const {
    m.Add(transform()->version());
    m.Add(gameObject()->layer());
    m.Add(sortingOrder);
    m.Add(hostDrawn);
    const Material* mat = drawingMaterial();
    m.Add(mat);
    if (mat) {
        m.Add(mat->shader().get());
        m.Add(mat->color);
        m.Add(mat->renderQueue);
        for (const auto& [k, v] : mat->floats) m.Add(k), m.Add(v);
        for (const auto& [k, v] : mat->colors) m.Add(k), m.Add(v);
    }
    m.Add(block_.isEmpty());
    if (!block_.isEmpty()) block_.AddTo([&m](const std::string& k, const void* v, size_t n) {
        m.Add(k);
        m.Bytes(v, n);
    });
    for (const SortingGroup* g : Groups()) {
        m.Add(g);
        m.Add(g->isActiveAndEnabled());
        m.Add(g->sortingOrder);
        // Mixing in whether a clip exists keeps a missing one distinct from a present one.
        m.Add(g->clip.has_value());
        if (g->clip) m.Add(*g->clip);
    }
}

const std::vector<const SortingGroup*>& WorldRenderer::Groups() const {
    // Which ancestors hold a group changes only with the world's structure; their orders,
    // clips and enabled flags are read afresh.
    uint64_t v = World::Exists() ? World::Get().structureVersion() : 0;
    // Version 0 means there is no world to track changes by, so the list is rebuilt on each call.
    if (v == 0 || groupsAt_ != v) {
        groups_.clear();
        for (Transform* t = transform(); t; t = t->parent())
            if (auto* g = t->gameObject()->GetComponent<SortingGroup>()) groups_.push_back(g);
        groupsAt_ = v;
    }
    return groups_;
}

std::vector<std::pair<int, uint64_t>> WorldRenderer::SortKey() const {
    const auto& groups = Groups();
    std::vector<std::pair<int, uint64_t>> key;
    key.reserve(groups.size() + 1);
    // Groups run innermost first, so they are walked backwards. An outer group (order 2, id 7), an
    // inner one (order -1, id 9) and sortingOrder 5 give (2,7), (-1,9), (5,0). Disabled groups add
    // nothing.
    for (auto it = groups.rbegin(); it != groups.rend(); ++it)
        if ((*it)->isActiveAndEnabled()) key.emplace_back((*it)->sortingOrder, (*it)->instanceId());
    key.emplace_back(sortingOrder, 0);
    return key;
}

std::optional<Rect> WorldRenderer::ClipRect() const {
    std::optional<Rect> clip;
    for (const SortingGroup* g : Groups()) {
        if (!g->isActiveAndEnabled() || !g->clip) continue;
        const Rect& c = *g->clip;
        if (!clip) {
            clip = c;
            continue;
        }
        float x0 = std::max(clip->x, c.x), y0 = std::max(clip->y, c.y);
        // Clamping to x0 and y0 turns disjoint clips into an empty rectangle, not a negative one:
        // x ranges 0..4 and 6..9 give 6..6. That differs from nullopt, which means no clipping.
        float x1 = std::max(x0, std::min(clip->xMax(), c.xMax())), y1 = std::max(y0, std::min(clip->yMax(), c.yMax()));
        clip = Rect::MinMaxRect(x0, y0, x1, y1);
    }
    return clip;
}

}  // namespace Engine
