#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Material.h"

namespace Engine {

// Base of what world cameras draw: sorting order, material and a draw call.
// Draw order within a camera: sort keys (sorting groups and orders, see SortKey), then farther z
// first, then hierarchy order.
class WorldRenderer : public Component {
public:
    int sortingOrder = 0;

    // Shared material (may be shared by many renderers); null draws with the default state.
    const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
    void sharedMaterial(std::shared_ptr<Material> m) { sharedMaterial_ = std::move(m); ownsMaterial_ = false; }
    // This renderer's own material: copied from the shared one on first use ("<name> (Instance)").
    std::shared_ptr<Material> material();
    void material(std::shared_ptr<Material> m) { sharedMaterial_ = std::move(m); ownsMaterial_ = true; }

    RenderState renderState() const;
    // World-space box of what it draws.
    virtual Bounds bounds() const = 0;
    virtual void Draw(const DrawContext& ctx) const = 0;

    // Lexicographic order key: (order, group id) of each enclosing sorting group from the
    // outermost, then (sortingOrder, 0) for this renderer. The group id keeps two groups of the
    // same order from interleaving.
    std::vector<std::pair<int, uint64_t>> SortKey() const;

private:
    std::shared_ptr<Material> sharedMaterial_;
    bool ownsMaterial_ = false;
};

}  // namespace Engine
